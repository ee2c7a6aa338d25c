// SPDX-License-Identifier: MIT
// Writing and reading a replay's bytes.
#include "replay/ReplayBytes.h"

#include <array>
#include <bit>
#include <cstring>

namespace sg::replay {

namespace {
// Turns numbers, byte runs and strings into bytes and back. ByteWriter appends to a vector and
// ByteReader walks a span by position; each format is written and read by a pair of methods that
// have to change together. Larger fields rest on U8, U32 and VarUint, with BitsOf carrying
// floating-point values through unchanged. Failure in the reader is sticky, so a caller can make a
// whole series of reads and ask Failed once before using the values.
template <class To, class From>
To BitsOf(From value) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &value, sizeof(to));  // no std::bit_cast in the page's standard library
    return to;
}
}  // namespace

void ByteWriter::U32(std::uint32_t value) {
    // Shifting fixes the byte order whatever the machine: 0x11223344 is written 44 33 22 11.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::VarUint(std::uint64_t value) {
    while (value >= 0x80) {
        // The top bit says that more bytes follow. 300 becomes AC 02: its low seven bits, 0x2C,
        // with the flag, then 300 >> 7 = 2.
        bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(value));
}

void ByteWriter::VarInt(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Maps 0, -1, 1, -2 to 0, 1, 2, 3. The shift is done on the unsigned bits, so the lowest int64
    // does not overflow.
    VarUint((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

void ByteWriter::F32(float value) { U32(BitsOf<std::uint32_t>(value)); }

void ByteWriter::F64(double value) {
    const auto bits = BitsOf<std::uint64_t>(value);
    U32(static_cast<std::uint32_t>(bits));
    U32(static_cast<std::uint32_t>(bits >> 32));
}

void ByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
    VarUint(bytes.size());
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Text(const std::string& text) {
    Bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Only checks; the caller moves position_. Comparing with what is left avoids a sum that could
// overflow for a huge count.
bool ByteReader::Take(std::size_t count) {
    if (Failed()) return false;
    if (count > Left()) {
        Fail("the file ends early");
        return false;
    }
    return true;
}

void ByteReader::Fail(std::string reason) {
    // The position counts from the start of the span this reader was given.
    if (!Failed()) error_ = std::move(reason) + " (at byte " + std::to_string(position_) + ")";
}

std::uint8_t ByteReader::U8() {
    if (!Take(1)) return 0;
    return bytes_[position_++];
}

std::uint32_t ByteReader::U32() {
    // Asked for as a whole, so a word cut short consumes nothing.
    if (!Take(4)) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes_[position_++]) << (8 * i);
    return value;
}

std::uint64_t ByteReader::VarUint() {
    std::uint64_t value = 0;
    // Shifts of 0, 7 and so on to 63 allow ten bytes at most.
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t byte = U8();
        // U8 gives 0 on failure, which would otherwise pass for a last byte.
        if (Failed()) return 0;
        // The tenth byte holds the one bit left of 64.
        if (shift == 63 && byte > 1) break;
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return value;
    }
    Fail("a number longer than 64 bits");
    return 0;
}

std::int64_t ByteReader::VarInt() {
    const std::uint64_t bits = VarUint();
    // The low bit is the sign, and ~x + 1 negates it without signed arithmetic: 5 gives 2 ^ all
    // ones, which is -3.
    return static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
}

float ByteReader::F32() { return BitsOf<float>(U32()); }

double ByteReader::F64() {
    // Two statements, because the order of two calls within one expression is not fixed and the
    // low word comes first.
    const std::uint64_t low = U32();
    const std::uint64_t high = U32();
    return BitsOf<double>(low | (high << 32));
}

std::vector<std::uint8_t> ByteReader::Bytes(std::size_t maxBytes) {
    const std::uint64_t size = VarUint();
    if (Failed()) return {};
    // Tested in 64 bits, before the cast to size_t could cut the number. Take then bounds it by
    // the bytes left, so a false length cannot cause a large allocation.
    if (size > maxBytes) {
        Fail("a field of " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed");
        return {};
    }
    if (!Take(static_cast<std::size_t>(size))) return {};
    std::vector<std::uint8_t> out(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + size));
    position_ += static_cast<std::size_t>(size);
    return out;
}

std::string ByteReader::Text(std::size_t maxBytes) {
    const std::vector<std::uint8_t> bytes = Bytes(maxBytes);
    return {bytes.begin(), bytes.end()};
}

// A value above the maximum gives 0 rather than the maximum, so callers can narrow the result
// without checking first.
std::uint64_t ByteReader::Bounded(std::uint64_t max, const char* what) {
    const std::uint64_t value = VarUint();
    if (!Failed() && value > max) {
        Fail(std::string(what) + " " + std::to_string(value) + " is out of range (at most " + std::to_string(max) + ")");
        return 0;
    }
    return value;
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // Built on the first call: each entry is the effect of eight single-bit steps on one byte
    // value, so the loop below handles a byte per lookup.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[i] = c;
        }
        return made;
    }();
    // Starting from all ones makes leading zero bytes count. Empty input gives 0, as the final
    // inversion undoes the start.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace sg::replay
