// SPDX-License-Identifier: MIT
// Which data folder a game uses, and a game's hold on it: created owner-only, narrowed
// when it was open to others, and locked so that a second game finds it in use.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "app/DataFolder.h"
#include "persistence/SaveTestSupport.h"
#include "platform/posix/PosixFileSystem.h"

namespace sg {
namespace {

using test::ModeOf;
using test::TempFolder;

// Sets the variables the folder rule reads for as long as it lives (none: unset), and
// puts them back afterwards.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied before Set runs, because the pointer from getenv may not
            // outlive a change to the environment. An unset variable is remembered as nullopt,
            // apart from one that is set but empty.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            Set(name, value);
        }
    }
    ~ScopedEnvironment() {
        // Restores every variable the constructor touched, and unsets again those that did not
        // exist before.
        for (const auto& [name, value] : saved_) Set(name, value);
    }
    // A copy would restore the same variables a second time, possibly in the middle of another
    // scope.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        // An empty string still sets the variable; only nullopt removes it. The folder cases need
        // both states.
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DataFolder, TheOptionThenTheVariableThenTheDesktopsFolder) {
    const std::optional<std::string> none;
    const struct {
        const char* what;
        // The four places a folder can come from, in order of precedence. The first two name the
        // folder itself, while the last two are bases to which the game's own subfolder is added.
        // A trailing slash is dropped in either case.
        std::optional<std::string> option, variable, xdgDataHome, home;
        std::optional<std::string> folder;
    } cases[] = {
        {"the option wins", "/games/mine/", "/elsewhere", "/x", "/h", "/games/mine"},
        {"then the variable", none, "/elsewhere/", "/x", "/h", "/elsewhere"},
        {"an empty option or variable is none", "", "", "/x", "/h", "/x/Shroomguard"},
        {"XDG_DATA_HOME, with or without its slash", none, none, "/x/", "/h", "/x/Shroomguard"},
        {"then HOME", none, none, none, "/h/", "/h/.local/share/Shroomguard"},
        {"an empty XDG_DATA_HOME counts as none", none, none, "", "/h", "/h/.local/share/Shroomguard"},
        {"so does a relative one", none, none, "data", "/h", "/h/.local/share/Shroomguard"},
        {"HOME at the root", none, none, none, "/", "/.local/share/Shroomguard"},
        {"a relative HOME names nothing", none, none, none, "h", none},
        {"nor does no HOME", none, none, none, none, none},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so each case starts from the real environment again.
        const ScopedEnvironment environment(
            {{"SHROOMGUARD_DATA_DIR", c.variable}, {"XDG_DATA_HOME", c.xdgDataHome}, {"HOME", c.home}});
        std::string problem;
        EXPECT_EQ(PlayDataFolder(c.option, problem), c.folder) << c.what;
        // The problem text must stay empty when a folder was found.
        EXPECT_EQ(problem, c.folder ? "" : "neither XDG_DATA_HOME nor HOME names a folder") << c.what;
    }
}

TEST(DataFolder, ASecondGameFindsTheFolderInUseUntilTheFirstEnds) {
    TempFolder folder;
    PosixFileSystem files;
    std::ostringstream err;
    std::string problem;
    // Held in an optional so that the test can end this lock early, while the folder and the later
    // locks are still in scope.
    std::optional<FolderLock> first(OpenDataFolder(files, folder.Path(), err, problem));
    ASSERT_TRUE(first->IsHeld()) << problem;
    EXPECT_EQ(problem, "");

    // Both opens happen in this one process, so the lock must conflict between two opens and not
    // just between two processes.
    const FolderLock second = OpenDataFolder(files, folder.Path(), err, problem);
    EXPECT_EQ(second.GetOutcome(), FolderLock::Outcome::InUse);
    EXPECT_EQ(problem, "the data folder " + folder.Path() + " is in use by another game of Shroomguard; close that one first");

    first.reset();  // the first game ends
    const FolderLock third = OpenDataFolder(files, folder.Path(), err, problem);
    EXPECT_TRUE(third.IsHeld()) << problem;
    // A folder in use is reported through problem; the stream gets only the notice about
    // permissions, and this folder needed none.
    EXPECT_EQ(err.str(), "");
}

TEST(DataFolder, AFolderOpenToOthersIsNarrowedOnceAndSaysSo) {
    TempFolder parent;
    const std::string folder = parent.File("data");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    // mkdir applies the umask to its mode, so chmod sets the exact bits that the message below
    // quotes.
    ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
    PosixFileSystem files;
    std::string problem;
    std::ostringstream err;
    {
        // The inner scope releases the lock before the folder is opened again; otherwise the
        // second open would find it in use.
        const FolderLock lock = OpenDataFolder(files, folder, err, problem);
        ASSERT_TRUE(lock.IsHeld()) << problem;
    }
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(err.str(), "shroomguard: the data folder " + folder + " was open to others (0775); it is now its owner's alone (0700)\n");
    // A fresh stream, so that the notice from the first open cannot be mistaken for a second one.
    std::ostringstream again;
    const FolderLock lock = OpenDataFolder(files, folder, again, problem);
    EXPECT_EQ(again.str(), "") << "said once";
}

TEST(DataFolder, ANewFolderIsOwnerOnlyAndSomethingElseInItsPlaceIsAProblem) {
    TempFolder parent;
    PosixFileSystem files;
    std::string problem;
    std::ostringstream err;
    // Neither a nor b exists yet, so the missing parent has to be created too.
    const FolderLock made = OpenDataFolder(files, parent.File("a/b"), err, problem);
    ASSERT_TRUE(made.IsHeld()) << problem;
    EXPECT_EQ(ModeOf(parent.File("a/b")), 0700u);
    test::WriteText(parent.File("plain"), "x");
    const FolderLock refused = OpenDataFolder(files, parent.File("plain"), err, problem);
    // A plain file in the way counts as Failed, not as InUse: closing another game would not help.
    EXPECT_EQ(refused.GetOutcome(), FolderLock::Outcome::Failed);
    EXPECT_NE(problem.find("cannot use the data folder"), std::string::npos) << problem;
}

TEST(DataFolder, ASharedFolderIsNotNarrowed) {
    TempFolder parent;
    const std::string shared = parent.File("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    // Sets the sticky bit along with access for everyone, as on a common temporary folder. It is
    // what separates this case from the folder that gets narrowed.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    PosixFileSystem files;
    std::string problem;
    std::ostringstream err;
    const FolderLock lock = OpenDataFolder(files, shared, err, problem);
    EXPECT_TRUE(lock.IsHeld()) << problem;
    // ModeOf gives the permission bits without the sticky bit, hence 0777 after a chmod to 01777.
    EXPECT_EQ(ModeOf(shared), 0777u);
    EXPECT_NE(err.str().find("is shared (sticky); its permissions stay"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace sg
