// SPDX-License-Identifier: MIT
// The controller's start-up, its fixed-step tick, and the life of a battle.
#include "battle/CanvasUI.h"

#include <functional>
#include <string>

#include "ads/AdPacing.h"
#include "ads/AdsScript.h"
#include "battle/ButtonS.h"
#include "battle/SimpleBarWave.h"
#include "battle/StarRule.h"
#include "battle/UnitCatalogue.h"
#include "cannons/Cannon.h"
#include "menus/BtLevel.h"
#include "menus/BtPage.h"
#include "menus/GiftPanelCode.h"
#include "menus/MusicManager.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg {

namespace {
constexpr int kCampaignMushrooms = 100;
constexpr int kOpenModeMushrooms = 2000;
constexpr int kOpenModeShopButtons = 3;  // the first of the strip: worker, warrior, archer
constexpr double kExplosionSeconds = 3.0;  // game time, whatever the effect still shows
}  // namespace

bool CanvasUI::isFirst = true;
int CanvasUI::activeLevel = 0;

void CanvasUI::ResetProcessState() {
    isFirst = true;
    activeLevel = 0;
}

// ---------------------------------------------------------------- start-up

void CanvasUI::Start() {
    audioSource = Get<AudioSource>();
    Load();
    LoadAds();
    if (isFirst) {
        isFirst = false;
        activeLevel = gameData.highestFinishedLevel + 1;
    }
    dateTimeCreateWarrior = GetWorld().GetPlayClock().Now();
    // Whatever is copied while a battle runs is that battle's, but for cannons: they stay
    // until the next battle re-makes them.
    GetWorld().onCopied.Subscribe([self = Ref<CanvasUI>(this)](SceneObject& copy) {
        if (self && self->warType != EWarType::Pause && !copy.Get<Cannon>()) self->battleMade_.Note(copy);
    });

    listButtonS.clear();
    for (const DefenderEntry& entry : DefenderCatalogue())
        if (const Ref<Button>& button = this->*entry.button) listButtonS.emplace_back(button->Get<ButtonS>());

    AttachButtonHandlers();
    ClosePanels();
    ShowMainPanel();

    for (const Ref<BtPage>& page : buttonPages)
        if (page) page->OnPageClick.Subscribe(this, &CanvasUI::Item_OnPageClick);
    for (const Ref<BtLevel>& level : buttonLevels)
        if (level) level->OnLevelClick.Subscribe(this, &CanvasUI::Item_OnLevelClick);
    currentPageIndex = FindPageIndexByActiveLevel(activeLevel);
    SetPageButton(currentPageIndex);

    if (!adsScript) return;
    adsScript->OnRewardedVideo.Subscribe(this, &CanvasUI::AdsScript_OnRewardedVideo);
    StartLoadingPanel(GetIntersitialCountByKey("first"));
}

void CanvasUI::AttachButtonHandlers() {
    auto onClick = [](const Ref<Button>& button, std::function<void()> handler) {
        if (button) button->onClick.Subscribe(std::move(handler));
    };
    for (const DefenderEntry& entry : DefenderCatalogue()) {
        onClick(this->*entry.button,
                [this, &entry] { SelectWarrior(this->*entry.button, this->*entry.warriorTemplate); });
    }

    onClick(btBattle, [this] { StartBattle(EWarType::Battle); });
    onClick(btCampaing, [this] {
        ClosePanels();
        if (pnlLevels) pnlLevels->SetActive(true);
    });
    onClick(btShops, [this] {
        ClosePanels();
        ShowShops();
        ShowIntersitial("shop", 3);
    });
    onClick(btHomeShops, [this] {
        ClosePanels();
        ShowMainPanel();
    });
    onClick(btHomeLevels, [this] {
        ClosePanels();
        ShowMainPanel();
    });
    onClick(btHomeGame, [this] { ShowMessage(EMessageType::DOYOUEXIT); });
    onClick(btYesMessage, [this] { OnClickYes(); });
    onClick(btYesOnlyMessage, [this] { OnClickYes(); });
    onClick(btNoMessage, [this] { OnClickNo(); });
    onClick(btVideo, [this] { OnClickVideo(); });
    onClick(btShare, [this] { OnClickShare(); });
    onClick(btStar, [this] { ShowMessage(EMessageType::RATEUS); });
}

// ---------------------------------------------------------------- tick

void CanvasUI::FixedStep() {
    UpdateLoadingPanel();
    if (warType != EWarType::Pause) CreateEnemy();
    if (GetWorld().GetInput().GetBackKeyDown()) {
        // The back key closes an open box without running its handlers, but a won or
        // lost battle's box only by its button: without it the battle would stand frozen
        // behind nothing. With no box open it leaves the game, once this step's units
        // have run: a breach in this very step shows its LOST box instead.
        if (!IsMessageShown())
            quitAfterStep_ = true;
        else if (!IsResultShown())
            pnlMessage->GetObject().SetActive(false);
    }
}

void CanvasUI::FrameStep() {
    if (!quitAfterStep_) return;
    quitAfterStep_ = false;
    if (!IsResultShown()) GetWorld().GetApplication().Quit();
}

// ---------------------------------------------------------------- battle

