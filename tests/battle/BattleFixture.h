// SPDX-License-Identifier: MIT
// A small battle scene built by hand: the controller, five rows of cells, markers,
// the shop strip, the battle screen's labels and bars, and the unit templates.
//
// Geometry follows the game's field: rows at x = 2, 4, ..., 10, nine cells per row
// at z = 189, 191, ..., 205 (column 0 nearest the spawn side), markers at z = 175.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/ButtonS.h"
#include "battle/CanvasUI.h"
#include "battle/CountTextS.h"
#include "battle/CubeS.h"
#include "battle/CubeSCreateWarrior.h"
#include "battle/SimpleBarWave.h"
#include "battle/UnitCatalogue.h"
#include "cannons/Cannon.h"
#include "cannons/CannonGun.h"
#include "common/TestWorld.h"
#include "common/Widgets.h"
#include "menus/BtLevel.h"
#include "menus/BtPage.h"
#include "menus/GiftPanelCode.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/UI.h"
#include "units/EnemyS.h"
#include "units/EnergyBar.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg::test {

// Builds a complete battle scene in code, so a test can drive the controller without any scene
// data. The constructor makes the camera, the controller and an inactive holder for templates,
// then the Build steps fill in the controller's references, and a closing event frame starts
// everything. Tests act through helpers that wrap a tap, a click or a battle start in an event
// frame, and let time pass with Steps. Units are made by copying a template and listing the copy
// with the controller. CanvasUI keeps state for the whole process, so a fixture resets it first
// unless its options say otherwise.
inline constexpr int kRows = 5;
inline constexpr int kCellsPerRow = 9;
inline constexpr float kMarkerZ = 175.0f;

// Rows count from 1 and columns from 0. Row 3, column 4 is the middle of the field: x = 2 * 3 = 6
// and z = 189 + 2 * 4 = 197.
[[nodiscard]] inline float RowX(int row) { return 2.0f * static_cast<float>(row); }  // row 1..5
[[nodiscard]] inline float CellZ(int column) { return 189.0f + 2.0f * static_cast<float>(column); }

// The raw pointers in here own nothing. The objects live in world, so no pointer or reference
// taken from the fixture may be used after it is gone.
class BattleFixture {
public:
    TestWorld world;
    CanvasUI* ui = nullptr;
    Camera* camera = nullptr;
    SceneObject* templates = nullptr;  // inactive holder
    std::shared_ptr<AudioClip> clipIncorrect = MakeClip("clipIncorrect");
    std::shared_ptr<AudioClip> clipDead = MakeClip("clipDead");

    // Slot 0 stays empty here and null in markers, so that row numbers serve as indexes unchanged.
    // Reading cells[0][0] would go past the end of an empty vector.
    std::array<std::vector<CubeS*>, kRows + 1> cells{};           // by row 1..5, then column
    std::array<CubeSCreateWarrior*, kRows + 1> markers{};         // by row 1..5
    // Counted from 0, unlike the two arrays above: the cannon of row 3 is entry 2.
    std::array<Cannon*, kRows> cannonTemplates{};
    EnergyBar* barTemplate = nullptr;

    struct Options {
        bool resetProcess = true;  // false: a new scene in the same process
        // Pages times levels per page is the size of the map. The defaults give 40 levels, with
        // indexes 0 to 39.
        int pages = 4;
        int levelsPerPage = 10;
    };

