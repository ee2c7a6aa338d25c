// A world on the virtual clock with recording backends, driven by hand.
#pragma once

#include <cstdint>

#include "platform/Clock.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/RecordingAudioOutput.h"
#include "platform/headless/VirtualClock.h"

namespace sg::test {

class TestWorld {
public:
    explicit TestWorld(std::uint32_t seed = 1) : world_(WorldServices{clock_, audio_, application_, Log::Mode::Memory, seed, nullptr, {}}) {}

    World& operator*() { return world_; }
    World* operator->() { return &world_; }
    World& world() { return world_; }
    VirtualClock& clock() { return clock_; }
    RecordingAudioOutput& audio() { return audio_; }
    RecordingApplication& application() { return application_; }

    // One frame of the given length; the wall clock moves first, as in every mode.
    void Frame(std::int64_t ticks) {
        clock_.Advance(ticks);
        world_.RunFrame(ticks);
    }
    // Frames of one fixed step each (exactly n fixed steps at time scale 1).
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Frame(Time::kStepTicks);
    }
    void Seconds(double seconds) {
        Steps(static_cast<int>(TicksFromSeconds(seconds) / Time::kStepTicks));
    }

private:
    VirtualClock clock_;
    RecordingAudioOutput audio_;
    RecordingApplication application_;
    World world_;
};

}  // namespace sg::test
