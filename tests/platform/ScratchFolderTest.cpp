// SPDX-License-Identifier: MIT
// The scratch data folder of headless runs: fresh for each, gone with all it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/ScratchFolder.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFolder, EachIsFreshAndGoesWithWhatItHolds) {
    std::string kept;
    {
        const ScratchFolder first("sg-test");
        const ScratchFolder second("sg-test");
        ASSERT_FALSE(first.Path().empty());
        EXPECT_NE(first.Path(), second.Path());
        EXPECT_TRUE(fs::is_directory(first.Path()));
        EXPECT_TRUE(fs::is_empty(first.Path()));
        EXPECT_EQ(fs::path(first.Path()).filename().string().rfind("sg-test-", 0), 0u) << first.Path();

        fs::create_directory(first.File("nested"));
        std::ofstream(first.File("nested/gm.dat")) << "progress";
        std::ofstream(first.File("ads.dat")) << "pacing";
        kept = first.Path();
    }
    EXPECT_FALSE(fs::exists(kept));
}

}  // namespace
}  // namespace sg
