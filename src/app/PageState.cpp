// SPDX-License-Identifier: MIT
// The page's view of the game.
#include "app/PageState.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSession.h"
#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "battle/GameEnums.h"
#include "platform/PointerRouter.h"
#include "platform/TapPoint.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "units/Warrior.h"

namespace sg {
namespace {

using json = nlohmann::ordered_json;

// Turns the running game into one JSON object. DescribeForPage takes the panels, defenders and
// save records from the CanvasUI, then has ReachableButtons and CellPoints work out where taps
// land in the current scene. It needs a game between Begin and End, since GetCanvasUI dereferences
// a pointer that is null otherwise.
json PointJson(Vector2 point) { return json::array({point.x, point.y}); }

// Every button a tap at its centre would reach now, by name.
json ReachableButtons(World& world) {
    json buttons = json::object();
    ForEachInTree(world.GetRoots(), [&](SceneObject& object) {
        if (!object.IsActiveInTree()) return TreeWalk::SkipChildren;
        if (object.Get<Button>()) {
            const Vector3 centre = object.GetTransform().GetPosition();
            // A button is listed only if the hit test at its centre gives the button itself, so a
            // covered one is left out. Names are the keys: of two reachable buttons with the same
            // name, the later in the walk replaces the earlier.
            if (world.GetPointerRouter().HitTest({centre.x, centre.y}) == &object)
                buttons[object.GetName()] = PointJson({centre.x, centre.y});
        }
        return TreeWalk::Descend;
    });
    return buttons;
}

// The tap point of every cell, by row (1..5 as rows 0..4) and column (0 nearest the spawn side).
json CellPoints(World& world, const CanvasUI& ui) {
    json rows = json::array();
    for (const CanvasUI::LaneRow* row : ui.GetLaneRows()) {
        std::vector<SceneObject*> cells;
        for (const Ref<SceneObject>& object : *row)
            if (object && object->Get<CubeS>()) cells.push_back(object.Get());
        // This order matches HeadlessGame::FindCell, so rows[0][0] here is the cell that
        // FindCell(1, 0) returns.
        std::stable_sort(cells.begin(), cells.end(), [](SceneObject* a, SceneObject* b) {
            return a->GetTransform().GetPosition().z < b->GetTransform().GetPosition().z;
        });
        json points = json::array();
        for (SceneObject* cell : cells) {
            const std::optional<Vector2> point = TapPointOf(world, *cell);
            // A cell without a tap point still takes its place as null, which keeps later columns
            // at their index: three cells with the middle one out of reach give [x, y], null, [x,
            // y].
            points.push_back(point ? PointJson(*point) : json(nullptr));
        }
        rows.push_back(std::move(points));
    }
    return rows;
}

}  // namespace

nlohmann::ordered_json DescribeForPage(GameSession& session) {
    World& world = session.GetWorld();
    const CanvasUI& ui = session.GetCanvasUI();

    json active = json::object();
    // The first entry spells out the pair type because the braced entries after it can't be
    // deduced on their own.
    for (const auto& [name, panel] : {std::pair<const char*, const Ref<SceneObject>*>{"pnlMain", &ui.pnlMain},
                                      {"pnlLevels", &ui.pnlLevels},
                                      {"pnlShops", &ui.pnlShops},
                                      {"pnlGame", &ui.pnlGame},
                                      {"pnlLoading", &ui.pnlLoading}}) {
        const SceneObject* object = panel->Get();
        // A missing panel reads as false, just like a hidden one.
        active[name] = object && object->IsActiveInTree();
    }
    json warriors = json::array();
    // Empty references are skipped, so a position in this array need not be the position in
    // ui.warriors.
    for (const Ref<Warrior>& warrior : ui.warriors)
        if (warrior) warriors.push_back({{"kind", std::string(ToString(warrior->warriorType))}});
    json stars = json::array();
    for (const auto& [level, info] : ui.gameData.dicLevelInfo) stars.push_back({level, info.starCount});
    json counters = json::array();
    for (const auto& [key, count] : ui.adsData.dicAds) counters.push_back({key, count});

    return {{"warType", std::string(ToString(ui.warType))},
            {"activeLevel", CanvasUI::activeLevel},
            {"countMushroom", ui.countMushroom},
            {"playClockHeld", world.GetPlayClock().IsHeld()},
            {"active", active},
            {"warriors", warriors},
            {"gameData", {{"highestFinishedLevel", ui.gameData.highestFinishedLevel}, {"dicLevelInfo", stars}}},
            {"adsData", {{"dicAds", counters}}},
            {"buttons", ReachableButtons(world)},
            {"cells", CellPoints(world, ui)}};
}

}  // namespace sg
