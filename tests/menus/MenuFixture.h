// SPDX-License-Identifier: MIT
// A small menu scene for the menu tests: the controller, its screens, the message box,
// the music and a level map of any size, wired the way the scene wires them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/CanvasUI.h"
#include "common/TestWorld.h"
#include "common/Widgets.h"
#include "menus/BtLevel.h"
#include "menus/BtPage.h"
#include "menus/GiftPanelCode.h"
#include "menus/MusicManager.h"
#include "platform/Audio.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace sg::test {

// Builds a menu in a TestWorld without the real scene: the constructor creates the objects, hands
// them to the controller's fields and fills its page and level lists, but starts nothing. A test
// can therefore change gameData or the screens first and then call StartUp. After that, Click and
// Frames move the scene on, and the const readers report what is shown or playing. The controller
// keeps some state in statics, so that state is reset both before the scene is built and when it
// goes away.
class MenuScene {
public:
    // Integer ticks for one frame at 60 frames per second; a remainder of the division is dropped.
    static constexpr std::int64_t kFrameTicks = kTicksPerSecond / 60;

    explicit MenuScene(int pages = 4, int levelsPerPage = 10) {
        // activeLevel is static and would otherwise carry over from an earlier test in the same
        // process.
        CanvasUI::ResetProcessState();
        SceneObject& controller = world_->CreateObject("CanvasUI");
        controller.Add<AudioSource>();
        ui = &controller.Add<CanvasUI>();

        ui->pnlMain = &world_->CreateObject("pnlMain");
        ui->pnlLevels = &world_->CreateObject("pnlLevels");
        ui->pnlShops = &world_->CreateObject("pnlShops");

        SceneObject& message = world_->CreateObject("pnlMessage");
        // The fade looks for its CanvasGroup on its own object, so both components belong on this
        // one.
        message.Add<CanvasGroup>();
        ui->pnlMessage = &message.Add<GiftPanelCode>();
        ui->lblMessage = &MakeText(*world_, "lblMessage", &message);
        ui->btYesMessage = &MakeCaptionedButton(*world_, "btYesMessage", &message);
        ui->btNoMessage = &MakeCaptionedButton(*world_, "btNoMessage", &message);
        ui->btYesOnlyMessage = &MakeCaptionedButton(*world_, "btYesOnlyMessage", &message);

        // These buttons have no parent, so they do not sit on the screens they belong to. That is
        // enough here because Click needs no position.
        for (Ref<Button>* button : {&ui->btBattle, &ui->btCampaing, &ui->btShops, &ui->btHomeShops, &ui->btHomeLevels,
                                    &ui->btHomeGame, &ui->btStar, &ui->btShare})
            *button = &MakeCaptionedButton(*world_, "button", nullptr);

        SceneObject& music = world_->CreateObject("MusicManager");
        music.Add<AudioSource>();  // an effect source here, so the test output records every start
        musicManager = &music.Add<MusicManager>();
        musicManager->clipMain1 = MakeClip("clipMain1");
        musicManager->clipShop1 = MakeClip("clipShop1");
        musicManager->clipBattle1 = MakeClip("clipBattle1");
        ui->musicManager = musicManager;

        spriteStar = MakeSprite("star");
        spriteBlack = MakeSprite("black");
        spritePage = MakeSprite("page");
        spritePageSelect = MakeSprite("pageSelect");
        for (int p = 0; p < pages; ++p) {
            SceneObject& object = world_->CreateObject("page" + std::to_string(p + 1), ui->pnlLevels.Get());
            // SelectedPages reads the page's sprite from this image, through the button on the
            // same object.
            object.Add<Image>();
            BtPage& page = object.Add<BtPage>();
            page.bt = &object.Add<Button>();
            page.sprite = spritePage;
            page.spriteSelect = spritePageSelect;
            // The place in the list is the page index that the controller and Page() use, so the
            // order of creation matters.
            ui->buttonPages.emplace_back(page);
        }
        for (int i = 0; i < levelsPerPage; ++i) {
            SceneObject& object = world_->CreateObject("level" + std::to_string(i + 1), ui->pnlLevels.Get());
            BtLevel& level = object.Add<BtLevel>();
            level.bt = &object.Add<Button>();
            level.txt = &MakeText(*world_, "txt", &object);
            level.imgLock = &MakeImage(*world_, "imgLock", object);
            level.imgStar1 = &MakeImage(*world_, "imgStar1", object);
            level.imgStar2 = &MakeImage(*world_, "imgStar2", object);
            level.imgStar3 = &MakeImage(*world_, "imgStar3", object);
            level.spriteStar = spriteStar;
            level.spriteBlack = spriteBlack;
            ui->buttonLevels.emplace_back(level);
        }
    }

