// SPDX-License-Identifier: MIT
// What the builders of the scene's areas share while the scene is made.
#pragma once

namespace sg {

class CanvasUI;
class SceneObject;
class World;

struct SceneBuild {
    World& world;
    CanvasUI& canvasUI;
    SceneObject& ui;         // the screens, drawn in hierarchy order (battle screen first)
    SceneObject& overlays;   // drawn over the screens: advertising overlays, notices
    SceneObject& templates;  // inactive holder: unit templates never act themselves
    SceneObject& field;      // the 3D field
};

// The areas, in the order DefaultScene builds them (later UI lies on top).
void BuildCamera(SceneBuild& build);
void BuildAudio(SceneBuild& build);         // SceneAudio.cpp: clips of effects and music
void BuildField(SceneBuild& build);         // SceneField.cpp: ground, rows of cells, markers
void BuildUnits(SceneBuild& build);         // SceneUnits.cpp: creature and defender templates
void BuildBattleScreen(SceneBuild& build);  // SceneBattleScreen.cpp: pnlGame, pnlBase, shop strip
void BuildMenus(SceneBuild& build);         // SceneMenus.cpp: main, levels, shop, message box, loading
void BuildSettingsScreen(SceneBuild& build);  // SceneSettings.cpp: the settings, their screen, the mute mark
void BuildComfort(SceneBuild& build);       // SceneComfort.cpp: pause, hints, the list of keys
void BuildGuide(SceneBuild& build);         // SceneGuide.cpp: the cell under the pointer, wave notices
void BuildResult(SceneBuild& build);        // SceneResult.cpp: a battle's result with its WIN or LOST box
void BuildCannons(SceneBuild& build);       // SceneCannons.cpp: cannon templates, ball, video button
void BuildAds(SceneBuild& build);           // SceneAds.cpp: the advertising adapter
void BuildSaveNotice(SceneBuild& build);    // SceneSaveNotice.cpp: the line that says saves fail
void BuildFocus(SceneBuild& build);         // SceneFocus.cpp: the keys' focus and its outline, over all

}  // namespace sg
