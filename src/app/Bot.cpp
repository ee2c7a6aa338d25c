// The sim's player: a lane plan, an eye on the creatures in each lane, and a purse.
#include "app/Bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace sg {

namespace {

// Every lane is laid out the same way, from the back (8) to the spawn side (0):
// workers at the back, shooters in front of them, the torch girl, the cell that holds
// the creatures where all three shooters reach them, and the barrel cell in front.
constexpr std::array<int, 2> kWorkerColumns{8, 7};
constexpr std::array<int, 3> kShooterColumns{6, 5, 4};
constexpr int kTorchColumn = 3;
constexpr int kHolderColumn = 2;
constexpr int kFrontColumn = 1;  // the barrel, or a second blade in front of the holder

constexpr int kWorkersPerLane = 2;
// The first steps of a lane's plan (a shooter and a holder) come before more workers.
constexpr int kBasicPlanSteps = 2;
constexpr int kNoPlanEnd = 100;
constexpr float kNoCreature = -std::numeric_limits<float>::infinity();

// How much a creature of each kind asks of its lane, in plan steps, as a player learns
// it after a few battles.
float ThreatOf(CreatureKind kind) {
    switch (kind) {
        case CreatureKind::Slug: return 0.5f;
        case CreatureKind::Insect: return 0.6f;
        case CreatureKind::Reptile: return 1.0f;
        case CreatureKind::Cockroach: return 1.0f;
        case CreatureKind::Juggernaut: return 2.0f;
    }
    return 1.0f;
}

// Seconds of battle before which no creature can have reached the field's cells.
constexpr double kQuietSeconds = 20.0;
// A lane is pressed once its nearest creature is this far along (the shooters at the
// back reach it soon after).
constexpr float kPressedZ = 180.0f;
// A torch girl's walk to the barrel, the lighting and the fuse take about this long;
// a creature walks half a unit a second.
constexpr float kBarrelLeadUnits = 4.0f;
// Riflemen are bought only with this much left over.
constexpr int kRifleReserve = 300;

struct LanePlanItem {
    EWarriorType kind;
    int column;
};

struct Lane {
    int row = 0;
    float threat = 0.0f;
    float leadZ = kNoCreature;  // the living creature nearest the back
    int alive = 0;
    bool hasJuggernaut = false;
};

bool IsUnlocked(const BattleView& view, EWarriorType kind) {
    const ShopButtonView* button = view.FindShopButton(kind);
    return button && !button->locked;
}

bool IsFree(const BattleView& view, int row, int column) { return !view.cells[row][column].occupant; }

std::vector<LanePlanItem> LanePlan(const BattleView& view) {
    const bool fences = IsUnlocked(view, EWarriorType::Fence);
    const bool fire = IsUnlocked(view, EWarriorType::GirlTorch) && IsUnlocked(view, EWarriorType::Barrel);
    const bool rifles = IsUnlocked(view, EWarriorType::Rifle);
    std::vector<LanePlanItem> plan;
    plan.push_back({EWarriorType::Archer, kShooterColumns[0]});
    plan.push_back({fences ? EWarriorType::Fence : EWarriorType::Warrior, kHolderColumn});
    plan.push_back({EWarriorType::Archer, kShooterColumns[1]});
    if (fire)
        plan.push_back({EWarriorType::GirlTorch, kTorchColumn});
    else if (IsUnlocked(view, EWarriorType::Knife))
        plan.push_back({fences ? EWarriorType::Warrior : EWarriorType::Knife, kFrontColumn});
    plan.push_back({rifles ? EWarriorType::Rifle : EWarriorType::Archer, kShooterColumns[2]});
    std::erase_if(plan, [&](const LanePlanItem& item) { return !IsUnlocked(view, item.kind); });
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
            lane.alive += 1;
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

}  // namespace

int Bot::CostOf(EWarriorType kind) {
    switch (kind) {
        case EWarriorType::Worker: return 50;
        case EWarriorType::Warrior: return 130;
        case EWarriorType::Archer: return 75;
        case EWarriorType::Knife: return 30;
        case EWarriorType::Rifle: return 400;
        case EWarriorType::GirlTorch: return 200;
        case EWarriorType::Barrel: return 75;
        case EWarriorType::Fence: return 10;
    }
    return 0;
}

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

std::optional<Bot::Order> Bot::ChooseOrder(const BattleView& view, double seconds) const {
    const std::vector<Lane> lanes = ReadLanes(view);
    const std::vector<LanePlanItem> plan = LanePlan(view);
    const bool fences = IsUnlocked(view, EWarriorType::Fence);
    const bool knives = IsUnlocked(view, EWarriorType::Knife);
    const bool fire = IsUnlocked(view, EWarriorType::GirlTorch) && IsUnlocked(view, EWarriorType::Barrel);
    const float holderZ = view.columnZ[kHolderColumn];

    // 1. A creature past the holder's cell with only shooters and workers behind it:
    //    block it on the nearest free cell ahead of it.
    for (const Lane& lane : lanes) {
        if (lane.leadZ < holderZ - 1.0f) continue;
        for (const CreatureView& creature : view.creatures) {
            if (creature.row != lane.row || !creature.alive || creature.z < holderZ - 1.0f) continue;
            bool held = false;
            for (int column = 0; column < kRowCells; ++column) {
                const CellView& cell = view.cells[lane.row][column];
                if (!cell.occupant || cell.occupantZ <= creature.z) continue;
                const EWarriorType kind = *cell.occupant;
                held = kind == EWarriorType::Fence || kind == EWarriorType::Warrior || kind == EWarriorType::Knife ||
                       kind == EWarriorType::Barrel;
                break;
            }
            if (held) continue;
            const EWarriorType blocker =
                fences ? EWarriorType::Fence : (knives ? EWarriorType::Knife : EWarriorType::Warrior);
            for (int column = 0; column < kRowCells; ++column)
                if (view.columnZ[column] > creature.z + 0.5f && IsFree(view, lane.row, column))
                    return Order{blocker, lane.row, column};
        }
    }

    // 2. A barrel where a crowd is about to be held, while its torch girl is at home.
    if (fire) {
        const float frontZ = view.columnZ[kFrontColumn];
        const float holdZ = frontZ - 2.0f;
        for (const Lane& lane : lanes) {
            const CellView& torch = view.cells[lane.row][kTorchColumn];
            if (torch.occupant != EWarriorType::GirlTorch || torch.occupantZ != view.columnZ[kTorchColumn]) continue;
            if (!IsFree(view, lane.row, kFrontColumn)) continue;
            if (lane.leadZ > holdZ + 0.5f || lane.leadZ < holdZ - kBarrelLeadUnits) continue;
            float crowd = 0.0f;
            for (const CreatureView& creature : view.creatures)
                if (creature.row == lane.row && creature.alive && creature.z > holdZ - 2.0f * kBarrelLeadUnits)
                    crowd += ThreatOf(creature.kind);
            if (crowd >= 1.0f) return Order{EWarriorType::Barrel, lane.row, kFrontColumn};
        }
    }

    auto wantedItems = [&](const Lane& lane) {
        const int baseline = seconds >= kQuietSeconds ? 1 : 0;
        return baseline + static_cast<int>(std::ceil(lane.threat));
    };
    // Breadth first: every lane that asks gets its next plan step before any lane
    // gets the one after.
    auto nextPlanStep = [&](int firstStep, int endStep, bool pressedOnly) -> std::optional<Order> {
        for (int i = firstStep; i < endStep && i < static_cast<int>(plan.size()); ++i)
            for (const Lane& lane : lanes) {
                if (pressedOnly && lane.leadZ < kPressedZ) break;
                const LanePlanItem& item = plan[i];
                if (i < wantedItems(lane) && IsFree(view, lane.row, item.column))
                    return Order{item.kind, lane.row, item.column};
            }
        return std::nullopt;
    };

    // 3. Lanes with creatures close enough to matter get a shooter and a holder first.
    if (std::optional<Order> order = nextPlanStep(0, kBasicPlanSteps, true)) return order;

    // 4. Workers at the back, while there is time for them to pay back.
    const bool lateForWorkers = view.waveCountMax > 0 && view.waveCount >= view.waveCountMax - 1;
    if (!lateForWorkers && CountWorkers(view) < kWorkersPerLane * static_cast<int>(lanes.size())) {
        for (int column : kWorkerColumns)
            for (int row = 0; row < kFieldRows; ++row)
                if (view.IsRowShown(row) && IsFree(view, row, column)) return Order{EWarriorType::Worker, row, column};
    }

    // 5. Then the rest of their plan as far as their creatures ask, then every lane's.
    if (std::optional<Order> order = nextPlanStep(kBasicPlanSteps, kNoPlanEnd, true)) return order;
    if (std::optional<Order> order = nextPlanStep(0, kNoPlanEnd, false)) return order;

    // 6. With mushrooms to spare, riflemen where the big creatures are.
    if (IsUnlocked(view, EWarriorType::Rifle) && view.mushrooms >= Bot::CostOf(EWarriorType::Rifle) + kRifleReserve) {
        for (const Lane& lane : lanes) {
            if (!lane.hasJuggernaut) continue;
            for (int column : kShooterColumns)
                if (IsFree(view, lane.row, column)) return Order{EWarriorType::Rifle, lane.row, column};
        }
    }
    return std::nullopt;
}

}  // namespace sg
