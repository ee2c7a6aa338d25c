// SPDX-License-Identifier: MIT
// A replay's stream: what a recorded world was given, item by item, in order, with the
// checks a replay compares itself against. docs/replay-format.md describes the bytes.
#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "persistence/Expected.h"
#include "platform/WorldTap.h"
#include "platform/ads/AdServicesTap.h"
#include "replay/ReplayBytes.h"

namespace sg::replay {

struct FrameItem {        // a frame of this much real time begins
    std::int64_t realTicks = 0;
};
struct ClockItem {        // the wall clock moved this much outside any frame
    std::int64_t ticks = 0;
};
struct EventFrameItem {};  // a frame of no length begins
struct EventDoneItem {};   // its event has run: its dispatch comes next
struct InputItem {         // an input as the backend queued it
    InputEvent input;
};
struct AdItem {            // a call, answer or event at the ad services
    AdTapItem ad;
};
struct ChecksumItem {      // the game's state as a frame ended
    std::uint32_t value = 0;
};
using Item = std::variant<FrameItem, ClockItem, EventFrameItem, EventDoneItem, InputItem, AdItem, ChecksumItem>;

class StreamWriter {
public:
    void Write(const Item& item);
    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const noexcept { return out_.Get(); }
    [[nodiscard]] std::size_t Size() const noexcept { return out_.Size(); }

private:
    friend struct ItemEncoder;
    ByteWriter out_;
    std::uint32_t lastX_ = 0;  // the bits of the last pointer position: the next is kept as the difference
    std::uint32_t lastY_ = 0;
};

// Every item of a stream, or why it cannot be read.
[[nodiscard]] Expected<std::vector<Item>> ReadStream(std::span<const std::uint8_t> bytes);

}  // namespace sg::replay
