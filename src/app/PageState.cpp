// The page's view of the game.
#include "app/PageState.h"

#include <string>
#include <utility>

#include "app/GameSession.h"
#include "battle/CanvasUI.h"
#include "battle/GameEnums.h"
#include "units/Warrior.h"

namespace sg {

nlohmann::ordered_json DescribeForPage(GameSession& session) {
    using json = nlohmann::ordered_json;
    const CanvasUI& ui = session.GetCanvasUI();

    json active = json::object();
    for (const auto& [name, panel] : {std::pair<const char*, const Ref<SceneObject>*>{"pnlMain", &ui.pnlMain},
                                      {"pnlLevels", &ui.pnlLevels}, {"pnlShops", &ui.pnlShops},
                                      {"pnlGame", &ui.pnlGame}, {"pnlLoading", &ui.pnlLoading}}) {
        const SceneObject* object = panel->Get();
        active[name] = object && object->IsActiveInTree();
    }
    json warriors = json::array();
    for (const Ref<Warrior>& warrior : ui.warriors)
        if (warrior) warriors.push_back({{"kind", std::string(ToString(warrior->warriorType))}});
    json stars = json::array();
    for (const auto& [level, info] : ui.gameData.dicLevelInfo) stars.push_back({level, info.starCount});
    json counters = json::array();
    for (const auto& [key, count] : ui.adsData.dicAds) counters.push_back({key, count});

    return {{"warType", std::string(ToString(ui.warType))},
            {"activeLevel", CanvasUI::activeLevel},
            {"countMushroom", ui.countMushroom},
            {"active", active},
            {"warriors", warriors},
            {"gameData", {{"highestFinishedLevel", ui.gameData.highestFinishedLevel}, {"dicLevelInfo", stars}}},
            {"adsData", {{"dicAds", counters}}}};
}

}  // namespace sg
