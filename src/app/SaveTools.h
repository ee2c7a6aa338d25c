// The save tools of the command line: `save show` prints both save records as JSON,
// `save import FILE` replaces both save files from such JSON (a backup restore).
#pragma once

#include <iosfwd>
#include <string>

namespace sg {

// Prints what the game would use from the two files, and writes nothing. Exit 0, or
// 1 after a warning line per unreadable file (shown as a new record).
int RunSaveShow(const std::string& dataFolder, std::ostream& out, std::ostream& err);

// Checks the whole JSON first; on any error it names the key, writes nothing and
// exits 2. Then writes both files and exits 0.
int RunSaveImport(const std::string& dataFolder, const std::string& jsonPath, std::ostream& out, std::ostream& err);

}  // namespace sg
