// SPDX-License-Identifier: MIT
// The game controller: screens, templates, the units on the field, the progress and
// pacing records, and the state of the running battle.
//
// Its members are defined by concern across the subsystems' folders:
//   battle/CanvasUI.cpp            start-up, tick, starting, stopping, losing and winning,
//                                  the barrel's explosion effect
//   battle/CanvasUI_Waves.cpp      wave plan and spawning
//   battle/CanvasUI_Placement.cpp  shop strip, placement and mushrooms (the strip's
//                                  REMOVE tool is a component of its own, RemoveTool)
//   battle/CanvasUI_Queries.cpp    target queries and removal from the unit lists
//   menus/CanvasUI_LevelMap.cpp    the paged level map
//   menus/CanvasUI_Screens.cpp     screens, message box and menu buttons
//   persistence/CanvasUI_Save.cpp  the two save files
//   ads/CanvasUI_Ads.cpp           interstitial pacing, loading panel, the videos asked
//                                  for (mushrooms, a cannon's question) and their rewards
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleMade.h"
#include "battle/BattleTally.h"
#include "battle/GameEnums.h"
#include "battle/UnitList.h"
#include "persistence/AdsData.h"
#include "persistence/GameData.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace sg {

class AdsScript;
class BtLevel;
class BtPage;
class ButtonS;
class Cannon;
class CubeS;
class CubeSCreateWarrior;
class EnemyS;
class GiftPanelCode;
class MusicManager;
class MushroomS;
class RemoveTool;
class SaveFiles;
class SaveNotice;
class SimpleBarWave;
class Warrior;

