// SPDX-License-Identifier: MIT
// The headless game: starting, restarting, quitting, and where the field's cells and
// mushrooms are.
#include "app/HeadlessGame.h"

#include <algorithm>

#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "persistence/SaveFiles.h"
#include "platform/TapPoint.h"
#include "units/MushroomS.h"

namespace sg {

// Drives a whole game on the harness's world: frames and input go through harness_, while starts
// and ends go through session_. Each frame is followed by NoteQuit, and once that has recorded a
// quit, the frame and input calls do nothing until Restart clears it. The session holds the
// harness's world by reference, so harness_ has to be declared first.
HeadlessGame::HeadlessGame(HeadlessOptions options) : harness_(std::move(options)), session_(harness_.GetWorld()) {}

HeadlessGame::~HeadlessGame() {
    // The harness's world, and the ad services after it, go later; the scene goes now,
    // so the process-wide values it leaves are the start values for whatever comes next.
    GetWorld().ClearScene();
    CanvasUI::ResetProcessState();
}

void HeadlessGame::Begin() {
    CanvasUI::ResetProcessState();
    // A first game keeps the harness's ad services unless the settings turn ads off; Restart
    // renews them either way.
    if (harness_.HasAds() && WantsAdFree()) harness_.RenewAds(true);
    session_.Begin();
}

void HeadlessGame::Restart() {
    // The scene must be gone before the ad services it used are replaced. The settings are also
    // read after End, so a change the old game saved counts for the next one.
    session_.End();
    if (harness_.HasAds()) harness_.RenewAds(WantsAdFree());
    session_.Begin();
}

bool HeadlessGame::WantsAdFree() {
    FileSystem* files = GetWorld().GetFiles();
    // Without a file system there are no settings to read, and the answer is false.
    return files && PeekSettingsForStart(*files, GetWorld().GetDataFolder()).ads == AdsMode::Off;
}

bool HeadlessGame::Frame(std::int64_t ticks) {
    if (HasQuit()) return false;
    harness_.Frame(ticks);
    session_.NoteQuit();
    return true;
}

void HeadlessGame::Frames(int count, std::int64_t ticks) {
    for (int i = 0; i < count; ++i) Frame(ticks);
}

void HeadlessGame::EventFrame(const std::function<void()>& event) {
    if (HasQuit()) return;
    harness_.EventFrame(event);
    session_.NoteQuit();
}

void HeadlessGame::Tap(Vector2 point) {
    if (!HasQuit()) harness_.Tap(point);
}

void HeadlessGame::Drag(Vector2 from, Vector2 to) {
    if (!HasQuit()) harness_.Drag(from, to);
}

void HeadlessGame::PressKey(Key key) {
    if (!HasQuit()) harness_.PressKey(key);
}

bool HeadlessGame::Click(std::string_view buttonName) {
    SceneObject* button = harness_.FindShownButton(buttonName);
    if (!button || harness_.TopAtCentreOf(*button) != button) return false;
    Click(*button);
    return true;
}

void HeadlessGame::Click(const SceneObject& button) {
    if (!HasQuit()) harness_.Click(button);
}

SceneObject* HeadlessGame::FindCell(int row, int column) const {
    const CanvasUI& ui = GetCanvasUI();
    const auto rows = ui.GetLaneRows();
    if (row < 1 || row > CanvasUI::kLaneRowCount || column < 0) return nullptr;
    // Empty references and objects without a CubeS don't count as columns. With cells at z 2 and z
    // 1 in the row, column 0 is the one at z 1 and column 2 gives null.
    std::vector<SceneObject*> cells;
    for (const Ref<SceneObject>& object : *rows[row - 1])
        if (object && object->Get<CubeS>()) cells.push_back(object.Get());
    // Column 0 is the cell nearest the spawn side (the smallest z).
    std::stable_sort(cells.begin(), cells.end(), [](SceneObject* a, SceneObject* b) {
        return a->GetTransform().GetPosition().z < b->GetTransform().GetPosition().z;
    });
    return column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)] : nullptr;
}

std::optional<Vector2> HeadlessGame::CellPoint(int row, int column) const {
    const SceneObject* cell = FindCell(row, column);
    if (!cell) return std::nullopt;
    return TapPointOf(GetWorld(), *cell);
}

std::vector<SceneObject*> HeadlessGame::ShownMushrooms() const {
    std::vector<SceneObject*> found;
    ForEachInTree(GetWorld().GetRoots(), [&](SceneObject& object) {
        // The walk starts at the roots and skips everything below an inactive object, so whatever
        // it reaches has active ancestors and its own flag is enough.
        if (!object.IsActive()) return TreeWalk::SkipChildren;
        if (object.Get<MushroomS>()) found.push_back(&object);
        return TreeWalk::Descend;
    });
    return found;
}

}  // namespace sg