    // Builds the scene and runs the start-up pass at wall time 0, as a fresh process.
    BattleFixture() : BattleFixture(Options{}) {}
    explicit BattleFixture(Options options) {
        const bool resetProcess = options.resetProcess;
        const int pages = options.pages;
        const int levelsPerPage = options.levelsPerPage;
        // Has to come before the start-up pass at the end: the first start-up of a process derives
        // the level, and later ones keep the level they find.
        if (resetProcess) CanvasUI::ResetProcessState();
        World& w = *world;

        SceneObject& cameraObject = w.CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({6.0f, 14.0f, 184.0f});
        // Aims at the centre of the field, the middle cell of row 3. TapWorld projects through
        // this view, so moving the camera changes which pixel stands for a cell.
        cameraObject.GetTransform().LookAt({6.0f, 0.0f, 197.0f});
        camera = &cameraObject.Add<Camera>();

        SceneObject& controller = w.CreateObject("CanvasUI");
        controller.Add<AudioSource>();
        // Made ahead of the Build steps because each of them writes into ui.
        ui = &controller.Add<CanvasUI>();
        ui->clipIncorrect = clipIncorrect;

        templates = &w.CreateObject("Templates");
        // Defender and creature templates are not switched off one by one. Being children of this
        // holder is what keeps them out of the battle.
        templates->SetActive(false);

        // Goes first because the shop strip and the level map hang their buttons on panels made
        // here.
        BuildScreens();
        BuildField();
        BuildShop();
        BuildTemplates();
        BuildCannons();
        BuildLevelMap(pages, levelsPerPage);

        // Comes last, so that the controller starts with its references already filled in.
        w.RunEventFrame();
    }

    // --- Driving ---
    void Steps(int n) { world.Steps(n); }
    // A tap on the field, through the controller's pointer-up, in a zero-length frame.
    void TapScreen(Vector2 point) {
        world->RunEventFrame([&] { ui->OnPointerUp(point); });
    }
    void TapWorld(Vector3 point) {
        // The depth is dropped: the controller receives only a pixel and has to find the object
        // under it by itself.
        const Vector3 screen = camera->WorldToScreen(point);
        TapScreen({screen.x, screen.y});
    }
    // Row must be 1 to 5 and column 0 to 8; neither is checked.
    void TapCell(int row, int column) { TapWorld(cells[row][column]->GetTransform().GetPosition()); }
    void StartCampaign(int level) {
        // StartBattle is told only the kind of war, so the level has to be in place before the
        // call.
        CanvasUI::activeLevel = level;
        world->RunEventFrame([&] { ui->StartBattle(EWarType::Campaing); });
    }
    void StartOpenBattle() {
        world->RunEventFrame([&] { ui->StartBattle(EWarType::Battle); });
    }
    void Click(const Ref<Button>& button) {
        // Raises the event itself, with no pointer position involved, so where the button sits on
        // the screen plays no part.
        world->RunEventFrame([&] { button->onClick.Raise(); });
    }
    // Unlocks every shop button, as if the level offered them all.
    void UnlockAll() {
        for (const Ref<ButtonS>& button : ui->buttons) button->imgLock->GetObject().SetActive(false);
    }

    // --- Units made by hand (they start at the next step or event frame) ---
    EnemyS& SpawnEnemy(const Ref<EnemyS>& from, float x, float z) { return CopyInto(ui->enemies, *from, x, z); }
    EnemyS& SpawnEnemy(float x, float z) { return SpawnEnemy(ui->creatureSlug, x, z); }
    Warrior& PlaceWarrior(const Ref<Warrior>& from, float x, float z) { return CopyInto(ui->warriors, *from, x, z); }
    Warrior& PlaceWarrior(float x, float z) { return PlaceWarrior(ui->fence, x, z); }

    // --- Reading ---
    [[nodiscard]] bool IsLocked(std::size_t button) const { return ui->buttons[button]->IsLocked(); }
    [[nodiscard]] bool IsChecked(const ButtonS& button) const { return button.imgChk->GetObject().IsActive(); }
    // Judges the whole row by its column 0 cell. A row shown only in part would give the answer of
    // that one cell.
    [[nodiscard]] bool IsRowShown(int row) const { return cells[row][0]->GetObject().IsActive(); }
    // Hands out the live list, which goes on growing. To check what one action adds, save the size
    // beforehand, not the reference.
    [[nodiscard]] const std::vector<std::string>& Sounds() { return world.audio().startedEffects; }
    // Only for buttons of the shop strip: BuildShop gives those their ButtonS, and the result is
    // dereferenced unchecked.
    [[nodiscard]] ButtonS& Decoration(const Ref<Button>& button) const { return *button->Get<ButtonS>(); }

private:
    SceneObject* canvasRoot_ = nullptr;