void CanvasUI::StartBattle(EWarType mode) {
    for (const Ref<Cannon>& old : cannons)
        if (old) old->Destroy();
    cannons.clear();
    for (std::size_t i = 0; i < cannonPrefabs.size(); ++i) {
        if (!cannonPrefabs[i]) continue;
        Cannon& copy = GetWorld().Copy(*cannonPrefabs[i]);
        copy.index = static_cast<int>(i);
        copy.GetObject().SetActive(true);
        cannons.emplace_back(copy);
    }

    World& world = GetWorld();
    world.GetTime().SetScale(1.0f);
    // A battle begins on a running play clock at its own pace, and its first wave comes
    // the plan's wait after this moment, not after the time spent in the menus.
    world.GetPlayClock().Reset();
    dateTimeCreateWarrior = world.GetPlayClock().Now();
    LockAllButtonS();

    if (mode == EWarType::Campaing) {
        if (simpleBarWave) simpleBarWave->SetVisibility(true);
        countMushroom = kCampaignMushrooms;
        CreateEnemyListByActiveLevel();
        if (simpleBarWave && simpleBarWave->fillBar) simpleBarWave->fillBar->SetValue(waveCount, waveCountMax);
    } else {
        for (const LaneRow* row : GetLaneRows()) SetVisibleCubes(*row, true);
        if (simpleBarWave) simpleBarWave->SetVisibility(false);
        countMushroom = kOpenModeMushrooms;
        UnlockShopButtons(kOpenModeShopButtons);
        listEnemySForCreate = {creatureSlug, insect, reptile};
        waitTime = 30.0;
        levelTime = 10;
        enemyCount = 3;
    }

    if (btVideo) btVideo->GetObject().SetActive(true);
    selectedWarrior = indianGirl;
    ClearBtCheck();
    SetBtCheck(btIndianGirl, true);
    ShowMushroomCount();
    isLost = false;
    isWin = false;
    warType = mode;
    battleTally.Begin(mode, activeLevel);
    ClosePanels();
    if (musicManager) musicManager->PlayBattle();
}

void CanvasUI::StopBattle() {
    warType = EWarType::Pause;
    // Double speed is the battle's own: the menus keep the pace they had before it.
    if (PlayClock& play = GetWorld().GetPlayClock(); play.GetRate() != 1) {
        if (GetWorld().GetTime().GetScale() > 0.0f) GetWorld().GetTime().SetScale(1.0f);
        play.SetRate(1);
    }
    RemoveEnemies();
    RemoveWarriors();
    battleMade_.DestroyAll(GetWorld());  // arrows, bodies, balls, blasts, flashes
    ClosePanels();
    ShowMainPanel();
}

void CanvasUI::RemoveEnemies() {
    auto lock = enemiesLock.Hold();
    // Energy first: any step that still runs for a unit before its object goes treats
    // it as dead.
    for (const Ref<EnemyS>& enemy : enemies) {
        if (!enemy) continue;
        enemy->energy = 0.0f;
        enemy->Destroy();
    }
    enemies.clear();
}

void CanvasUI::RemoveWarriors() {
    auto lock = warriorsLock.Hold();
    for (const Ref<Warrior>& warrior : warriors) {
        if (!warrior) continue;
        warrior->energy = 0.0f;
        warrior->Destroy();
    }
    warriors.clear();
}

void CanvasUI::LockAllButtonS() {
    for (const Ref<ButtonS>& button : buttons)
        if (button) button->SetLocked(true);
}

void CanvasUI::UnlockShopButtons(int count) {
    for (int i = 0; i < count && i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i]) buttons[i]->SetLocked(false);
}

void CanvasUI::LostWar() {
    if (isLost) return;
    isLost = true;
    ShowMessage(EMessageType::LOST);
    GetWorld().GetTime().SetScale(0.0f);
    ShowIntersitial("lost", 1);
}

bool CanvasUI::CheckVictory() {
    if (warType != EWarType::Campaing || waveCount < waveCountMax || !enemies.empty()) return false;

    isWin = true;
    ShowMessage(EMessageType::WIN);
    GetWorld().GetTime().SetScale(0.0f);

    const int stars = StarsForMushroomsLeft(countMushroom);
    if (LevelInfo* info = gameData.dicLevelInfo.Find(activeLevel))
        info->starCount = stars;
    else
        gameData.dicLevelInfo.Add(activeLevel, LevelInfo{stars});
    if (activeLevel >= gameData.highestFinishedLevel + 1) gameData.highestFinishedLevel += 1;
    Save(gameData);

    const int levelCount = static_cast<int>(buttonPages.size() * buttonLevels.size());
    activeLevel = activeLevel >= levelCount - 1 ? levelCount - 1 : activeLevel + 1;  // never past the last

    currentPageIndex = FindPageIndexByActiveLevel(activeLevel);
    SetPageButton(currentPageIndex);
    ShowIntersitial("win", 1);
    return true;
}

// The big explosion of a barrel.
void CanvasUI::Explotion(const Warrior& currentWarrior) {
    if (!bigExplotion) return;
    World& world = GetWorld();
    SceneObject& explosion = world.Copy(*bigExplotion);
    explosion.GetTransform().SetPosition(currentWarrior.GetTransform().GetPosition());
    explosion.SetActive(true);
    world.Destroy(explosion, kExplosionSeconds);
}

void CanvasUI::ShowMushroomCount() {
    if (lblMushroomCount) lblMushroomCount->text = std::to_string(countMushroom);
}

}  // namespace sg
