// SPDX-License-Identifier: MIT
// A world run headless: the virtual clock, recording audio and application, scripted
// (or ad-free) ad services, and the frames and input driven by hand.
//
// Scripts, the sim, the long runs, the benchmarks and the tests all run their world
// through one of these, so they drive it the same way: the wall clock moves first,
// then the frame; every input goes through the normal pointer routing in a frame of
// no length.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ads/AdFreeAds.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/RecordingAudioOutput.h"
#include "platform/headless/VirtualClock.h"

namespace sg {

class FileSystem;

struct HeadlessOptions {
    std::uint32_t seed = 1;
    FileSystem* files = nullptr;  // none: nothing is read or saved
    std::string dataFolder{};     // without a trailing slash
    bool ads = false;             // scripted ad services, renewed for every game
};

class HeadlessHarness {
public:
    explicit HeadlessHarness(HeadlessOptions options = {});
    HeadlessHarness(const HeadlessHarness&) = delete;
    HeadlessHarness& operator=(const HeadlessHarness&) = delete;
    ~HeadlessHarness();  // the scene goes before the services it uses

    // --- Frames ---
    // One frame of `ticks` of wall-clock time (one fixed step's worth by default).
    void Frame(std::int64_t ticks = Time::kStepTicks);
    // Frames of one fixed step each: exactly `count` fixed steps at time scale 1.
    void Steps(int count);
    // A frame of no length around `event`: pending Starts, the event, the UI dispatch.
    void EventFrame(const std::function<void()>& event = {});

    // --- Input, each in a frame of no length ---
    void Tap(Vector2 point);  // pointer down and up
    void Drag(Vector2 from, Vector2 to);
    void PressKey(Key key);
    void Click(const SceneObject& button);  // a tap at the button's centre

    // --- Buttons ---
    // Live objects with a button and this name, in scene order, shown or not.
    [[nodiscard]] std::vector<SceneObject*> FindButtons(std::string_view name) const;
    // The first of those active in the tree, or none.
    [[nodiscard]] SceneObject* FindShownButton(std::string_view name) const;
    // Buttons active in the tree whose centre nothing else that takes the pointer
    // covers, in scene order.
    [[nodiscard]] std::vector<SceneObject*> ClickableButtons();
    // The element that a pointer-down at the button's centre reaches, or none.
    [[nodiscard]] SceneObject* TopAtCentreOf(const SceneObject& button);

    // --- Ad services (with Options::ads) ---
    // New services for the next game, scripted or ad-free; call with no scene, whose
    // adapter holds the old ones. What the adapter called on the old ones stays for
    // TakeAdCalls.
    void RenewAds(bool adFree = false);
    [[nodiscard]] bool HasAds() const noexcept { return scripted_ || adFree_; }
    [[nodiscard]] bool IsAdFree() const noexcept { return adFree_ != nullptr; }
    // The scripted services; only while the game is not ad-free.
    [[nodiscard]] ScriptedAds& GetAds() const noexcept {
        assert(scripted_ && "HeadlessHarness: the ad-free services take no scripted events");
        return *scripted_;
    }
    [[nodiscard]] std::vector<std::string> TakeAdCalls();

    // Empties the recorders (sounds, addresses, shares, log, ad calls), so a long run
    // keeps only what it counts.
    void Drain();

    [[nodiscard]] World& GetWorld() noexcept { return world_; }
    [[nodiscard]] const World& GetWorld() const noexcept { return world_; }
    [[nodiscard]] VirtualClock& GetClock() noexcept { return clock_; }
    [[nodiscard]] RecordingAudioOutput& GetAudio() noexcept { return audio_; }
    [[nodiscard]] RecordingApplication& GetApplication() noexcept { return application_; }

private:
    void KeepAdCalls();  // moves the current services' calls to the earlier ones

    VirtualClock clock_;
    RecordingAudioOutput audio_;
    RecordingApplication application_;
    std::unique_ptr<ScriptedAds> scripted_;  // at most one of the two
    std::unique_ptr<AdFreeAds> adFree_;
    std::vector<std::string> earlierAdCalls_;  // not yet taken
    World world_;
};

}  // namespace sg
