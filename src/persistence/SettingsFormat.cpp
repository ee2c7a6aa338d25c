// SPDX-License-Identifier: MIT
// Reading and writing the settings text.
#include "persistence/SettingsFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <string>
#include <string_view>

#include "platform/CitedInput.h"

namespace sg::save {

namespace {

// Turns the settings text into a PlayerSettings record and back. ReadPlayerSettings cuts the bytes
// into lines, checks each line's length and characters, splits it with SplitPair and hands the
// pair to ReadPair, which picks the field and its parser by name. The first error ends the read,
// and no partly filled record is returned. WritePlayerSettings emits the same names and value
// words, so the two sides must change together.
constexpr std::string_view kHeader = "# Shroomguard settings";

Failure LineError(int line, const std::string& what) { return Failure{"line " + std::to_string(line) + ": " + what}; }

std::string Quoted(std::string_view text) { return "\"" + CiteInput(text) + "\""; }

std::optional<std::int32_t> ParseVolume(std::string_view text) {
    // Digits only: no sign, no blanks, at most three of them.
    if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t value = 0;
    // The result needs no check: one to three digits are certain here, and 999 at most fits
    // easily.
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > PlayerSettings::kMaxVolume) return std::nullopt;
    return value;
}

std::optional<bool> ParseSwitch(std::string_view text) {
    if (text == "yes") return true;
    if (text == "no") return false;
    return std::nullopt;
}

std::optional<AdsMode> ParseAds(std::string_view text) {
    // Compares with ToString, which the writer uses too, so both sides share one spelling. A new
    // mode can be read only once it is in this list.
    for (AdsMode mode : {AdsMode::Simulated, AdsMode::Off})
        if (text == ToString(mode)) return mode;
    return std::nullopt;
}

// Splits "name value" at its one blank; false for any other shape.
bool SplitPair(std::string_view line, std::string_view& name, std::string_view& value) {
    const auto blank = line.find(' ');
    // A blank at index 0 would mean an empty name. "muted" followed by two blanks and "no" fails
    // on the second blank, while "muted" with a single trailing blank gets through to the empty
    // value test below.
    if (blank == std::string_view::npos || blank == 0 || line.find(' ', blank + 1) != std::string_view::npos) return false;
    name = line.substr(0, blank);
    value = line.substr(blank + 1);
    return !value.empty();
}

// One pair into the record; an error text, or nothing.
std::optional<std::string> ReadPair(std::string_view name, std::string_view value, PlayerSettings& record) {
    // An empty result means success here, the reverse of the Parse functions above.
    auto volume = [&](std::int32_t& field) -> std::optional<std::string> {
        const std::optional<std::int32_t> parsed = ParseVolume(value);
        if (!parsed) return std::string(name) + " needs a whole number from 0 to 100, not " + Quoted(value);
        field = *parsed;
        return std::nullopt;
    };
    auto flag = [&](bool& field) -> std::optional<std::string> {
        const std::optional<bool> parsed = ParseSwitch(value);
        if (!parsed) return std::string(name) + " needs yes or no, not " + Quoted(value);
        field = *parsed;
        return std::nullopt;
    };
    if (name == "musicVolume") return volume(record.musicVolume);
    if (name == "effectsVolume") return volume(record.effectsVolume);
    if (name == "muted") return flag(record.muted);
    if (name == "fullScreen") return flag(record.fullScreen);
    if (name == "ads") {
        const std::optional<AdsMode> parsed = ParseAds(value);
        if (!parsed) return "ads needs simulated or off, not " + Quoted(value);
        record.ads = *parsed;
        return std::nullopt;
    }
    return "unknown setting " + Quoted(name);
}

}  // namespace

Expected<PlayerSettings> ReadPlayerSettings(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxSettingsBytes)
        return Failure{"the file holds more than the " + std::to_string(kMaxSettingsBytes) + " bytes of a settings file"};
    PlayerSettings record;
    std::set<std::string, std::less<>> seen;
    std::size_t start = 0;
    // An empty file never enters the loop and yields the defaults.
    for (int line = 1; start < bytes.size(); ++line) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\n') ++end;
        std::string_view text(reinterpret_cast<const char*>(bytes.data()) + start, end - start);
        // Steps past the newline. For "muted no" and a newline, end is 8 and start becomes 9, the
        // size, so no extra empty line follows. Without the newline start also ends at 9, one past
        // the size.
        start = end + 1;
        // Must come before the two checks below: the carriage return of a Windows line end is not
        // printable and should not count towards the length.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.size() > kMaxSettingsLine)
            return LineError(line, "longer than " + std::to_string(kMaxSettingsLine) + " characters");
        // Comment lines are held to this too, since they are skipped only afterwards. Bytes above
        // 127 fail whether char is signed or not.
        if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; }))
            return LineError(line, "holds a byte that is not printable text");
        if (text.empty() || text.front() == '#') continue;
        std::string_view name, value;
        if (!SplitPair(text, name, value)) return LineError(line, "is not a name and a value with one blank between");
        if (!seen.emplace(name).second) return LineError(line, Quoted(name) + " is set twice");
        if (std::optional<std::string> error = ReadPair(name, value, record)) return LineError(line, *error);
    }
    return record;
}

std::vector<std::uint8_t> WritePlayerSettings(const PlayerSettings& record) {
    auto yesNo = [](bool on) { return on ? "yes" : "no"; };
    // Values go out unchecked, so volumes must already lie within 0 to 100 to be read back.
    const std::string text = std::string(kHeader) + "\n" +
                             "musicVolume " + std::to_string(record.musicVolume) + "\n" +
                             "effectsVolume " + std::to_string(record.effectsVolume) + "\n" +
                             "muted " + yesNo(record.muted) + "\n" +
                             "fullScreen " + yesNo(record.fullScreen) + "\n" +
                             "ads " + std::string(ToString(record.ads)) + "\n";
    return {text.begin(), text.end()};
}

}  // namespace sg::save
