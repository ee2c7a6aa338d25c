// SPDX-License-Identifier: MIT
// Reads one MS-NRBF message into an object graph, treating the bytes as hostile:
// no recursion, every length bounded by the bytes left, duplicate or dangling ids
// and reference cycles rejected, every failure a reason, never a crash.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "persistence/Expected.h"
#include "persistence/NrbfGraph.h"

namespace sg::nrbf {

// Records without member types (ClassWithMembers, SystemClassWithMembers) write the
// values of primitive members raw, so their types must come from what the reader
// knows about the classes: here, by member name. Members not named are records.
struct UntypedPrimitive {
    std::string_view member;
    PrimitiveType type;
};

class NrbfReader {
public:
    // Reads from the first byte up to the MessageEnd record; bytes after it are ignored.
    [[nodiscard]] static Expected<Graph> Read(std::span<const std::uint8_t> bytes,
                                              std::span<const UntypedPrimitive> untypedPrimitives = {});
};

}  // namespace sg::nrbf
