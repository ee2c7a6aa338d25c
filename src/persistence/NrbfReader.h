// Reads one MS-NRBF message into an object graph, treating the bytes as hostile:
// no recursion, every length bounded by the bytes left, duplicate or dangling ids
// and reference cycles rejected, every failure a reason, never a crash.
#pragma once

#include <cstdint>
#include <span>

#include "persistence/Expected.h"
#include "persistence/NrbfGraph.h"

namespace sg::nrbf {

class NrbfReader {
public:
    // Reads from the first byte up to the MessageEnd record; bytes after it are ignored.
    [[nodiscard]] static Expected<Graph> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace sg::nrbf
