// SPDX-License-Identifier: MIT
// Writes replays for the command line's tests: a bot's battle as recorded
// (battle.sgr), the same with one tap moved and its checksum made right again
// (changed.sgr), and the same cut short (cut.sgr).
//   replay_fixture OUT_DIR
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/Sim.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplayStream.h"

namespace {

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: replay_fixture OUT_DIR\n";
        return 2;
    }
    const std::string folder = argv[1];
    sg::replay::ReplayRecorder recorder;
    const sg::SimRunResult run = sg::PlaySimRun(3, 2, &recorder);
    if (!run.error.empty() || !recorder.GetLastBattle()) {
        std::cerr << "replay_fixture: the bot's battle was not played: " << run.error << "\n";
        return 1;
    }
    const sg::replay::ReplayFile& battle = *recorder.GetLastBattle();
    const std::vector<std::uint8_t> bytes = sg::replay::EncodeReplay(battle);

    // The battle's tenth tap (its down and its up) in a corner, where nothing takes it.
    std::vector<sg::replay::Item> items = sg::replay::ReadStream(battle.stream).Value();
    std::uint64_t frame = 0;
    int pointerEvents = 0;
    for (sg::replay::Item& item : items) {
        if (std::holds_alternative<sg::replay::FrameItem>(item) || std::holds_alternative<sg::replay::EventFrameItem>(item))
            ++frame;
        auto* input = std::get_if<sg::replay::InputItem>(&item);
        auto* pointer = input ? std::get_if<sg::PointerEvent>(&input->input) : nullptr;
        if (!pointer || frame <= battle.battle.startFrame || ++pointerEvents < 19) continue;
        pointer->position = {5.0f, 5.0f};
        if (pointerEvents == 20) break;
    }
    sg::replay::StreamWriter writer;
    for (const sg::replay::Item& item : items) writer.Write(item);
    sg::replay::ReplayFile changed = battle;
    changed.stream = writer.Bytes();

    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    if (!Write(folder + "/battle.sgr", bytes) || !Write(folder + "/changed.sgr", sg::replay::EncodeReplay(changed)) ||
        !Write(folder + "/cut.sgr", cut)) {
        std::cerr << "replay_fixture: cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
