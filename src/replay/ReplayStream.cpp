// SPDX-License-Identifier: MIT
// Items of a replay's stream to bytes and back.
#include "replay/ReplayStream.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace sg::replay {

namespace {

// One byte per item kind; a frame of up to kShortFrameTicks ticks is its length alone,
// so a steady frame costs one byte.
constexpr std::uint8_t kShortFrameTicks = 0x7F;
// Every value has its top bit set, which is how ReadStream tells an item from a short frame: 0x00
// to 0x7F is a length, 0x80 and above a kind. A new kind needs a value above 0x7F, and changing an
// old one changes the meaning of streams already written.
enum Op : std::uint8_t {
    kFrame = 0x80,
    kClock = 0x81,
    kEventFrame = 0x82,
    kEventDone = 0x83,
    kPointer = 0x84,
    kKey = 0x85,
    kFocus = 0x86,
    kAd = 0x87,
    kChecksum = 0x88,
};

// Bits of the byte that says which fields of an ad item follow. The four with a payload come in
// the order slot, text, value, amount; kOwn is itself the value and has no bytes behind it.
enum AdFields : std::uint8_t { kOwn = 1, kSlot = 2, kText = 4, kValue = 8, kAmount = 16 };

constexpr std::size_t kMaxAdText = 4096;
constexpr int kKeys = kKeyCount;
// An inclusive bound, unlike kKeys, which is one past the last key. A phase added after Up is
// refused by ReadStream until this names it.
constexpr auto kLastPhase = PointerPhase::Up;

std::uint32_t BitsOf(float value) {
    // Copying the bytes keeps the exact pattern without breaking the aliasing rules, so a position
    // comes back bit for bit.
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}
float FloatOf(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}
// A position as the difference of its bits from the last: a pointer moves little
// between two events, so the difference is short.
std::int64_t Difference(std::uint32_t bits, std::uint32_t last) {
    // The unsigned subtraction wraps, so any two patterns have a difference that fits 32 signed
    // bits, and adding it back with the same wrap restores the first. From 0x3F800000 (1.0) to the
    // next float up it is 1.
    return static_cast<std::int64_t>(static_cast<std::int32_t>(bits - last));
}

}  // namespace

// A visitor with one overload for each alternative of Item and of the input inside an InputItem.
// It holds only references, so what must last from one item to the next lives in the StreamWriter.
struct ItemEncoder {
    StreamWriter& writer;
    ByteWriter& out;

    void operator()(const FrameItem& frame) const {
        // 16 ticks become the single byte 0x10, while 128 would collide with kFrame and takes the
        // long form. So does a negative length, which ReadStream refuses.
        if (frame.realTicks >= 0 && frame.realTicks <= kShortFrameTicks) {
            out.U8(static_cast<std::uint8_t>(frame.realTicks));
            return;
        }
        out.U8(kFrame);
        out.VarInt(frame.realTicks);
    }
    void operator()(const ClockItem& clock) const {
        out.U8(kClock);
        out.VarInt(clock.ticks);
    }
    void operator()(const EventFrameItem&) const { out.U8(kEventFrame); }
    void operator()(const EventDoneItem&) const { out.U8(kEventDone); }
    void operator()(const InputItem& item) const { std::visit(*this, item.input); }
    void operator()(const PointerEvent& pointer) const {
        out.U8(kPointer);
        out.U8(static_cast<std::uint8_t>(pointer.phase));
        const std::uint32_t x = BitsOf(pointer.position.x), y = BitsOf(pointer.position.y);
        // Both differences are taken before the last position is replaced. ReadStream keeps the
        // same running pair, so pointer items can only be decoded in order from the start of the
        // stream.
        out.VarInt(Difference(x, writer.lastX_));
        out.VarInt(Difference(y, writer.lastY_));
        writer.lastX_ = x;
        writer.lastY_ = y;
    }
    void operator()(Key key) const {
        out.U8(kKey);
        out.U8(static_cast<std::uint8_t>(key));
    }
    void operator()(FocusChange focus) const {
        out.U8(kFocus);
        out.U8(focus.hasFocus ? 1 : 0);
    }
    void operator()(const AdItem& item) const {
        const AdTapItem& ad = item.ad;
        out.U8(kAd);
        out.U8(static_cast<std::uint8_t>(ad.what));
        // A field that is zero or empty is left out, and the reader then keeps the default of
        // AdTapItem. An own item with slot 3 and nothing else has the fields byte 1 + 2 = 3,
        // followed by the slot alone.
        const std::uint8_t fields = (ad.own ? kOwn : 0) | (ad.slot ? kSlot : 0) | (!ad.text.empty() ? kText : 0) |
                                    (ad.value ? kValue : 0) | (ad.amount != 0.0 ? kAmount : 0);
        out.U8(fields);
        if (fields & kSlot) out.VarUint(ad.slot);
        if (fields & kText) out.Text(ad.text);
        if (fields & kValue) out.VarInt(ad.value);
        if (fields & kAmount) out.F64(ad.amount);
    }
    void operator()(const ChecksumItem& checksum) const {
        out.U8(kChecksum);
        out.U32(checksum.value);
    }
};

