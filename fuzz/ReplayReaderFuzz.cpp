// SPDX-License-Identifier: MIT
// libFuzzer target for the replay reader: any bytes, as they are and with their checksum
// made right (so the fuzzer gets past it to the fields and the stream), are either refused
// with a reason or read into a replay that the writer writes and the reader reads back
// into the same bytes; a stream read is refused with a reason or gives its items.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "replay/ReplayBytes.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayStream.h"

namespace {

void CheckStream(std::span<const std::uint8_t> bytes) {
    const auto items = sg::replay::ReadStream(bytes);
    if (!items) {
        if (items.Error().empty()) __builtin_trap();
        return;
    }
    sg::replay::StreamWriter writer;
    for (const sg::replay::Item& item : items.Value()) writer.Write(item);
    const auto again = sg::replay::ReadStream(writer.Bytes());
    if (!again || again.Value().size() != items.Value().size()) __builtin_trap();
}

void CheckReplay(std::span<const std::uint8_t> bytes) {
    const auto replay = sg::replay::DecodeReplay(bytes);
    if (!replay) {
        if (replay.Error().empty()) __builtin_trap();  // every refusal has a reason
        return;
    }
    const std::vector<std::uint8_t> written = sg::replay::EncodeReplay(replay.Value());
    const auto again = sg::replay::DecodeReplay(written);
    if (!again || sg::replay::EncodeReplay(again.Value()) != written) __builtin_trap();
    CheckStream(replay.Value().stream);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    CheckReplay(bytes);
    CheckStream(bytes);

    // The same bytes with the checksum they should end in.
    if (size >= 4) {
        std::vector<std::uint8_t> mended(data, data + size);
        const std::uint32_t crc = sg::replay::Crc32(std::span(mended).first(size - 4));
        for (int i = 0; i < 4; ++i) mended[size - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
        CheckReplay(mended);
    }
    return 0;
}