    // A copy of a unit template on the ground at (x, z), listed as the controller lists it.
    template <class Unit>
    Unit& CopyInto(UnitList<Unit>& list, const Unit& original, float x, float z) {
        // The copy starts only at the next step or event frame, so placing and listing it right
        // away means that no tick sees it at the template's position or missing from the
        // controller's list.
        Unit& copy = world->Copy(original);
        copy.GetTransform().SetPosition({x, 0.0f, z});
        list.emplace_back(copy);
        return copy;
    }


    void BuildScreens() {
        World& w = *world;
        canvasRoot_ = &w.CreateObject("Canvas");
        canvasRoot_->Add<Canvas>();
        SceneObject& pnlGame = w.CreateObject("pnlGame", canvasRoot_);
        ui->pnlGame = pnlGame;
        ui->pnlBase = w.CreateObject("pnlBase", &pnlGame);
        ui->pnlMain = w.CreateObject("pnlMain", canvasRoot_);
        // This panel, the shops and the message box are left switched on here. Hiding them is the
        // job of the controller's start-up, which the start-up test checks; only pnlLoading is
        // switched off by hand.
        ui->pnlLevels = w.CreateObject("pnlLevels", canvasRoot_);
        ui->pnlShops = w.CreateObject("pnlShops", canvasRoot_);
        SceneObject& message = w.CreateObject("pnlMessage", canvasRoot_);
        message.Add<CanvasGroup>();
        ui->pnlMessage = message.Add<GiftPanelCode>();
        ui->lblMessage = MakeText(*world, "lblMessage", &message);
        ui->pnlLoading = w.CreateObject("pnlLoading", canvasRoot_);
        ui->pnlLoading->SetActive(false);

        ui->lblMushroomCount = MakeText(*world, "lblMushroomCount", &pnlGame);
        SceneObject& added = w.CreateObject("lblMushAddCount", &pnlGame);
        added.SetActive(false);
        ui->lblMushAddCount = added.Add<Text>();
        added.Add<CountTextS>();

        SceneObject& bar = w.CreateObject("simpleBarWave", &pnlGame);
        SimpleBarWave& wave = bar.Add<SimpleBarWave>();
        wave.fillBar = bar.Add<FillBar>();
        wave.lblWave = MakeText(*world, "lblWave", &pnlGame);
        ui->simpleBarWave = wave;

        ui->btVideo = MakeButton(*world, "btVideo", &pnlGame, {1200.0f, 60.0f});
        ui->btHomeGame = MakeButton(*world, "btHomeGame", &pnlGame, {40.0f, 40.0f});
        // Hangs on pnlMain, which therefore has to be made earlier in this method. The &* turns
        // the Ref into the plain pointer that MakeButton takes.
        ui->btBattle = MakeButton(*world, "btBattle", &*ui->pnlMain, {640.0f, 300.0f});
        ui->btYesMessage = MakeButton(*world, "btYesMessage", &message, {560.0f, 420.0f});
        ui->btNoMessage = MakeButton(*world, "btNoMessage", &message, {720.0f, 420.0f});
        // Sits midway between the yes and no buttons: (560 + 720) / 2 = 640.
        ui->btYesOnlyMessage = MakeButton(*world, "btYesOnlyMessage", &message, {640.0f, 420.0f});
    }

