// SPDX-License-Identifier: MIT
// The controller's save files: loaded once at start-up, written at every change, and
// any trouble with them told on screen. Without a file system (a test world) nothing
// is read or written.
#include "battle/CanvasUI.h"
#include "persistence/SaveFiles.h"
#include "persistence/SaveNotice.h"
#include "platform/FileSystem.h"
#include "platform/World.h"

namespace sg {

SaveFiles* CanvasUI::GetSaveFiles() {
    if (!saveFiles_) {
        World& world = GetWorld();
        FileSystem* files = world.GetFiles();
        if (!files) return nullptr;
        saveFiles_ = std::make_shared<SaveFiles>(*files, world.GetDataFolder(), world.GetLog());
        saveFiles_->RemoveLeftovers();
    }
    return saveFiles_.get();
}

void CanvasUI::TellSaveTrouble() {
    while (std::optional<std::string> notice = saveFiles_->TakeNotice())
        if (saveNotice) saveNotice->Show(*notice);
}

void CanvasUI::Load() {
    SaveFiles* saves = GetSaveFiles();
    if (!saves) return;
    if (auto record = saves->LoadGameData()) gameData = std::move(*record);
    // No arithmetic on a level may overflow, whatever the file said.
    SaveFiles::BoundProgress(gameData, static_cast<std::int32_t>(buttonPages.size() * buttonLevels.size()));
    TellSaveTrouble();
}

void CanvasUI::LoadAds() {
    SaveFiles* saves = GetSaveFiles();
    if (!saves) return;
    if (auto record = saves->LoadAdsData()) adsData = std::move(*record);
    TellSaveTrouble();
}

void CanvasUI::Save(GameData& record) {
    if (SaveFiles* saves = GetSaveFiles()) {
        saves->SaveGameData(record);
        TellSaveTrouble();
    }
}

void CanvasUI::SaveAds(AdsData& record) {
    if (SaveFiles* saves = GetSaveFiles()) {
        saves->SaveAdsData(record);
        TellSaveTrouble();
    }
}

}  // namespace sg