class CanvasUI final : public Behaviour<CanvasUI> {
public:
    // Process-wide: survive a new scene in the same process (the script's `restart`
    // puts them back with ResetProcessState).
    static bool isFirst;        // cleared by the first start-up
    static int activeLevel;     // zero-based level the next campaign battle plays
    static void ResetProcessState();

private:
    friend class Behaviour<CanvasUI>;  // the base sees which hooks are filled
    void Start() override;      // start-up
    void FixedStep() override;  // the tick
    void FrameStep() override;  // the back key's quit, after the steps of the frame

public:
    // --- Scene-wired fields and state, in declaration order ---
    Ref<SceneObject> pnlBase;  // battle screen panel that holds the units' health bars
    Ref<Warrior> indianWarrior;
    Ref<Warrior> indianArcher;
    Ref<Warrior> indianGirl;  // the worker
    Ref<Warrior> indianKnife;
    Ref<Warrior> indianGirlTorch;
    Ref<Warrior> baddyRifle;
    Ref<Warrior> barrels;
    Ref<Warrior> fence;
    Ref<EnemyS> cockroach;
    Ref<EnemyS> insect;
    Ref<EnemyS> juggernaut;
    Ref<EnemyS> reptile;
    Ref<EnemyS> creatureSlug;
    Ref<Text> lblMushroomCount;
    Ref<Button> btIndianGirl;
    Ref<Button> btIndianWarrior;
    Ref<Button> btIndianArcher;
    Ref<Button> btIndianKnife;
    Ref<Button> btBaddyRifle;
    Ref<Button> btIndianGirlTorch;
    Ref<Button> btBarrel;
    Ref<Button> btFence;
    Ref<SceneObject> bigExplotion;
    std::vector<Ref<CubeSCreateWarrior>> cubeSCreateWarriors;
    std::vector<Ref<SceneObject>> allCubes1;
    std::vector<Ref<SceneObject>> allCubes2;
    std::vector<Ref<SceneObject>> allCubes3;
    std::vector<Ref<SceneObject>> allCubes4;
    std::vector<Ref<SceneObject>> allCubes5;
    Ref<AdsScript> adsScript;  // may be none
    Ref<SceneObject> pnlMain;
    Ref<SceneObject> pnlLevels;
    Ref<SceneObject> pnlShops;
    Ref<GiftPanelCode> pnlMessage;
    Ref<SceneObject> pnlGame;  // battle screen panel that holds the cannons' video buttons
    Ref<MusicManager> musicManager;
    Ref<Button> btBattle;
    Ref<Button> btCampaing;
    Ref<Button> btShops;
    Ref<Button> btHomeShops;
    Ref<Button> btHomeLevels;
    Ref<Button> btHomeGame;
    Ref<Button> btYesMessage;
    Ref<Button> btNoMessage;
    Ref<Button> btYesOnlyMessage;
    Ref<Button> btVideo;
    Ref<Button> btStar;
    Ref<Button> btShare;
    Ref<Text> lblMessage;
    Ref<Text> lblMushAddCount;  // the floating "+90"
    std::vector<Ref<BtLevel>> buttonLevels;
    std::vector<Ref<BtPage>> buttonPages;
    Ref<SimpleBarWave> simpleBarWave;
    std::vector<Ref<ButtonS>> buttons;  // shop decorations in the scene's order; locks go by index
    UnitList<EnemyS> enemies;    // every enemy of the battle, living or dying, in spawn order
    UnitList<Warrior> warriors;  // every living defender on the field
    Ref<Warrior> selectedWarrior;
    int countMushroom = 0;
    std::vector<Ref<ButtonS>> listButtonS;
    EWarType warType = EWarType::Pause;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> clipIncorrect;
    Ref<SceneObject> pnlLoading;
    float timeLoagding = 0.0f;  // seconds of fixed steps with the loading panel shown
    bool isLoading = false;     // this launch waits for its interstitial (behind the panel, if any)
    std::vector<Ref<Cannon>> cannonPrefabs;
    Ref<Button> btCannonVideoPrefab;
    EMessageType messageType = EMessageType::DOYOUEXIT;
    bool isVideoForGold = false;
    int wave = 0;  // carried with the class; nothing reads it
    std::vector<Ref<Cannon>> cannons;
    float waveCount = 0.0f;
    float waveCountMax = 0.0f;
    Ref<Cannon> cannon;  // the cannon whose video was asked for last
    bool isLost = false;
    bool isWin = false;
    double waitTime = 0.0;
    Timestamp dateTimeCreateWarrior;
    std::vector<Ref<EnemyS>> listEnemySForCreate;
    int levelTime = 10;
    int enemyCount = 0;
    GameData gameData;
    AdsData adsData;
    int currentPageIndex = 0;
    Ref<SaveNotice> saveNotice;  // tells the player when progress is not kept; may be none
    Ref<RemoveTool> removeTool;  // the strip's REMOVE; may be none

    // The two unit lists change only under their locks; readers walk them without.
    class ListLock {
    public:
        ListLock() = default;
        ListLock(const ListLock&) {}  // a copied controller gets locks of its own
        ListLock& operator=(const ListLock&) = delete;
        [[nodiscard]] std::unique_lock<std::mutex> Hold() { return std::unique_lock<std::mutex>(mutex_); }

    private:
        std::mutex mutex_;
    };
    ListLock enemiesLock;
    ListLock warriorsLock;

    // The not-allowed sound is played: a kind chosen or a placement tried too dear.
    Event<> onPurchaseRefused;
    // How the running battle has gone, for its result; begun by StartBattle.
    BattleTally battleTally;

    // --- Battle lifecycle ---
    void StartBattle(EWarType mode);
    void StopBattle();
    void LostWar();
    void RemoveEnemies();
    void RemoveWarriors();
    void LockAllButtonS();
    void UnlockShopButtons(int count);  // the first `count` of `buttons`

    // --- Lanes ---
    // The five rows allCubes1 .. allCubes5: each lane's cells and what is shown and
    // hidden with them, row 1 first.
    static constexpr int kLaneRowCount = 5;
    using LaneRow = std::vector<Ref<SceneObject>>;
    [[nodiscard]] std::array<LaneRow*, kLaneRowCount> GetLaneRows() noexcept {
        return {&allCubes1, &allCubes2, &allCubes3, &allCubes4, &allCubes5};
    }
    [[nodiscard]] std::array<const LaneRow*, kLaneRowCount> GetLaneRows() const noexcept {
        return {&allCubes1, &allCubes2, &allCubes3, &allCubes4, &allCubes5};
    }

