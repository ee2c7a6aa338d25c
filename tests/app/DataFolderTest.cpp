// SPDX-License-Identifier: MIT
// A game's hold on its data folder: created owner-only, narrowed when it was open to
// others, and locked so that a second game finds it in use.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>
#include <string>

#include "app/DataFolder.h"
#include "persistence/SaveTestSupport.h"
#include "platform/posix/PosixFileSystem.h"

namespace sg {
namespace {

using test::ModeOf;
using test::TempFolder;

TEST(DataFolder, ASecondGameFindsTheFolderInUseUntilTheFirstEnds) {
    TempFolder folder;
    PosixFileSystem files;
    std::ostringstream err;
    std::string problem;
    std::optional<FolderLock> first(OpenDataFolder(files, folder.Path(), err, problem));
    ASSERT_TRUE(first->IsHeld()) << problem;
    EXPECT_EQ(problem, "");

    const FolderLock second = OpenDataFolder(files, folder.Path(), err, problem);
    EXPECT_EQ(second.GetOutcome(), FolderLock::Outcome::InUse);
    EXPECT_EQ(problem, "the data folder " + folder.Path() + " is in use by another game of Shroomguard; close that one first");

    first.reset();  // the first game ends
    const FolderLock third = OpenDataFolder(files, folder.Path(), err, problem);
    EXPECT_TRUE(third.IsHeld()) << problem;
    EXPECT_EQ(err.str(), "");
}

TEST(DataFolder, AFolderOpenToOthersIsNarrowedOnceAndSaysSo) {
    TempFolder parent;
    const std::string folder = parent.File("data");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
    PosixFileSystem files;
    std::string problem;
    std::ostringstream err;
    {
        const FolderLock lock = OpenDataFolder(files, folder, err, problem);
        ASSERT_TRUE(lock.IsHeld()) << problem;
    }
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(err.str(), "shroomguard: the data folder " + folder + " was open to others (0775); it is now its owner's alone (0700)\n");
    std::ostringstream again;
    const FolderLock lock = OpenDataFolder(files, folder, again, problem);
    EXPECT_EQ(again.str(), "") << "said once";
}

TEST(DataFolder, ANewFolderIsOwnerOnlyAndSomethingElseInItsPlaceIsAProblem) {
    TempFolder parent;
    PosixFileSystem files;
    std::string problem;
    std::ostringstream err;
    const FolderLock made = OpenDataFolder(files, parent.File("a/b"), err, problem);
    ASSERT_TRUE(made.IsHeld()) << problem;
    EXPECT_EQ(ModeOf(parent.File("a/b")), 0700u);
    test::WriteText(parent.File("plain"), "x");
    const FolderLock refused = OpenDataFolder(files, parent.File("plain"), err, problem);
    EXPECT_EQ(refused.GetOutcome(), FolderLock::Outcome::Failed);
    EXPECT_NE(problem.find("cannot use the data folder"), std::string::npos) << problem;
}

TEST(DataFolder, ASharedFolderIsNotNarrowed) {
    TempFolder parent;
    const std::string shared = parent.File("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    PosixFileSystem files;
    std::string problem;
    std::ostringstream err;
    const FolderLock lock = OpenDataFolder(files, shared, err, problem);
    EXPECT_TRUE(lock.IsHeld()) << problem;
    EXPECT_EQ(ModeOf(shared), 0777u);
    EXPECT_NE(err.str().find("is shared (sticky); its permissions stay"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace sg
