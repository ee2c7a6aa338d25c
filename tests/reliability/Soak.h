// SPDX-License-Identifier: MIT
// The soak run: the open-ended mode held by the sim's bot for hours of game time,
// sampling the live objects and the process's resident memory.
//
// Leak rules: after the battle is left and the field has emptied, the scene holds
// exactly as many live objects as it did after a short battle before it; and resident
// memory at the end is within a small margin of what it was once the battle had warmed
// up. Between the two, the counts move only with the units on the field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace sg::reliability {

struct SoakOptions {
    std::uint32_t seed = 1;
    double gameSeconds = 2.0 * 3600.0;
    double sampleSeconds = 60.0;
    double warmUpFraction = 0.1;                      // memory is compared from this point on
    std::size_t residentSlackBytes = 4u << 20;        // allocator noise allowed over the run
};

struct SoakSample {
    double gameSeconds = 0.0;
    std::size_t liveObjects = 0;
    std::size_t enemies = 0;
    std::size_t warriors = 0;
    std::size_t residentBytes = 0;
};

struct SoakReport {
    std::vector<SoakSample> samples;
    double heldSeconds = 0.0;             // game time the bot held the field
    bool lost = false;
    std::size_t baselineObjects = 0;      // menus after a short battle, field emptied
    std::size_t finalObjects = 0;         // menus after the soak battle, field emptied
    std::size_t warmResidentBytes = 0;
    std::size_t finalResidentBytes = 0;
    std::size_t peakResidentBytes = 0;
    std::vector<std::string> failures;

    [[nodiscard]] bool Passed() const noexcept { return failures.empty(); }
};

[[nodiscard]] SoakReport RunSoak(const SoakOptions& options);
void PrintReport(const SoakReport& report, std::ostream& out);

}  // namespace sg::reliability
