// SPDX-License-Identifier: MIT
// A replay as a scenario script: the recorded saves and seed in its #! lines, then the
// frames as recorded (`frames`), the inputs as the backend queued them (`queue`,
// `dispatch`, or `tap` and `key` where a frame of no length held just that), the
// scripted services' events (`ad`), and a dump at the end with the recorded outcome,
// so that a reported battle becomes a test. Run with `shroomguard script`, it ends in
// the state the replay ends in.
#pragma once

#include <iosfwd>
#include <string>

#include "replay/ReplayFile.h"

namespace sg {

// False, with the reason, for a replay no script can begin as it began (a game that
// began with draws already made, a save file the game could not read).
bool WriteReplayScript(const replay::ReplayFile& replay, std::ostream& out, std::string& error);

}  // namespace sg
