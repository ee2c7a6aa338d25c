// SPDX-License-Identifier: MIT
// The controller's invariants.
#include "reliability/Invariants.h"

#include "battle/CanvasUI.h"
#include "menus/SettingsScreen.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg::reliability {

namespace {

// Checks the controller's fields against each other and against what is on screen, and returns one
// message for each breach, so an empty list means that all the rules hold. It changes nothing and
// goes on after a breach, so one call reports everything it finds. A screen that is missing or
// destroyed counts as not shown.
bool IsShown(const Ref<SceneObject>& screen) { return screen && screen->IsActiveInTree(); }

}  // namespace

std::vector<std::string> CheckInvariants(const CanvasUI& ui) {
    std::vector<std::string> broken;
    const SettingsScreen* settings = SettingsScreen::Find(ui.GetWorld());
    const bool menuShown = IsShown(ui.pnlMain) || IsShown(ui.pnlLevels) || IsShown(ui.pnlShops) ||
                           (settings && settings->IsOpen());
    const bool battleRuns = !menuShown;
    // The rule works both ways: a menu needs Pause, and no menu needs any other war type.
    if (battleRuns != (ui.warType != EWarType::Pause))
        broken.push_back("warType is " + std::string(ToString(ui.warType)) +
                         (menuShown ? " while a menu screen is shown" : " while the battle screen is up"));
    if (ui.isWin && ui.isLost) broken.push_back("isWin and isLost are both set");
    for (std::size_t i = 0; i < ui.enemies.size(); ++i)
        if (!ui.enemies[i]) broken.push_back("enemies[" + std::to_string(i) + "] is destroyed");
    for (std::size_t i = 0; i < ui.warriors.size(); ++i) {
        const Warrior* warrior = ui.warriors[i].Get();
        // The null check comes first because energy can be read only from a living object. Energy
        // of exactly 0 already counts as dead.
        if (!warrior)
            broken.push_back("warriors[" + std::to_string(i) + "] is destroyed");
        else if (warrior->energy <= 0.0f)
            broken.push_back("warriors[" + std::to_string(i) + "] is dead (energy " + std::to_string(warrior->energy) + ")");
    }
    // A missing label gets a text that can never equal a number, so it is reported by the same
    // comparison.
    const std::string shown = ui.lblMushroomCount ? ui.lblMushroomCount->text : std::string("<no label>");
    if (shown != std::to_string(ui.countMushroom))
        broken.push_back("lblMushroomCount shows \"" + shown + "\" for countMushroom " + std::to_string(ui.countMushroom));
    return broken;
}

}  // namespace sg::reliability
