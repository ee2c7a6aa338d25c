// SPDX-License-Identifier: MIT
// The sim's player: a lane plan, an eye on the creatures in each lane, and a purse.
#include "app/Bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "battle/UnitCatalogue.h"

namespace sg {

namespace {

// Every lane is laid out the same way, from the back (8) to the spawn side (0):
// workers at the back, shooters in front of them, the torch girl, the cell that holds
// the creatures where all three shooters reach them, and the barrel cell in front.
constexpr std::array<int, 2> kWorkerColumns{8, 7};
constexpr std::array<int, 3> kShooterColumns{6, 5, 4};
constexpr int kTorchColumn = 3;
constexpr int kHolderColumn = 2;
constexpr int kFrontColumn = 1;  // the barrel, or a blade in front of the holder

constexpr int kWorkersPerLane = 2;
constexpr float kNoCreature = -std::numeric_limits<float>::infinity();
constexpr float kBladeReach = 2.0f;  // warriors, knives and the torch strike this close, either way
constexpr float kShotReach = 10.0f;  // archers (towards the spawn side only) and riflemen (any way)

// A creature under fire gets a blocker in its way only this close to the next defender.
constexpr float kBreachWarningUnits = 4.0f;
// Seconds of battle before which no creature can have reached the field's cells.
constexpr double kQuietSeconds = 20.0;
// How far along a lane's nearest creature is when the lane needs its first plan steps
// in place: the shooter in time to wear it down as it comes, the holder just before it
// arrives, the rest once it is held.
constexpr std::array<float, 3> kPressedZ{190.0f, 189.0f, 190.0f};
// A torch girl's walk to the barrel, the lighting and the fuse take about this long,
// in the units a creature walks meanwhile.
constexpr float kBarrelLeadUnits = 4.0f;
// Riflemen beyond the lane plan are bought only with this much left over.
constexpr int kRifleReserve = 300;

// How much a creature of each kind asks of its lane, in shooters, as a player learns
// it after a few battles.
float ThreatOf(CreatureKind kind) {
    switch (kind) {
        case CreatureKind::CreatureSlug: return 0.5f;
        case CreatureKind::Insect: return 0.6f;
        case CreatureKind::Reptile: return 1.0f;
        case CreatureKind::Cockroach: return 1.2f;
        case CreatureKind::Juggernaut: return 2.0f;
    }
    return 1.0f;
}

// A defender of a kind for a cell.
struct Order {
    EWarriorType kind;
    int row;
    int column;
};

struct Lane {
    int row = 0;
    float threat = 0.0f;
    float leadZ = kNoCreature;  // the living creature nearest the back
    bool hasCockroach = false;
    bool hasJuggernaut = false;
};

int CostOf(EWarriorType kind) { return GetDefenderEntry(kind).cost; }

bool IsUnlocked(const BattleView& view, EWarriorType kind) {
    const ShopButtonView* button = view.FindShopButton(kind);
    return button && !button->locked;
}

bool IsFree(const BattleView& view, int row, int column) { return !view.cells[row][column].occupant; }

bool IsHolder(EWarriorType kind) {
    return kind == EWarriorType::Fence || kind == EWarriorType::Warrior || kind == EWarriorType::Knife ||
           kind == EWarriorType::Barrel;
}

bool IsBlade(EWarriorType kind) {
    return kind == EWarriorType::Warrior || kind == EWarriorType::Knife || kind == EWarriorType::GirlTorch;
}

// What the lane should hold now, most needed first. The same steps in every lane, so
// lanes can be served breadth first.
std::vector<Order> LanePlan(const BattleView& view, const Lane& lane, double seconds) {
    const bool fences = IsUnlocked(view, EWarriorType::Fence);
    const bool fire = IsUnlocked(view, EWarriorType::GirlTorch) && IsUnlocked(view, EWarriorType::Barrel);
    const bool rifles = IsUnlocked(view, EWarriorType::Rifle);
    const bool knives = IsUnlocked(view, EWarriorType::Knife);
    const bool creatures = lane.leadZ != kNoCreature;
    std::vector<Order> plan;
    auto want = [&](bool wanted, EWarriorType kind, int column) {
        if (wanted && IsUnlocked(view, kind)) plan.push_back({kind, lane.row, column});
    };
    want(creatures || seconds >= kQuietSeconds, EWarriorType::Archer, kShooterColumns[0]);
    // A fence costs next to nothing; a warrior only earns its price against a crowd.
    want(fences ? creatures : lane.threat >= 1.0f, fences ? EWarriorType::Fence : EWarriorType::Warrior,
         kHolderColumn);
    want(lane.threat >= 1.0f, EWarriorType::Archer, kShooterColumns[1]);
    want(fire && (lane.hasCockroach || lane.threat >= 2.5f), EWarriorType::GirlTorch, kTorchColumn);
    want(rifles && (lane.hasJuggernaut || lane.threat >= 3.0f), EWarriorType::Rifle, kShooterColumns[2]);
    want(!fire && knives && lane.threat >= 1.5f, fences ? EWarriorType::Warrior : EWarriorType::Knife, kFrontColumn);
    want(!rifles && lane.threat >= 2.0f, EWarriorType::Archer, kShooterColumns[2]);
    return plan;
}

std::vector<Lane> ReadLanes(const BattleView& view) {
    std::vector<Lane> lanes;
    for (int row = 0; row < kFieldRows; ++row) {
        if (!view.IsRowShown(row)) continue;
        Lane lane;
        lane.row = row;
        for (const CreatureView& creature : view.creatures) {
            if (creature.row != row || !creature.alive) continue;
            lane.threat += ThreatOf(creature.kind);
            lane.leadZ = std::max(lane.leadZ, creature.z);
            lane.hasCockroach = lane.hasCockroach || creature.kind == CreatureKind::Cockroach;
            lane.hasJuggernaut = lane.hasJuggernaut || creature.kind == CreatureKind::Juggernaut;
        }
        lanes.push_back(lane);
    }
    // The most pressed lane first.
    std::stable_sort(lanes.begin(), lanes.end(), [](const Lane& a, const Lane& b) { return a.leadZ > b.leadZ; });
    return lanes;
}

int CountWorkers(const BattleView& view) {
    int workers = 0;
    for (const auto& row : view.cells)
        for (const CellView& cell : row) workers += cell.occupant == EWarriorType::Worker;
    return workers;
}

// Something on the field can hurt the creature where it is: an archer ahead of it, a
// rifleman or a blade in reach, or a lit barrel beside it.
bool IsReached(const BattleView& view, const CreatureView& creature) {
    for (const CellView& cell : view.cells[creature.row]) {
        if (!cell.occupant) continue;
        const float distance = std::abs(cell.occupantZ - creature.z);
        switch (*cell.occupant) {
            case EWarriorType::Archer:
                if (cell.occupantZ > creature.z && distance < kShotReach) return true;
                break;
            case EWarriorType::Rifle:
                if (distance < kShotReach) return true;
                break;
            case EWarriorType::Barrel:
                if (cell.burning && distance < kBladeReach) return true;
                break;
            default:
                if (IsBlade(*cell.occupant) && distance < kBladeReach) return true;
                break;
        }
    }
    return false;
}

// A creature that has got past the holder's cell. With no holder between it and the
// back: a new holder on a free cell ahead of it, before the next defender. Held, or
// with no such cell, but out of every shooter's reach (arrows fly only towards the
// spawn side): a blade beside it, or failing that a rifleman in reach.
std::optional<Order> AnswerBreach(const BattleView& view, const CreatureView& creature) {
    const int row = creature.row;
    float nextZ = std::numeric_limits<float>::infinity();
    bool held = false;
    for (const CellView& cell : view.cells[row])
        if (cell.occupant && cell.occupantZ > creature.z && cell.occupantZ < nextZ) {
            nextZ = cell.occupantZ;
            held = IsHolder(*cell.occupant);
        }
    const bool reached = IsReached(view, creature);
    const bool fences = IsUnlocked(view, EWarriorType::Fence);
    const bool knives = IsUnlocked(view, EWarriorType::Knife);
    // Without fences a blocker is dear: one under fire and still far from the next
    // defender may fall before it gets there.
    if (!held && !fences && reached && nextZ - creature.z > kBreachWarningUnits) return std::nullopt;
    if (!held) {
        const EWarriorType blocker =
            fences ? EWarriorType::Fence : (knives ? EWarriorType::Knife : EWarriorType::Warrior);
        for (int column = 0; column < kRowCells; ++column) {
            const float z = view.columnZ[column];
            if (z > creature.z + 0.5f && z < nextZ && IsFree(view, row, column)) return Order{blocker, row, column};
        }
    }
    if (held && reached) return std::nullopt;
    const bool richForWarrior = view.mushrooms >= CostOf(EWarriorType::Warrior);
    const EWarriorType blade = richForWarrior || !knives ? EWarriorType::Warrior : EWarriorType::Knife;
    for (int column = 0; column < kRowCells; ++column)
        if (std::abs(view.columnZ[column] - creature.z) < kBladeReach && IsFree(view, row, column))
            return Order{blade, row, column};
    if (IsUnlocked(view, EWarriorType::Rifle))
        for (int column = kRowCells - 1; column >= 0; --column)
            if (std::abs(view.columnZ[column] - creature.z) < kShotReach && IsFree(view, row, column))
                return Order{EWarriorType::Rifle, row, column};
    return std::nullopt;
}

// A barrel where a crowd is about to be held, while the lane's torch girl is at home.
std::optional<Order> PlaceBarrel(const BattleView& view, const Lane& lane) {
    const CellView& torch = view.cells[lane.row][kTorchColumn];
    if (torch.occupant != EWarriorType::GirlTorch || torch.occupantZ != view.columnZ[kTorchColumn]) return std::nullopt;
    if (!IsFree(view, lane.row, kFrontColumn)) return std::nullopt;
    const float holdZ = view.columnZ[kFrontColumn] - kBladeReach;
    if (lane.leadZ > holdZ + 0.5f || lane.leadZ < holdZ - kBarrelLeadUnits) return std::nullopt;
    float crowd = 0.0f;
    for (const CreatureView& creature : view.creatures)
        if (creature.row == lane.row && creature.alive && creature.z > holdZ - 2.0f * kBarrelLeadUnits)
            crowd += ThreatOf(creature.kind);
    if (crowd < 1.0f) return std::nullopt;
    return Order{EWarriorType::Barrel, lane.row, kFrontColumn};
}

std::optional<Order> ChooseOrder(const BattleView& view, double seconds) {
    const std::vector<Lane> lanes = ReadLanes(view);
    const float holderZ = view.columnZ[kHolderColumn];

    // 1. Creatures past the holder's cell.
    for (const Lane& lane : lanes) {
        if (lane.leadZ < holderZ - 1.0f) continue;
        for (const CreatureView& creature : view.creatures) {
            if (creature.row != lane.row || !creature.alive || creature.z < holderZ - 1.0f) continue;
            if (std::optional<Order> order = AnswerBreach(view, creature)) return order;
        }
    }

    // 2. Barrels, which are worth something only at the right moment.
    if (IsUnlocked(view, EWarriorType::GirlTorch) && IsUnlocked(view, EWarriorType::Barrel))
        for (const Lane& lane : lanes)
            if (std::optional<Order> order = PlaceBarrel(view, lane)) return order;

    // Breadth first: every lane that asks gets its next plan step before any lane
    // gets the one after.
    std::vector<std::vector<Order>> plans;
    for (const Lane& lane : lanes) plans.push_back(LanePlan(view, lane, seconds));
    // A lane asks for its plan step i once its nearest creature is pressedZ[i] along
    // (every later step at the last value).
    auto nextPlanStep = [&](std::size_t firstStep, std::size_t endStep, bool pressedOnly) -> std::optional<Order> {
        for (std::size_t step = firstStep; step < endStep; ++step)
            for (std::size_t i = 0; i < lanes.size(); ++i) {
                const float pressedZ = kPressedZ[std::min(step, kPressedZ.size() - 1)];
                if (pressedOnly && lanes[i].leadZ < pressedZ) continue;
                if (step >= plans[i].size()) continue;
                const Order& order = plans[i][step];
                if (IsFree(view, order.row, order.column)) return order;
            }
        return std::nullopt;
    };
    constexpr std::size_t kBasicSteps = 2;  // a shooter and a holder
    constexpr std::size_t kAllSteps = 16;

    // 3. Lanes with creatures close enough to matter get a shooter and a holder.
    if (std::optional<Order> order = nextPlanStep(0, kBasicSteps, true)) return order;

    // 4. Workers at the back, while there is time for them to pay back.
    const bool lateForWorkers = view.waveCountMax > 0 && view.waveCount >= view.waveCountMax - 1;
    if (!lateForWorkers && CountWorkers(view) < kWorkersPerLane * static_cast<int>(lanes.size()))
        for (int column : kWorkerColumns)
            for (int row = 0; row < kFieldRows; ++row)
                if (view.IsRowShown(row) && IsFree(view, row, column)) return Order{EWarriorType::Worker, row, column};

    // 5. Then the rest of their plan, then every lane's.
    if (std::optional<Order> order = nextPlanStep(kBasicSteps, kAllSteps, true)) return order;
    if (std::optional<Order> order = nextPlanStep(0, kAllSteps, false)) return order;

    // 6. With mushrooms to spare, more riflemen where the big creatures are.
    if (IsUnlocked(view, EWarriorType::Rifle) && view.mushrooms >= CostOf(EWarriorType::Rifle) + kRifleReserve)
        for (const Lane& lane : lanes) {
            if (!lane.hasJuggernaut) continue;
            for (int column : {kShooterColumns[2], kShooterColumns[1], kShooterColumns[0], kTorchColumn})
                if (IsFree(view, lane.row, column)) return Order{EWarriorType::Rifle, lane.row, column};
        }
    return std::nullopt;
}

}  // namespace

std::optional<Vector2> Bot::NextTap(const BattleView& view, double seconds) const {
    if (view.won || view.lost) return std::nullopt;
    if (!view.shownMushrooms.empty()) return view.shownMushrooms.front();
    const std::optional<Order> order = ChooseOrder(view, seconds);
    if (!order || view.mushrooms < CostOf(order->kind)) return std::nullopt;
    const ShopButtonView* button = view.FindShopButton(order->kind);
    if (!button || button->locked) return std::nullopt;
    if (!button->checked) return button->point;
    return view.cells[order->row][order->column].point;
}

}  // namespace sg
