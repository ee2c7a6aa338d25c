// SPDX-License-Identifier: MIT
// libFuzzer target for the start-up: any bytes become the two save files of a data
// folder, the whole game starts on them, and the player opens the level map and pages
// through it. Whatever the files hold, the start must not crash or overflow, what it
// writes must read back, and the map must make sense: progress within the campaign,
// a page of it shown, the ten buttons labelled for that page and locked exactly
// past the next level to play.
//
// Input: one byte of flags (bit 0: there is a "gm.dat", bit 1: there is an "ads.dat"),
// two bytes (little-endian) of the length of "gm.dat", its bytes, then "ads.dat".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "battle/CanvasUI.h"
#include "menus/BtLevel.h"
#include "persistence/RecordReader.h"
#include "persistence/SaveFiles.h"
#include "platform/MemoryFileSystem.h"
#include "platform/PointerRouter.h"
#include "platform/World.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/RecordingAudioOutput.h"
#include "platform/headless/VirtualClock.h"

namespace {

constexpr const char* kFolder = "/data";
constexpr int kLevels = 40;
constexpr int kPages = 4;
constexpr int kLoadingPanelSteps = 520;  // the loading panel's 10 s of fixed steps, and a little

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// Pointer down and up at the centre of a shown button; false when it is not the top
// element there.
bool Click(sg::World& world, const char* name) {
    sg::SceneObject* button = world.FindObject(name);
    if (!button || !button->IsActiveInTree()) return false;
    const sg::Vector3 centre = button->GetTransform().GetPosition();
    if (world.GetPointerRouter().HitTest({centre.x, centre.y}) != button) return false;
    world.RunEventFrame([&] {
        world.QueuePointer({sg::PointerPhase::Down, {centre.x, centre.y}});
        world.QueuePointer({sg::PointerPhase::Up, {centre.x, centre.y}});
    });
    return true;
}

void CheckMap(const sg::CanvasUI& ui) {
    const int highest = ui.gameData.highestFinishedLevel;
    Check(highest >= -1 && highest <= kLevels - 1);
    Check(ui.currentPageIndex >= 0 && ui.currentPageIndex < kPages);
    Check(ui.buttonLevels.size() == static_cast<std::size_t>(kLevels / kPages));
    for (std::size_t i = 0; i < ui.buttonLevels.size(); ++i) {
        const sg::BtLevel& button = *ui.buttonLevels[i];
        const int number = ui.currentPageIndex * kLevels / kPages + static_cast<int>(i) + 1;
        Check(button.txt->text == std::to_string(number));
        const bool locked = button.IsLocked();
        Check(locked == (number - 1 > highest + 1));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::uint8_t flags = data[0];
    const std::size_t gameLength = std::min<std::size_t>(data[1] | (data[2] << 8), size - 3);
    const std::uint8_t* game = data + 3;
    const std::uint8_t* ads = game + gameLength;

    sg::MemoryFileSystem files;
    files.CreateFolder(kFolder);
    if (flags & 1) files.PutFile(std::string(kFolder) + "/gm.dat", {game, game + gameLength});
    if (flags & 2) files.PutFile(std::string(kFolder) + "/ads.dat", {ads, data + size});

    sg::VirtualClock clock;
    sg::RecordingAudioOutput audio;
    sg::RecordingApplication application;
    sg::ScriptedAds services;
    sg::CanvasUI::ResetProcessState();
    {
        sg::GameSession session(sg::WorldServices{clock, audio, application, sg::Log::Mode::Memory, 1, &files, kFolder});
        sg::World& world = session.GetWorld();
        world.SetAds(&services);
        session.Begin();
        sg::CanvasUI& ui = session.GetCanvasUI();
        Check(sg::CanvasUI::activeLevel >= 0 && sg::CanvasUI::activeLevel <= kLevels);
        CheckMap(ui);

        // The second launch shows the loading panel over the menus until it times out.
        if (!Click(world, "btCampaing")) {
            for (int step = 0; step < kLoadingPanelSteps; ++step) world.RunFrame(sg::Time::kStepTicks);
            Check(Click(world, "btCampaing"));
        }
        for (int page = 0; page < kPages; ++page) {
            CheckMap(ui);
            Check(Click(world, "btNextPage"));
        }
        CheckMap(ui);

        // What the start wrote (the launch count) reads back; what it could not read it
        // kept aside as it was.
        const std::string gamePath = std::string(kFolder) + "/" + sg::SaveFiles::kGameFileName;
        const std::string adsPath = std::string(kFolder) + "/" + sg::SaveFiles::kAdsFileName;
        if (const auto* bytes = files.FindFile(gamePath)) Check(bool(sg::save::ReadGameData(*bytes)));
        if (const auto* bytes = files.FindFile(adsPath)) Check(bool(sg::save::ReadAdsData(*bytes)));
        if (const auto* kept = files.FindFile(gamePath + sg::SaveFiles::kBadSuffix))
            Check(*kept == std::vector<std::uint8_t>(game, game + gameLength));
        world.ClearScene();
        world.SetAds(nullptr);
    }
    return 0;
}
