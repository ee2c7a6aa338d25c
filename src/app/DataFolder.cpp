// SPDX-License-Identifier: MIT
// Data folder resolution, and a game's hold on its folder.
#include "app/DataFolder.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "platform/CitedInput.h"
#include "platform/UserDataFolder.h"

namespace sg {

namespace {
// Settles which folder a game uses and takes it for that game. The path functions only choose a
// name; OpenDataFolder is the one that acts on the folder, creating it, then locking it, then
// narrowing its permissions. Failures that stop the game travel as text in `problem`, while a
// failed narrowing is only a warning on the stream.
constexpr const char* kFolderName = "Shroomguard";

// The size test keeps the root folder: "/a//" becomes "/a", but "/" stays "/".
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The mask leaves at most four octal digits, which fit the buffer with their terminator.
std::string OctalMode(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777u);
    return text;
}
}  // namespace

// An empty option or an empty variable counts as not given, so the next source is tried.
std::optional<std::string> DataFolderFromOptions(const std::optional<std::string>& dataDirOption) {
    if (dataDirOption && !dataDirOption->empty()) return WithoutTrailingSlash(*dataDirOption);
    if (const char* variable = std::getenv("SHROOMGUARD_DATA_DIR"); variable && *variable)
        return WithoutTrailingSlash(variable);
    return std::nullopt;
}

std::optional<std::string> PlayDataFolder(const std::optional<std::string>& dataDirOption, std::string& problem) {
    if (std::optional<std::string> chosen = DataFolderFromOptions(dataDirOption)) return chosen;
    return UserDataFolder(kFolderName, problem);
}

std::string FolderInUseMessage(const std::string& folder) {
    return "the data folder " + CiteInput(folder) + " is in use by another game of Shroomguard; close that one first";
}

// Narrowing waits until the lock is held, so a game that is turned away leaves the permissions as
// they were. For a folder with mode 0755 the message reports 0755 and then 0700.
FolderLock OpenDataFolder(FileSystem& files, const std::string& folder, std::ostream& err, std::string& problem) {
    problem.clear();
    if (const FileStatus made = files.CreateFolder(folder); !made) {
        problem = "cannot use the data folder " + CiteInput(folder) + ": " + made.error;
        return {};
    }
    FolderLock lock = FolderLock::Take(folder);
    if (lock.GetOutcome() == FolderLock::Outcome::InUse) {
        problem = FolderInUseMessage(folder);
        return lock;
    }
    if (!lock.IsHeld()) {
        problem = "cannot take the data folder " + CiteInput(folder) + " for this game: " + lock.GetError();
        return lock;
    }
    // The saves are the player's alone; a folder made by hand may say otherwise.
    std::optional<unsigned> widerMode;
    if (const FileStatus narrowed = files.NarrowFolder(folder, widerMode); !narrowed)
        err << "shroomguard: warning: " << narrowed.error << "\n";
    else if (widerMode)
        err << "shroomguard: the data folder " << CiteInput(folder) << " was open to others (" << OctalMode(*widerMode)
            << "); it is now its owner's alone (" << OctalMode(*widerMode & 07700u) << ")\n";
    return lock;
}

}  // namespace sg
