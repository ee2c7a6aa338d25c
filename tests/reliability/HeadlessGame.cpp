// The headless game of the long runs: backends, restarts, player input and recorders.
#include "reliability/HeadlessGame.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameSession.h"
#include "app/TapPoint.h"
#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/FileSystem.h"
#include "platform/PointerRouter.h"
#include "platform/World.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/RecordingAudioOutput.h"
#include "platform/headless/VirtualClock.h"
#include "units/MushroomS.h"

namespace sg::reliability {

namespace {

// Runs the whole game in one process on recording backends, scripted ads and a scratch data
// folder, and turns taps, drags and keys into input queued on the world. Frame moves the clock and
// the world by the same ticks, while EventFrame delivers input without moving the clock. Both then
// let the session note a quit, after which further calls do nothing. The searches for buttons and
// mushrooms share one depth-first walk that passes over destroyed or inactive objects with
// everything below them.
template <class Fn>
void ForEachShown(const std::vector<SceneObject*>& objects, Fn&& fn) {
    for (SceneObject* object : objects) {
        if (object->IsDestroyed() || !object->IsActive()) continue;
        fn(*object);
        ForEachShown(object->GetChildren(), fn);
    }
}

}  // namespace

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the folder's final name over the X's, so it needs a string it may change. If
    // it fails, path_ stays empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "sg-reliability-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error code keeps remove_all from throwing out of a destructor, and an empty path means
    // there is no folder to remove.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

HeadlessGame::HeadlessGame(std::uint32_t seed, FileSystem* files)
    : clock_(std::make_unique<VirtualClock>()),
      audio_(std::make_unique<RecordingAudioOutput>()),
      application_(std::make_unique<RecordingApplication>()) {
    // A file system passed in stays the caller's and must outlive this object; otherwise one is
    // made and owned here.
    if (!files) {
        ownFiles_ = std::make_unique<PosixFileSystem>();
        files = ownFiles_.get();
    }
    session_ = std::make_unique<GameSession>(
        WorldServices{*clock_, *audio_, *application_, Log::Mode::Memory, seed, files, folder_.Path()});
    // The order matters: state kept for the whole process is cleared before the game begins, and
    // the ad services need the session's world but must be in place before Begin.
    CanvasUI::ResetProcessState();
    NewAdServices();
    session_->Begin();
}

HeadlessGame::~HeadlessGame() {
    // The scene's adapter still holds the services, so the scene goes first.
    session_.reset();
    // This state outlives the session, so it is cleared again for the next game in the same
    // process.
    CanvasUI::ResetProcessState();
}

void HeadlessGame::NewAdServices() {
    auto next = std::make_unique<ScriptedAds>();
    // The world is given the new services before the assignment below frees the old ones, so it
    // never points at freed ads.
    session_->GetWorld().SetAds(next.get());
    ads_ = std::move(next);
}

void HeadlessGame::Restart() {
    // The old scene ends before its ad services are replaced. The session, its world and the data
    // folder stay, so the new game finds the saves of the old one.
    session_->End();
    NewAdServices();
    session_->Begin();
}

void HeadlessGame::Frame(std::int64_t ticks) {
    if (session_->HasQuit()) return;
    // The clock moves first, so code that reads it during the frame sees the time at the frame's
    // end.
    clock_->Advance(ticks);
    session_->GetWorld().RunFrame(ticks);
    session_->NoteQuit();
}

void HeadlessGame::Frames(int count, std::int64_t ticks) {
    for (int i = 0; i < count; ++i) Frame(ticks);
}

void HeadlessGame::EventFrame(const std::function<void()>& event) {
    if (session_->HasQuit()) return;
    session_->GetWorld().RunEventFrame(event);
    session_->NoteQuit();
}

void HeadlessGame::Tap(Vector2 point) {
    World& world = GetWorld();
    // Down and up share one event frame, so no game time passes between them.
    EventFrame([&] {
        world.QueuePointer({PointerPhase::Down, point});
        world.QueuePointer({PointerPhase::Up, point});
    });
}

void HeadlessGame::Drag(Vector2 from, Vector2 to) {
    World& world = GetWorld();
    EventFrame([&] {
        world.QueuePointer({PointerPhase::Down, from});
        // The halfway point gives the drag a step between its ends: from (0, 0) to (100, 40) it
        // passes (50, 20).
        world.QueuePointer({PointerPhase::Drag, (from + to) * 0.5f});
        world.QueuePointer({PointerPhase::Drag, to});
        world.QueuePointer({PointerPhase::Up, to});
    });
}

void HeadlessGame::PressKey(Key key) {
    World& world = GetWorld();
    EventFrame([&] { world.QueueKey(key); });
}

void HeadlessGame::Click(const SceneObject& button) {
    const Vector3 centre = button.GetTransform().GetPosition();
    Tap({centre.x, centre.y});
}

bool HeadlessGame::Click(std::string_view name) {
    // If several clickable buttons share the name, the first in scene order is clicked. The list
    // is a copy, and the loop ends right after the click, so it does not matter if the click
    // changes the scene.
    for (SceneObject* button : ClickableButtons())
        if (button->GetName() == name) {
            Click(*button);
            return true;
        }
    return false;
}

std::optional<Vector2> HeadlessGame::WorldPoint(const SceneObject& object) const {
    return TapPointOf(GetWorld(), object);
}

std::optional<Vector2> HeadlessGame::CellPoint(int row, int column) const {
    const CanvasUI& ui = GetCanvasUI();
    const auto rows = ui.GetLaneRows();
    // Rows count from 1, so this must come before rows[row - 1]: row 0 would index -1.
    if (row < 1 || row > CanvasUI::kLaneRowCount) return std::nullopt;
    std::vector<SceneObject*> cells;
    // Destroyed objects and those without a CubeS are left out, so columns count only the cells
    // that are left.
    for (const Ref<SceneObject>& object : *rows[row - 1])
        if (object && object->Get<CubeS>()) cells.push_back(object.Get());
    // Column 0 is the cell with the lowest z: cells at 205, 189 and 197 become 189, 197, 205.
    // Equal z keeps the row's own order.
    std::stable_sort(cells.begin(), cells.end(), [](SceneObject* a, SceneObject* b) {
        return a->GetTransform().GetPosition().z < b->GetTransform().GetPosition().z;
    });
    if (column < 0 || column >= static_cast<int>(cells.size())) return std::nullopt;
    return WorldPoint(*cells[static_cast<std::size_t>(column)]);
}

std::vector<SceneObject*> HeadlessGame::ClickableButtons() const {
    World& world = GetWorld();
    std::vector<SceneObject*> found;
    ForEachShown(world.GetRoots(), [&](SceneObject& object) {
        if (!object.Get<Button>()) return;
        const Vector3 centre = object.GetTransform().GetPosition();
        // A button counts only if a pointer at its centre would reach the button itself. One
        // covered by a box, or by a child that takes the pointer, is left out.
        if (world.GetPointerRouter().HitTest({centre.x, centre.y}) == &object) found.push_back(&object);
    });
    return found;
}

std::vector<SceneObject*> HeadlessGame::ShownMushrooms() const {
    std::vector<SceneObject*> found;
    ForEachShown(GetWorld().GetRoots(), [&](SceneObject& object) {
        if (object.Get<MushroomS>()) found.push_back(&object);
    });
    return found;
}

bool HeadlessGame::HasQuit() const { return session_->HasQuit(); }

void HeadlessGame::Drain() {
    audio_->startedEffects.clear();
    application_->urls.clear();
    application_->shares.clear();
    // The entries and ad calls taken here are thrown away, so a caller must read what it wants to
    // check before draining.
    GetWorld().GetLog().TakeEntries();
    ads_->TakeCalls();
}

World& HeadlessGame::GetWorld() const { return session_->GetWorld(); }

CanvasUI& HeadlessGame::GetCanvasUI() const { return session_->GetCanvasUI(); }

std::size_t ResidentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long size = 0;
    unsigned long resident = 0;
    // The second number is resident memory in pages, so it is multiplied by the page size: 5,000
    // pages of 4,096 bytes are 20,480,000 bytes. The file is closed before the result is judged,
    // so a failed read leaks nothing.
    const int read = std::fscanf(statm, "%lu %lu", &size, &resident);
    std::fclose(statm);
    if (read != 2) return 0;
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace sg::reliability
