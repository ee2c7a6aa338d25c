// SPDX-License-Identifier: MIT
// The whole game headless: the default scene on a headless harness, as scripts, the
// sim, the long runs and the benchmarks run it.
//
// A game starts as a fresh process would (the controller's process-wide values at
// their start) and restarts with new ad services: the scripted ones, or the ad-free
// ones when the settings in the data folder turn ads off. Once the game has asked to quit no
// frame runs any more: headless, that is where the process would have ended.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/GameSession.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessHarness.h"

namespace sg {

class CanvasUI;
class SceneObject;

class HeadlessGame {
public:
    explicit HeadlessGame(HeadlessOptions options);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    // Builds the scene and runs its start-up pass, as a fresh process.
    void Begin();
    // Ends the game as if the process ended and starts a new one in the same folder.
    void Restart();

    // One frame; false when none ran because the game has quit.
    bool Frame(std::int64_t ticks = Time::kStepTicks);
    void Frames(int count, std::int64_t ticks = Time::kStepTicks);
    // A frame of no length around `event`, unless the game has quit.
    void EventFrame(const std::function<void()>& event);

    // Input the way a player gives it, unless the game has quit.
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to);
    void PressKey(Key key);
    // Taps the centre of the first shown button of that name; false when there is
    // none, or something else that takes the pointer covers it.
    bool Click(std::string_view buttonName);
    void Click(const SceneObject& button);

    // The cell of the field at row 1..5 and column 0.. (0 nearest the spawn side), or
    // none; a hidden row's cells count.
    [[nodiscard]] SceneObject* FindCell(int row, int column) const;
    // Its screen point, where a tap reaches it; none without a cell or a camera.
    [[nodiscard]] std::optional<Vector2> CellPoint(int row, int column) const;
    // The mushroom pickups shown, in scene order.
    [[nodiscard]] std::vector<SceneObject*> ShownMushrooms() const;

    [[nodiscard]] bool HasQuit() const noexcept { return session_.HasQuit(); }
    [[nodiscard]] HeadlessHarness& GetHarness() noexcept { return harness_; }
    [[nodiscard]] GameSession& GetSession() noexcept { return session_; }
    [[nodiscard]] World& GetWorld() noexcept { return harness_.GetWorld(); }
    [[nodiscard]] const World& GetWorld() const noexcept { return harness_.GetWorld(); }
    [[nodiscard]] CanvasUI& GetCanvasUI() const noexcept { return session_.GetCanvasUI(); }
    [[nodiscard]] double GetGameSeconds() const { return GetWorld().GetTime().GetGameTime(); }

private:
    [[nodiscard]] bool WantsAdFree();

    HeadlessHarness harness_;
    GameSession session_;
};

}  // namespace sg