    // Runs while world_ is still alive, since members are destroyed after this body.
    ~MenuScene() { CanvasUI::ResetProcessState(); }
    MenuScene(const MenuScene&) = delete;
    MenuScene& operator=(const MenuScene&) = delete;

    // The controller's start-up pass (and every other pending Start).
    void StartUp() { world_->RunEventFrame(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_.Frame(kFrameTicks);
    }
    // Raises the event directly inside an event frame, with no hit test, so a button that is
    // hidden or covered still reacts.
    void Click(const Ref<Button>& button) {
        world_->RunEventFrame([&] { button->onClick.Raise(); });
    }

    [[nodiscard]] static bool IsShown(const Ref<SceneObject>& object) { return object->IsActive(); }
    // Tells whether the object itself is switched on, not whether it can be seen: the level map
    // tests find stars shown while pnlLevels is closed.
    [[nodiscard]] static bool IsShown(const Component& component) { return component.GetObject().IsActive(); }
    [[nodiscard]] bool IsMessageShown() const { return ui->IsMessageShown(); }
    [[nodiscard]] float MessageAlpha() const { return ui->pnlMessage->Get<CanvasGroup>()->GetAlpha(); }
    // Gives an empty string both when the manager has no audio source yet and when nothing is
    // playing.
    [[nodiscard]] std::string PlayingMusic() const {
        const auto clip = musicManager->audioSource ? musicManager->audioSource->GetPlayingClip() : nullptr;
        return clip ? clip->name : "";
    }
    // at() throws on a position outside the page instead of reading past the list.
    [[nodiscard]] BtLevel& Level(int position) const { return *ui->buttonLevels.at(position); }
    [[nodiscard]] BtPage& Page(int position) const { return *ui->buttonPages.at(position); }
    // A slot counts only if it is active and shows the very sprite object in spriteStar; an active
    // slot with another sprite adds nothing.
    [[nodiscard]] int StarsShown(int position) const {
        const BtLevel& level = Level(position);
        int earned = 0;
        for (const Ref<Image>* star : {&level.imgStar1, &level.imgStar2, &level.imgStar3})
            if ((*star)->GetObject().IsActive() && (*star)->sprite == spriteStar) ++earned;
        return earned;
    }
    // Collects each marked page, so comparing the result with {2} also proves that no other page
    // is marked.
    [[nodiscard]] std::vector<int> SelectedPages() const {
        std::vector<int> selected;
        for (std::size_t p = 0; p < ui->buttonPages.size(); ++p)
            if (ui->buttonPages[p]->bt->Get<Image>()->sprite == spritePageSelect) selected.push_back(static_cast<int>(p));
        return selected;
    }

    TestWorld& world() { return world_; }

    CanvasUI* ui = nullptr;
    MusicManager* musicManager = nullptr;
    std::shared_ptr<const Sprite> spriteStar, spriteBlack, spritePage, spritePageSelect;

private:
    // Owns the objects that ui and musicManager point to, so those pointers must not outlive the
    // scene.
    TestWorld world_;
};

}  // namespace sg::test
