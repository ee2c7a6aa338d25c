// SPDX-License-Identifier: MIT
// A headless world for tests: the harness, with the short accessors tests read best.
#pragma once

#include <cstdint>

#include "platform/Clock.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/headless/HeadlessHarness.h"

namespace sg::test {

class TestWorld : public HeadlessHarness {
public:
    explicit TestWorld(std::uint32_t seed = 1) : HeadlessHarness({.seed = seed}) {}

    World& operator*() { return GetWorld(); }
    World* operator->() { return &GetWorld(); }
    World& world() { return GetWorld(); }
    VirtualClock& clock() { return GetClock(); }
    RecordingAudioOutput& audio() { return GetAudio(); }
    RecordingApplication& application() { return GetApplication(); }

    // Whole fixed steps' worth of frames for that many seconds.
    void Seconds(double seconds) { Steps(static_cast<int>(TicksFromSeconds(seconds) / Time::kStepTicks)); }
};

}  // namespace sg::test
