// SPDX-License-Identifier: MIT
// The unit lists' lane walks answer as a walk of the whole list would, whatever the
// units do between two queries: walk and pass each other, change lane, get a parent,
// die, leave the list, come twice or stand nowhere.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "battle/UnitList.h"
#include "common/FloatSteps.h"
#include "common/TestWorld.h"
#include "platform/SceneObject.h"

namespace sg {
namespace {

using test::JustAbove;
using test::TestWorld;

struct Unit : Behaviour<Unit> {
    float energy = 1.0f;
};

// The plain walk: every entry in list order, a running minimum, strictly nearer wins.
template <class Keep>
Ref<Unit> Reference(const UnitList<Unit>& list, Vector3 from, std::optional<float> range, Keep keep) {
    Ref<Unit> result;
    float minimum = std::numeric_limits<float>::max();
    for (const Ref<Unit>& entry : list) {
        const Unit* unit = entry.Get();
        if (!unit) continue;
        const Vector3 position = unit->GetTransform().GetPosition();
        if (position.x != from.x || !keep(position) || unit->energy <= 0.0f) continue;
        const float distance = Distance(position, from);
        if (distance < minimum) {
            if (!range || distance < *range) result = entry;
            minimum = distance;
        }
    }
    return result;
}

// Random changes between queries, each query checked against the plain walk. With
// `detours`, units also get parents and come twice, which the lanes leave to the plain
// walk until they are undone.
void CheckAgainstThePlainWalk(bool detours, unsigned seed) {
    TestWorld world;
    UnitList<Unit> list;
    std::vector<Ref<Unit>> units;  // every unit made, alive or not
    SceneObject& holder = world->CreateObject("holder");
    holder.GetTransform().SetPosition({0.0f, 0.5f, 1.0f});
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Few lanes, a lane one float step from another, and z on a coarse grid, so that
    // ties of distance (ahead and behind, in and out of range) are common.
    const float lanes[] = {2.0f, 4.0f, JustAbove(4.0f), 6.0f};
    auto somewhere = [&] {
        return Vector3{lanes[pick(4)], pick(4) == 0 ? 0.5f : 0.0f, 180.0f + 0.5f * static_cast<float>(pick(40))};
    };
    auto live = [&]() -> Unit* {
        std::vector<Unit*> alive;
        for (const Ref<Unit>& unit : units)
            if (unit) alive.push_back(unit.Get());
        return alive.empty() ? nullptr : alive[static_cast<std::size_t>(pick(static_cast<int>(alive.size())))];
    };
    std::vector<Ref<Unit>> parented;

    const std::optional<float> ranges[] = {std::nullopt, 1.5f, 2.0f, 10.0f};
    int checked = 0, found = 0;
    for (int step = 0; step < 1500; ++step) {
        Unit* unit = live();
        switch (pick(detours ? 13 : 10)) {
            case 0:
            case 1: {
                Unit& made = world->CreateObject("unit").Add<Unit>();
                made.GetTransform().SetPosition(somewhere());
                units.emplace_back(made);
                list.emplace_back(made);
                break;
            }
            case 2:  // a walk along the lane, passing others
                if (unit) unit->GetTransform().Translate({0.0f, 0.0f, 0.25f * static_cast<float>(pick(9) - 4)});
                break;
            case 3:
                if (unit) unit->GetTransform().SetPosition(somewhere());
                break;
            case 4:
                if (unit) unit->energy = pick(3) == 0 ? 0.0f : 1.0f;
                break;
            case 5:
                if (unit && pick(4) == 0) world->Destroy(unit->GetObject());
                break;
            case 6:
                if (!list.empty()) list.erase(list.begin() + pick(static_cast<int>(list.size())));
                break;
            case 7:
                if (unit && pick(6) == 0)
                    unit->GetTransform().SetPosition({lanes[pick(4)], std::numeric_limits<float>::quiet_NaN(), 190.0f});
                break;
            case 8:
            case 9:
                world->RunEventFrame();  // frees what was destroyed
                break;
            case 10:  // a parent moves it with itself, unseen by the lanes
                if (unit && !unit->GetObject().GetParent()) {
                    unit->GetObject().SetParent(&holder);
                    parented.emplace_back(*unit);
                } else {
                    for (const Ref<Unit>& child : parented)
                        if (child) child->GetObject().SetParent(nullptr);
                    parented.clear();
                }
                break;
            case 11:
                holder.GetTransform().SetPosition({lanes[pick(4)] - 2.0f, 0.5f, 0.5f * static_cast<float>(pick(8))});
                break;
            case 12:  // listed twice, then the later entry leaves again
                if (unit) list.push_back(Ref<Unit>(unit));
                break;
        }
        if (detours && list.size() > 1 && pick(8) == 0) list.erase(list.end() - 1);
        for (int ask = 0; ask < 3; ++ask) {
            const Vector3 from = somewhere();
            for (const std::optional<float>& range : ranges) {
                const auto anywhere = [](Vector3) { return true; };
                const auto ahead = [&](Vector3 position) { return position.z < from.z; };
                const auto living = [](const Unit& u) { return u.energy > 0.0f; };
                const Ref<Unit> any = list.FindNearestInLane(from, range, anywhere, living);
                ASSERT_TRUE(any == Reference(list, from, range, anywhere)) << "step " << step;
                ASSERT_TRUE(list.FindNearestInLane(from, range, ahead, living) == Reference(list, from, range, ahead))
                    << "step " << step;
                ++checked;
                found += any ? 1 : 0;
            }
        }
    }
    EXPECT_GT(found, checked / 5) << "the walk met too few units to tell anything";
}

TEST(UnitList, LaneWalksAnswerAsTheWholeListWouldWhileUnitsMoveDieAndLeave) {
    CheckAgainstThePlainWalk(false, 7);
}

TEST(UnitList, AnswersStayTheSameWhileUnitsHaveParentsOrComeTwice) {
    CheckAgainstThePlainWalk(true, 11);
}

TEST(UnitList, ForgetsItsUnitsWhenItGoesFirst) {
    TestWorld world;
    Unit& unit = world->CreateObject("unit").Add<Unit>();
    {
        UnitList<Unit> list;
        list.emplace_back(unit);
        EXPECT_NE(unit.GetTransform().GetWatch(), nullptr);
    }
    EXPECT_EQ(unit.GetTransform().GetWatch(), nullptr);
    unit.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});  // tells nobody
}

}  // namespace
}  // namespace sg
