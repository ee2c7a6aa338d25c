// SPDX-License-Identifier: MIT
// The settings text: what the writer makes reads back, a name left out keeps its
// default, and every malformed file is refused with a reason that names its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/SettingsFormat.h"

namespace sg {
namespace {

// Runs settings text through the writer and the reader and checks the results. The helpers turn a
// string literal into bytes and hand them to the reader, so a test can state its file as plain
// text. One test pins the writer's exact output and reads it back, another reads files with names
// missing, and a table of malformed files drives a parameterized test that compares error texts.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

Expected<PlayerSettings> Read(const std::string& text) { return save::ReadPlayerSettings(Bytes(text)); }

TEST(SettingsFormat, WhatIsWrittenReadsBack) {
    PlayerSettings settings;
    settings.musicVolume = 0;
    settings.effectsVolume = 70;
    settings.muted = true;
    settings.fullScreen = true;
    settings.ads = AdsMode::Off;
    const std::vector<std::uint8_t> bytes = save::WritePlayerSettings(settings);
    // Compares the whole text, so a change in the order, spelling or heading of the written file
    // fails here even if the reader would still accept it.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "# Shroomguard settings\nmusicVolume 0\neffectsVolume 70\nmuted yes\nfullScreen yes\nads off\n");
    const Expected<PlayerSettings> read = save::ReadPlayerSettings(bytes);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), settings);
}

TEST(SettingsFormat, NamesLeftOutKeepTheirDefaults) {
    const Expected<PlayerSettings> empty = Read("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.Value(), PlayerSettings{});

    // Comments, blank lines and Windows line ends are fine; the last line may lack its end.
    const Expected<PlayerSettings> some = Read("\r\n# mine\r\nmusicVolume 100\r\n\r\nmuted no\r\neffectsVolume 5");
    ASSERT_TRUE(some) << some.Error();
    // Only effectsVolume differs from a default object: the file also sets musicVolume 100 and
    // muted no, which are the defaults already.
    PlayerSettings expected;
    expected.effectsVolume = 5;
    EXPECT_EQ(some.Value(), expected);
}

struct BadFile {
    const char* name;
    std::string text;
    const char* reason;  // a fragment of the error
};
// GoogleTest finds this overload through the namespace of BadFile and prints the short name in
// failure messages instead of the raw bytes of the object.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

class SettingsFormatBadInput : public testing::TestWithParam<BadFile> {};

TEST_P(SettingsFormatBadInput, IsRefusedWithItsLine) {
    const Expected<PlayerSettings> read = Read(GetParam().text);
    ASSERT_FALSE(read);
    // A substring match, so a case may give just the telling part, such as the quoted value.
    EXPECT_NE(read.Error().find(GetParam().reason), std::string::npos) << read.Error();
}

// NulByte passes its length, 12, because a plain literal would end at the zero byte and leave a
// valid file. LongLine is 2 + 79 = 81 characters, one over the limit. TooLarge is nothing but
// blank lines, which are allowed, so only its size can refuse it. The names become test names and
// must stay unique, with no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFormatBadInput,
    testing::Values(
        BadFile{"UnknownName", "musicVolume 10\nvolume 10\n", "line 2: unknown setting \"volume\""},
        BadFile{"SetTwice", "muted yes\nmuted no\n", "line 2: \"muted\" is set twice"},
        BadFile{"NoValue", "muted\n", "line 1: is not a name and a value"},
        BadFile{"TwoBlanks", "muted  yes\n", "line 1: is not a name and a value"},
        BadFile{"ThreeWords", "ads off now\n", "line 1: is not a name and a value"},
        BadFile{"LeadingBlank", " muted yes\n", "line 1: is not a name and a value"},
        BadFile{"Tab", "muted\tyes\n", "line 1: holds a byte that is not printable text"},
        BadFile{"NulByte", std::string("muted yes\n\0\n", 12), "line 2: holds a byte that is not printable text"},
        BadFile{"NotAscii", "ads \xc3\xa9\n", "line 1: holds a byte that is not printable text"},
        BadFile{"VolumeTooHigh", "musicVolume 101\n", "musicVolume needs a whole number from 0 to 100, not \"101\""},
        BadFile{"VolumeNegative", "effectsVolume -1\n", "not \"-1\""},
        BadFile{"VolumeWithSign", "effectsVolume +5\n", "not \"+5\""},
        BadFile{"VolumeLong", "musicVolume 0050\n", "not \"0050\""},
        BadFile{"VolumeNotANumber", "musicVolume loud\n", "not \"loud\""},
        BadFile{"VolumeFraction", "musicVolume 5.5\n", "not \"5.5\""},
        BadFile{"SwitchNotYesOrNo", "fullScreen true\n", "fullScreen needs yes or no, not \"true\""},
        BadFile{"SwitchCase", "muted Yes\n", "not \"Yes\""},
        BadFile{"AdsUnknown", "ads none\n", "ads needs simulated or off, not \"none\""},
        BadFile{"LongLine", "# " + std::string(79, 'x') + "\n", "line 1: longer than 80 characters"},
        BadFile{"TooLarge", std::string(save::kMaxSettingsBytes + 1, '\n'), "more than the 4096 bytes"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sg