    // --- Wave plan and spawning ---
    void CreateEnemy();
    void CreateEnemyListByActiveLevel();
    void SetVisibleCubes(const std::vector<Ref<SceneObject>>& list, bool isVisible);

    // --- Placement and mushrooms ---
    void OnPointerDown(Vector2 position);
    void OnDrag(Vector2 position);
    void OnPointerUp(Vector2 position);
    [[nodiscard]] int GetCost() const;
    void ClearBtCheck();
    void SetBtCheck(const Ref<Button>& button, bool isNotPlay);
    void AddMushroom(int count);
    void PlayIncorrect();  // the not-allowed sound

    // --- Target queries and removal ---
    [[nodiscard]] Ref<EnemyS> FindTargetEnemy(const SceneObject& currentObject, float targetDistance) const;
    [[nodiscard]] std::vector<Ref<EnemyS>> FindTargetEnemyList(const SceneObject& currentObject, float targetDistance) const;
    [[nodiscard]] Ref<Warrior> FindTargetWarrior(const EnemyS& currentEnemy, float targetDistance) const;
    [[nodiscard]] Ref<Warrior> FindTargetWarrior(const Warrior& currentWarrior, std::optional<EWarriorType> warriorType = std::nullopt) const;
    [[nodiscard]] Ref<Warrior> FindForwardBarrel(const Warrior& currentWarrior) const;
    void RemoveEnemy(const EnemyS& enemyS);
    void RemoveWarrior(const Warrior& warrior);

    // --- Fire ---
    void Explotion(const Warrior& currentWarrior);

    // --- Cannons ---
    void OnClickCannonGunVideo(Cannon& clicked);

    // --- Level map ---
    [[nodiscard]] int FindPageIndexByActiveLevel(int level) const;
    void SetPageButton(int pageIndex);
    void SetPageButtonLevel(int pageIndex);
    void Item_OnPageClick(BtPage* sender);
    void OnNextPageClick();
    void OnPreviousClick();
    void Item_OnLevelClick(BtLevel* sender);

    // --- Screens and message box ---
    void ClosePanels();
    void ShowMainPanel();
    void ShowShops();
    void ShowMessage(EMessageType kind);
    [[nodiscard]] bool IsMessageShown() const;
    [[nodiscard]] bool IsResultShown() const;  // the WIN or LOST box is open
    [[nodiscard]] std::optional<EMessageType> GetShownMessage() const;  // the kind while the box is shown
    void OnClickYes();
    void MoreGames();
    void OnClickNo();
    void OnClickShare();

    // --- Save files ---
    void Save(GameData& record);
    void Load();
    void SaveAds(AdsData& record);
    void LoadAds();
    SaveFiles* GetSaveFiles();  // this game's, made at the first use; none without a file system
    void TellSaveTrouble();     // what the save files have not told yet goes on screen

    // --- Advertising ---
    void ShowIntersitial(const std::string& key, int maxCount);
    int GetIntersitialCountByKey(const std::string& key);
    void AdsScript_OnRewardedVideo(Component* sender);
    void OnClickVideo();
    void StartLoadingPanel(int launches);
    void UpdateLoadingPanel();

private:
    void AttachButtonHandlers();
    void SelectWarrior(const Ref<Button>& button, const Ref<Warrior>& warriorTemplate);
    bool CheckVictory();  // true when the battle has just been won
    void PlaceOnCell(CubeS& cell);
    void CollectMushroom(MushroomS& mushroom, Vector2 screenPosition);
    void ShowMushroomCount();

    std::shared_ptr<SaveFiles> saveFiles_;
    BattleMade battleMade_;  // what the running battle has made, for StopBattle to remove
    bool quitAfterStep_ = false;  // the back key asked to leave the game
};

}  // namespace sg
