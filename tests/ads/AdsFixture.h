// SPDX-License-Identifier: MIT
// A world with the scripted ad services and the advertising adapter in it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdsScript.h"
#include "common/TestWorld.h"
#include "common/Widgets.h"
#include "platform/ads/ScriptedAds.h"

namespace sg::test {

class AdsFixture {
public:
    ScriptedAds ads;  // outlives the world that uses it
    TestWorld world;
    AdsScript* adapter = nullptr;
    int rewards = 0;

    // Starts the adapter at once, as the start-up pass would.
    explicit AdsFixture(std::string gameId = "1234567") {
        world->SetAds(&ads);
        adapter = &MakeAdapter(*world, std::move(gameId), rewards);
        world->RunEventFrame();
    }

    // A script line after "ad"; fails the test when the services refuse it.
    void Ad(const std::string& text) {
        std::string error;
        world->RunEventFrame([&] { ASSERT_TRUE(ads.Apply(text, error)) << text << ": " << error; });
    }

    [[nodiscard]] std::vector<std::string> Calls() { return ads.TakeCalls(); }
    // Drops the calls and log lines so far.
    void Forget() {
        ads.TakeCalls();
        world->GetLog().TakeEntries();
    }
    [[nodiscard]] bool Called(const std::string& call) {
        const std::vector<std::string> calls = ads.TakeCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // The log lines since the last look.
    [[nodiscard]] std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const LogEntry& entry : world->GetLog().TakeEntries())
            lines.push_back((entry.level == LogLevel::Warning ? "warning: " : "") + entry.text);
        return lines;
    }
};

}  // namespace sg::test
