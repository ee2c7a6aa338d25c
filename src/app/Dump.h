// SPDX-License-Identifier: MIT
// The state that a script's `dump` prints, as one JSON object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sg {

class GameSession;
class RecordingApplication;
class RecordingAudioOutput;
class VirtualClock;

// What has been collected since the previous dump, and where to take it from.
struct DumpSources {
    GameSession& session;
    const VirtualClock& clock;
    RecordingAudioOutput& audio;
    RecordingApplication& application;
    std::function<std::vector<std::string>()> takeAdCalls;  // may be empty
    const char* adServices = nullptr;  // "scripted" or "ad-free"; none without ad services
};

nlohmann::ordered_json DumpState(DumpSources& sources);

// A 32-bit float as the shortest decimal that reads back as the same float.
nlohmann::ordered_json FloatJson(float value);

}  // namespace sg