    void BuildField() {
        World& w = *world;
        SceneObject& field = w.CreateObject("Field");
        // These are pointers to the controller's own row lists, counted from 0, while the fixture
        // counts rows from 1; hence the row - 1 below.
        const auto rows = ui->GetLaneRows();
        for (int row = 1; row <= kRows; ++row) {
            for (int column = 0; column < kCellsPerRow; ++column) {
                SceneObject& cell = w.CreateObject("cell" + std::to_string(row) + "_" + std::to_string(column), &field);
                cell.GetTransform().SetPosition({RowX(row), 0.0f, CellZ(column)});
                // Columns are added in rising order, so the index in the vector is the column
                // number that TapCell expects.
                cells[row].push_back(&cell.Add<CubeS>());
                // Boxes 1.8 wide on a grid of 2 leave gaps of 0.2, so neighbouring cells never
                // overlap under a tap.
                cell.Add<BoxCollider>().size = {1.8f, 0.2f, 1.8f};
                rows[row - 1]->emplace_back(cell);
            }
            SceneObject& marker = w.CreateObject("marker" + std::to_string(row), &field);
            marker.GetTransform().SetPosition({RowX(row), 0.0f, kMarkerZ});
            markers[row] = &marker.Add<CubeSCreateWarrior>();
            ui->cubeSCreateWarriors.emplace_back(*markers[row]);
            // Added after the nine cells, which makes the marker entry 9 of its row's list. Code
            // that walks the list meets it last.
            rows[row - 1]->emplace_back(marker);
        }
    }

    // The strip in the shop's order, as the scene makes it.
    void BuildShop() {
        SceneObject& pnlGame = *ui->pnlGame;
        float x = 100.0f;
        for (const DefenderEntry* entry : DefendersInShopOrder()) {
            Button& button = MakeButton(*world, std::string(entry->buttonName), &pnlGame, {x, 660.0f});
            // Buttons step 80 to the right from 100, so the third one sits at x = 260.
            x += 80.0f;
            ButtonS& decoration = button.GetObject().Add<ButtonS>();
            decoration.bt = button;
            decoration.img = MakeImage(*world, "img", button.GetObject(), true);
            // IsChecked reads the active state of this image's object, and UnlockAll switches off
            // the object of the lock image made next.
            decoration.imgChk = MakeImage(*world, "imgChk", button.GetObject(), false);
            decoration.imgLock = MakeImage(*world, "imgLock", button.GetObject(), true);
            decoration.txt = MakeText(*world, "txt", &button.GetObject());
            // The catalogue entry holds a pointer to a member. It is read first and then applied
            // to ui, so each entry fills its own field of the controller without a switch over the
            // kinds.
            ui->*entry->button = button;
            ui->buttons.emplace_back(decoration);
        }
    }

    Warrior& MakeDefender(const std::string& name, EWarriorType kind, bool animated) {
        SceneObject& object = world->CreateObject(name, templates);
        object.Add<AudioSource>();
        if (animated) AddStates(object.Add<Animator>(), {"idle", "fall", "deadback", "fallback"});
        Warrior& warrior = object.Add<Warrior>();
        warrior.warriorType = kind;
        warrior.canvasUI = *ui;
        // Units refer to the one shared bar template, so barTemplate must be set before this
        // method or MakeCreature runs; both dereference it.
        warrior.energyBar = *barTemplate;
        return warrior;
    }

    EnemyS& MakeCreature(const std::string& name) {
        SceneObject& object = world->CreateObject(name, templates);
        AddStates(object.Add<Animator>(), {"walk", "die", "Attack(2)", "Attack(3)"});
        EnemyS& enemy = object.Add<EnemyS>();
        enemy.canvasUI = *ui;
        enemy.energyBar = *barTemplate;
        // This name and deadAnim must match states in the list given to AddStates above.
        enemy.moveAnim = "walk";
        enemy.deadAnim = "die";
        enemy.energyHeight = 1.5f;
        enemy.energyLeft = -0.5f;
        return enemy;
    }

