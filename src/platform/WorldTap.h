// SPDX-License-Identifier: MIT
// What a world is given from outside, in the order it comes: every input as it is
// queued and the start of every frame. A replay's recorder taps a world here; a replay
// gives a world the same inputs back (QueueInput) and runs the same frames.
#pragma once

#include <cstdint>
#include <variant>

#include "platform/Input.h"
#include "platform/World.h"

namespace sg {

// Every kind of input a backend can queue. A new kind joins here, and whatever taps
// the queue (the replay's format) must then say how to keep it, or it does not build.
struct FocusChange {  // the window lost the player's attention, or got it back
    bool hasFocus = true;
};
using InputEvent = std::variant<PointerEvent, Key, FocusChange>;

class WorldTap {
public:
    virtual ~WorldTap() = default;
    virtual void OnInput(const InputEvent& input) = 0;     // as it is queued
    virtual void OnFrameBegin(std::int64_t realTicks) = 0;  // a frame, before its fixed steps
    virtual void OnEventFrameBegin() = 0;                   // a frame of no length, before its Starts
    virtual void OnEventDone() = 0;                         // its event has run; its dispatch comes next
    virtual void OnFrameEnd() = 0;                          // either kind, once its destroyed objects are freed
};

// Queues an input as the backend that made it would have.
void QueueInput(World& world, const InputEvent& input);

}  // namespace sg
