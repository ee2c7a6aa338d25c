// SPDX-License-Identifier: MIT
// The bytes of a replay: little-endian words, variable-length integers, and a reader
// that treats every file as hostile (every length bounded by the bytes left).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sg::replay {

class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U32(std::uint32_t value);
    void VarUint(std::uint64_t value);  // 7 bits a byte, the low ones first
    void VarInt(std::int64_t value);    // zigzag, so small negative numbers stay short
    void F32(float value);              // the exact bits
    void F64(double value);
    void Bytes(std::span<const std::uint8_t> bytes);  // length first
    void Text(const std::string& text);               // length first

    [[nodiscard]] const std::vector<std::uint8_t>& Get() const noexcept { return bytes_; }
    [[nodiscard]] std::vector<std::uint8_t>& Get() noexcept { return bytes_; }
    [[nodiscard]] std::size_t Size() const noexcept { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Each read fails once the bytes run out or a value is out of its bounds: the reader
// then keeps the first reason and where it arose, and every later read gives zero.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    std::uint32_t U32();
    std::uint64_t VarUint();
    std::int64_t VarInt();
    float F32();
    double F64();
    // A length-prefixed run of at most maxBytes bytes.
    std::vector<std::uint8_t> Bytes(std::size_t maxBytes);
    std::string Text(std::size_t maxBytes);
    // An unsigned number that must not exceed `max`; `what` names it in the reason.
    std::uint64_t Bounded(std::uint64_t max, const char* what);

    void Fail(std::string reason);
    [[nodiscard]] bool Failed() const noexcept { return !error_.empty(); }
    [[nodiscard]] const std::string& Error() const noexcept { return error_; }
    [[nodiscard]] std::size_t Position() const noexcept { return position_; }
    [[nodiscard]] std::size_t Left() const noexcept { return bytes_.size() - position_; }
    [[nodiscard]] bool AtEnd() const noexcept { return position_ == bytes_.size(); }

private:
    bool Take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::string error_;
};

// CRC-32 (the polynomial of zip and PNG) of the bytes.
[[nodiscard]] std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace sg::replay