void StreamWriter::Write(const Item& item) { std::visit(ItemEncoder{*this, out_}, item); }

// Reads until the bytes end or the reader has failed; no bytes give an empty list. A failed check
// does not leave its case at once: the item is still appended, the loop then stops, and the list
// is dropped at the end.
Expected<std::vector<Item>> ReadStream(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    std::vector<Item> items;
    // Must start at the same values as lastX_ and lastY_ of the StreamWriter, since the first
    // pointer is a difference from them.
    std::uint32_t lastX = 0, lastY = 0;
    while (!in.AtEnd() && !in.Failed()) {
        // Taken before the kind is read, so that the message for an unknown item points at its
        // first byte.
        const std::size_t at = in.Position();
        const std::uint8_t op = in.U8();
        if (op <= kShortFrameTicks) {
            items.emplace_back(FrameItem{op});
            continue;
        }
        switch (op) {
            case kFrame: {
                const std::int64_t ticks = in.VarInt();
                if (ticks < 0) in.Fail("a frame of negative length");
                items.emplace_back(FrameItem{ticks});
                break;
            }
            case kClock: items.emplace_back(ClockItem{in.VarInt()}); break;
            case kEventFrame: items.emplace_back(EventFrameItem{}); break;
            case kEventDone: items.emplace_back(EventDoneItem{}); break;
            case kPointer: {
                const auto phase = static_cast<PointerPhase>(in.Bounded(static_cast<std::uint64_t>(kLastPhase), "pointer phase"));
                // Two declarations in a row fix the order of the reads, x before y as written.
                const std::int64_t dx = in.VarInt(), dy = in.VarInt();
                // Checked before the casts below, which would silently drop the upper bits. Within
                // range a step of -1 becomes 0xFFFFFFFF, and adding that wraps to one less.
                if (dx < INT32_MIN || dx > INT32_MAX || dy < INT32_MIN || dy > INT32_MAX) in.Fail("a pointer step out of range");
                lastX += static_cast<std::uint32_t>(dx);
                lastY += static_cast<std::uint32_t>(dy);
                const Vector2 position{FloatOf(lastX), FloatOf(lastY)};
                // The sum of steps can reach any bit pattern, including those of infinity and NaN.
                if (!std::isfinite(position.x) || !std::isfinite(position.y)) in.Fail("a pointer position that is no number");
                items.emplace_back(InputItem{PointerEvent{phase, position}});
                break;
            }
            case kKey: {
                const std::uint8_t key = in.U8();
                if (key >= kKeys) in.Fail("unknown key " + std::to_string(key));
                items.emplace_back(InputItem{static_cast<Key>(key)});
                break;
            }
            case kFocus: {
                const std::uint8_t hasFocus = in.U8();
                if (hasFocus > 1) in.Fail("a focus change of " + std::to_string(hasFocus));
                items.emplace_back(InputItem{FocusChange{hasFocus == 1}});
                break;
            }
            case kAd: {
                AdTapItem ad;
                const std::uint8_t what = in.U8();
                if (what >= AdTapItem::kWhatCount) in.Fail("unknown ad item " + std::to_string(what));
                ad.what = static_cast<AdTapItem::What>(what);
                const std::uint8_t fields = in.U8();
                // An unknown bit, such as 0x20, might stand for bytes this reader cannot skip, so
                // everything after it would be misread.
                if (fields & ~(kOwn | kSlot | kText | kValue | kAmount)) in.Fail("unknown fields of an ad item");
                ad.own = fields & kOwn;
                if (fields & kSlot) ad.slot = static_cast<std::uint32_t>(in.Bounded(0xFFFFFFFFu, "ad slot"));
                if (fields & kText) ad.text = in.Text(kMaxAdText);
                if (fields & kValue) {
                    const std::int64_t value = in.VarInt();
                    if (value < INT32_MIN || value > INT32_MAX) in.Fail("an ad value out of range");
                    ad.value = static_cast<std::int32_t>(value);
                }
                if (fields & kAmount) ad.amount = in.F64();
                items.emplace_back(AdItem{std::move(ad)});
                break;
            }
            case kChecksum: items.emplace_back(ChecksumItem{in.U32()}); break;
            default: {
                char hex[8];
                std::snprintf(hex, sizeof(hex), "0x%02X", op);
                in.Fail(std::string("unknown item ") + hex + " at byte " + std::to_string(at) + " of the stream");
            }
        }
    }
    // One failure discards the whole stream, including the items read before it.
    if (in.Failed()) return Failure{"damaged stream: " + in.Error()};
    return items;
}

}  // namespace sg::replay
