// SPDX-License-Identifier: MIT
// A seeded random player: clicks whatever button it can reach, taps points, cells and
// mushrooms, drags over the field, presses keys, answers the scripted ad services at
// random and now and then uses the developer console, for a number of fixed steps,
// checking the controller's invariants after every one.
//
// Everything it does comes from its seed, so a run that breaks a rule is repeated by
// running the same seed for the same number of steps.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace sg {
class SessionWatcher;
}

namespace sg::reliability {

struct MonkeyOptions {
    std::uint32_t seed = 1;
    std::int64_t steps = 200000;  // frames of one fixed step's length each
    // 0: stop at the first broken rule; otherwise keep going up to that many.
    int maxViolations = 0;
    // The developer console (mushrooms given, a level or a battle chosen by hand) acts
    // past what a player can do, so a recorded walk goes without it.
    bool console = true;
    SessionWatcher* watcher = nullptr;  // told of every game the walk plays (a replay's recorder)
};

struct MonkeyReport {
    std::uint32_t seed = 0;
    std::int64_t steps = 0;        // frames run
    std::int64_t fixedSteps = 0;   // fixed steps among them (none at time scale 0)
    std::int64_t restarts = 0;     // the game quit, or its process ended, and it was started again
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::map<std::string, std::int64_t> screens;   // steps per screen on top
    std::map<std::string, std::int64_t> messages;  // steps with the message box open, per kind
    std::map<std::string, std::int64_t> battles;   // battles started, per mode and style
    std::map<std::string, std::int64_t> actions;   // what the monkey did, per kind
    std::map<std::string, std::int64_t> buttons;   // clicks per button
    std::int64_t peakLiveObjects = 0;
    std::vector<std::string> violations;  // "step N: rule" with the actions before it

    [[nodiscard]] bool Passed() const noexcept { return violations.empty(); }
};

[[nodiscard]] MonkeyReport RunMonkey(const MonkeyOptions& options);
void PrintReport(const MonkeyReport& report, std::ostream& out);

}  // namespace sg::reliability
