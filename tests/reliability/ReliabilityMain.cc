// SPDX-License-Identifier: MIT
// The long runs from the command line:
//   shroomguard_reliability monkey [--seed N] [--steps N] [--keep-going N]
//   shroomguard_reliability soak [--seed N] [--hours H] [--sample-seconds S]
// Exit 0 when every rule held, 1 when one broke, 2 on a wrong argument.
#include <charconv>
#include <type_traits>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "reliability/Monkey.h"
#include "reliability/Soak.h"

namespace {

// The second literal continues the first, which puts both forms in one text.
constexpr const char* kUsage =
    "usage: shroomguard_reliability monkey [--seed N] [--steps N] [--keep-going N]\n"
    "       shroomguard_reliability soak [--seed N] [--hours H] [--sample-seconds S]\n";

// Writes to the error stream, so the reports on standard output stay unmixed, and returns the exit
// code for main to pass on.
int Usage(const std::string& problem) {
    std::cerr << "shroomguard_reliability: " << problem << "\n" << kUsage;
    return 2;
}

// Succeeds when the whole text is a number of type T, so "12x" and an empty text fail. value may
// already be changed on failure, so callers must stop there.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        // strtod needs a closing zero, which a string_view does not promise, hence the copy.
        const std::string copy(text);
        value = static_cast<T>(std::strtod(copy.c_str(), &end));
        // The comparison also turns away "nan", for which it is false.
        return !copy.empty() && *end == '\0' && value >= 0;
    } else {
        // from_chars skips no spaces, takes no plus sign and reports a number too large for T as
        // an error. For the unsigned seed it refuses a minus sign too.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

// --name VALUE or --name=VALUE; the last one wins.
struct Options {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string error;
};

// Turns "--seed 7 --steps=100" into the pairs --seed, 7 and --steps, 100. Names are not checked
// here but in main, as each run knows its own. Reading stops at the first error.
Options ReadOptions(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.rfind("--", 0) != 0) {
            options.error = "unexpected argument " + word;
            return options;
        }
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos) {
            options.pairs.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        } else if (i + 1 < words.size()) {
            // Takes the next word whatever it looks like, so "--seed --steps" gives --seed the
            // value "--steps", which ParseNumber then refuses.
            options.pairs.emplace_back(word, words[++i]);
        } else {
            options.error = word + " needs a value";
            return options;
        }
    }
    return options;
}

}  // namespace

// The first word names the run and the rest are its options. These are all read and checked before
// a game is started.
int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) return Usage("name a run: monkey or soak");
    const Options options = ReadOptions({words.begin() + 1, words.end()});
    if (!options.error.empty()) return Usage(options.error);

    if (words[0] == "monkey") {
        sg::reliability::MonkeyOptions monkey;
        for (const auto& [name, value] : options.pairs) {
            // An unknown name falls through to false and ends in the same message as a bad value.
            const bool ok = name == "--seed"         ? ParseNumber(value, monkey.seed)
                            : name == "--steps"      ? ParseNumber(value, monkey.steps)
                            : name == "--keep-going" ? ParseNumber(value, monkey.maxViolations)
                                                     : false;
            if (!ok) return Usage("wrong option " + name + " " + value);
        }
        const sg::reliability::MonkeyReport report = sg::reliability::RunMonkey(monkey);
        sg::reliability::PrintReport(report, std::cout);
        return report.Passed() ? 0 : 1;
    }
    if (words[0] == "soak") {
        sg::reliability::SoakOptions soak;
        // Starts from the default length in hours, so that without --hours the conversion back
        // below gives the default again.
        double hours = soak.gameSeconds / 3600.0;
        for (const auto& [name, value] : options.pairs) {
            const bool ok = name == "--seed"             ? ParseNumber(value, soak.seed)
                            : name == "--hours"          ? ParseNumber(value, hours) && hours > 0
                            : name == "--sample-seconds" ? ParseNumber(value, soak.sampleSeconds) && soak.sampleSeconds > 0
                                                         : false;
            if (!ok) return Usage("wrong option " + name + " " + value);
        }
        // For example, --hours 0.5 becomes 1800 seconds.
        soak.gameSeconds = hours * 3600.0;
        const sg::reliability::SoakReport report = sg::reliability::RunSoak(soak);
        sg::reliability::PrintReport(report, std::cout);
        return report.Passed() ? 0 : 1;
    }
    return Usage("unknown run " + words[0]);
}
