// The whole game headless on the virtual clock, driven the way a player drives it,
// for runs that last far longer than a scenario: monkey, soak and failing saves.
//
// It owns the backends and a data folder of its own, starts a new game with new
// scripted ad services on Restart, and empties the recorders (sounds, log, addresses,
// ad calls) on Drain so a long run keeps only what it counts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Time.h"

namespace sg {

class Button;
class CanvasUI;
class FileSystem;
class GameSession;
class RecordingApplication;
class RecordingAudioOutput;
class ScriptedAds;
class SceneObject;
class VirtualClock;
class World;

namespace reliability {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const std::string& Path() const noexcept { return path_; }

private:
    std::string path_;
};

class HeadlessGame {
public:
    // `files` none: the real file system. The data folder is a scratch folder.
    explicit HeadlessGame(std::uint32_t seed, FileSystem* files = nullptr);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Ends the game as if the process ended and starts a new one in the same folder.
    void Restart();

    // One frame of `ticks` of wall-clock time (one fixed step's worth by default).
    void Frame(std::int64_t ticks = Time::kStepTicks);
    void Frames(int count, std::int64_t ticks = Time::kStepTicks);
    // A frame of no length around `event` (UI dispatch, pending Starts, freeing).
    void EventFrame(const std::function<void()>& event);

    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to);
    void PressKey(Key key);
    // Pointer down and up at a button's centre, through the normal routing.
    void Click(const SceneObject& button);
    // Clicks the clickable button of that name; false when none is shown and uncovered.
    bool Click(std::string_view name);
    // The screen point of a field cell (row 1..5, column 0 nearest the spawn side).
    [[nodiscard]] std::optional<Vector2> CellPoint(int row, int column) const;
    [[nodiscard]] std::optional<Vector2> WorldPoint(const SceneObject& object) const;

    // Buttons active in the tree whose centre is not covered by anything that takes
    // the pointer, in scene order.
    [[nodiscard]] std::vector<SceneObject*> ClickableButtons() const;
    [[nodiscard]] std::vector<SceneObject*> ShownMushrooms() const;

    // The game asked to quit (the back key with no box open); frames no longer run.
    [[nodiscard]] bool HasQuit() const;

    void Drain();

    [[nodiscard]] World& GetWorld() const;
    [[nodiscard]] CanvasUI& GetCanvasUI() const;
    [[nodiscard]] ScriptedAds& GetAds() const noexcept { return *ads_; }
    [[nodiscard]] VirtualClock& GetClock() const noexcept { return *clock_; }
    [[nodiscard]] const std::string& GetDataFolder() const noexcept { return folder_.Path(); }

private:
    void NewAdServices();

    ScratchFolder folder_;
    std::unique_ptr<FileSystem> ownFiles_;
    std::unique_ptr<VirtualClock> clock_;
    std::unique_ptr<RecordingAudioOutput> audio_;
    std::unique_ptr<RecordingApplication> application_;
    std::unique_ptr<ScriptedAds> ads_;
    std::unique_ptr<GameSession> session_;
};

// Resident memory of this process in bytes (/proc/self/statm); 0 where unknown.
[[nodiscard]] std::size_t ResidentBytes();

}  // namespace reliability
}  // namespace sg