    void BuildTemplates() {
        World& w = *world;
        // Has to precede both loops, since each unit made there takes a reference to the bar.
        barTemplate = &MakeEnergyBarTemplate(w, templates);

        for (const DefenderEntry* entry : DefendersInShopOrder())
            ui->*entry->warriorTemplate = MakeDefender(std::string(entry->templateName), entry->kind, true);
        for (const CreatureEntry& entry : CreatureCatalogue())
            ui->*entry.creatureTemplate = MakeCreature(std::string(entry.templateName));

        // Needs the first loop to have filled indianGirl. The pickup is her child, and the two are
        // linked both ways: the mushroom knows its warrior and she knows her mushroom.
        SceneObject& pickup = w.CreateObject("mushroom", &ui->indianGirl->GetObject());
        pickup.SetActive(false);
        MushroomS& mushroom = pickup.Add<MushroomS>();
        pickup.Add<BoxCollider>().size = {0.8f, 0.8f, 0.8f};
        mushroom.warrior = *ui->indianGirl;
        ui->indianGirl->mushroomS = mushroom;

        // The barrel's template carries an animator too: the barrel must not take it.
        SceneObject& flame = w.CreateObject("flame", &ui->barrels->GetObject());
        flame.SetActive(false);
        ui->barrels->fireEffect = flame;
    }

    void BuildCannons() {
        World& w = *world;
        SceneObject& videoButton = w.CreateObject("btCannonVideo", templates);
        videoButton.Add<UIRect>();
        ui->btCannonVideoPrefab = videoButton.Add<Button>();
        for (int i = 0; i < kRows; ++i) {
            SceneObject& object = w.CreateObject("cannon" + std::to_string(i), templates);
            // Switched off on its own as well as through the holder. A battle is expected to show
            // its copies while these templates stay inactive.
            object.SetActive(false);
            // Stands 2.5 beyond the last column at z = 205. The i + 1 turns the index into a row
            // number, so cannon 2 is at x = 6, in row 3.
            object.GetTransform().SetPosition({RowX(i + 1), 0.0f, 207.5f});
            object.Add<AudioSource>();
            Cannon& cannon = object.Add<Cannon>();
            cannon.canvasUI = *ui;
            SceneObject& ball = w.CreateObject("ball", &object);
            ball.SetActive(false);
            cannon.cannonGun = ball.Add<CannonGun>();
            cannon.cannonGun->canvasUI = *ui;
            cannonTemplates[i] = &cannon;
            // Listed in row order, because a battle's cannon i is expected to carry index i.
            ui->cannonPrefabs.emplace_back(cannon);
        }
    }

    void BuildLevelMap(int pages, int levelsPerPage) {
        SceneObject& pnlLevels = *ui->pnlLevels;
        for (int i = 0; i < pages; ++i) {
            Button& button = MakeButton(*world, "page" + std::to_string(i + 1), &pnlLevels, {400.0f + 80.0f * i, 600.0f});
            BtPage& page = button.GetObject().Add<BtPage>();
            page.bt = button;
            ui->buttonPages.emplace_back(page);
        }
        // One page's worth of buttons stands for every page: the default map has 40 levels but
        // only ten level buttons.
        for (int i = 0; i < levelsPerPage; ++i) {
            Button& button = MakeButton(*world, "level" + std::to_string(i + 1), &pnlLevels, {200.0f + 90.0f * i, 300.0f});
            BtLevel& level = button.GetObject().Add<BtLevel>();
            level.bt = button;
            level.txt = MakeText(*world, "txt", &button.GetObject());
            level.imgLock = MakeImage(*world, "imgLock", button.GetObject(), false);
            level.imgStar1 = MakeImage(*world, "imgStar1", button.GetObject(), false);
            level.imgStar2 = MakeImage(*world, "imgStar2", button.GetObject(), false);
            level.imgStar3 = MakeImage(*world, "imgStar3", button.GetObject(), false);
            ui->buttonLevels.emplace_back(level);
        }
    }
};

}  // namespace sg::test
