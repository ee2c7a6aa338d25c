// The controller's save files: loaded once at start-up, written at every change.
// Without a file system (a test world) nothing is read or written.
#include "battle/CanvasUI.h"
#include "persistence/SaveFiles.h"
#include "platform/FileSystem.h"
#include "platform/World.h"

namespace sg {

namespace {

std::optional<SaveFiles> SaveFilesOf(World& world) {
    FileSystem* files = world.GetFiles();
    if (!files) return std::nullopt;
    return std::optional<SaveFiles>(std::in_place, *files, world.GetDataFolder(), world.GetLog());
}

}  // namespace

void CanvasUI::Load() {
    auto saves = SaveFilesOf(GetWorld());
    if (!saves) return;
    if (auto record = saves->LoadGameData()) gameData = std::move(*record);
}

void CanvasUI::LoadAds() {
    auto saves = SaveFilesOf(GetWorld());
    if (!saves) return;
    if (auto record = saves->LoadAdsData()) adsData = std::move(*record);
}

void CanvasUI::Save(GameData& record) {
    if (auto saves = SaveFilesOf(GetWorld())) saves->SaveGameData(record);
}

void CanvasUI::SaveAds(AdsData& record) {
    if (auto saves = SaveFilesOf(GetWorld())) saves->SaveAdsData(record);
}

}  // namespace sg
