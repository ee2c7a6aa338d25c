// SPDX-License-Identifier: MIT
// Double speed keeps the balance of every rule: a level played at 2x ends in the state
// it ends in at 1x, in half the wall-clock time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"

namespace sg {
namespace {

// Level 1 won by the book: workers first, archers and warriors as the mushrooms come.
// The steps are even, so the same play at 2x takes half as many.
constexpr const char* kLevelOne = R"(start Campaing
click btIndianGirl
tapcell 3 0
tapcell 2 0
step 1500
tapmushroom
tapmushroom
click btIndianArcher
tapcell 3 1
tapcell 2 1
step 1500
tapmushroom
tapmushroom
tapcell 4 1
click btIndianGirl
tapcell 4 0
step 1500
tapmushroom
tapmushroom
click btIndianWarrior
tapcell 3 6
step 1500
tapmushroom
tapmushroom
tapmushroom
click btIndianWarrior
tapcell 2 6
tapcell 4 6
step 1500
tapmushroom
tapmushroom
tapmushroom
step 4000
dump
)";

// The same script with F pressed at the start and every step count halved.
std::string AtDoubleSpeed(const std::string& script) {
    std::string doubled = std::regex_replace(script, std::regex("start Campaing\n"), "start Campaing\nkey F\n");
    std::string out;
    std::istringstream lines(doubled);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("step ", 0) == 0) line = "step " + std::to_string(std::stoi(line.substr(5)) / 2);
        out += line + "\n";
    }
    return out;
}

nlohmann::json RunToLastDump(const std::string& script) {
    std::istringstream input(script);
    const ScriptParseResult parsed = ParseScript(input);
    EXPECT_FALSE(parsed.error) << *parsed.error;
    std::ostringstream out, err;
    ScriptRunner runner(ScriptOptions{}, out, err);
    EXPECT_EQ(runner.Run(parsed.commands), 0) << err.str();
    std::istringstream lines(out.str());
    std::string last;
    for (std::string line; std::getline(lines, line);) last = line;
    return nlohmann::json::parse(last);
}

TEST(DoubleSpeed, ALevelEndsAsAtNormalSpeedInHalfTheWallTime) {
    nlohmann::json normal = RunToLastDump(kLevelOne);
    nlohmann::json doubled = RunToLastDump(AtDoubleSpeed(kLevelOne));
    ASSERT_TRUE(normal["isWin"].get<bool>());
    EXPECT_DOUBLE_EQ(doubled["wallTime"].get<double>(), normal["wallTime"].get<double>() / 2.0);
    EXPECT_EQ(doubled["speed"], 2);
    // A won battle has stopped time; only the speed it was won at tells them apart.
    for (nlohmann::json* dump : {&normal, &doubled})
        for (const char* key : {"wallTime", "speed"}) dump->erase(key);
    EXPECT_EQ(doubled, normal);
}

}  // namespace
}  // namespace sg
