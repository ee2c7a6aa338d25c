// SPDX-License-Identifier: MIT
// The scene's menus: the main, levels and shop screens, the message box over every
// screen and the loading panel over everything of the game.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/CanvasUI.h"
#include "battle/UnitCatalogue.h"
#include "menus/BtLevel.h"
#include "menus/BtPage.h"
#include "menus/GiftPanelCode.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "scene/SceneBuild.h"
#include "scene/SceneGlyphs.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePalette.h"
#include "scene/SceneUi.h"
#include "scene/UnitLooks.h"
#include "scene/UnitTable.h"

namespace sg {

namespace {

// --- Level map ---
constexpr int kPages = layout::kLevelPages;
constexpr int kLevelsPerPage = layout::kLevelsPerPage;
// Ten levels in five columns make two rows, and BuildLevelsScreen has a y for just two. More
// levels on a page or fewer columns need another entry in its kRowY.
constexpr int kLevelColumns = 5;

// --- Layout (points, 1280 x 720) ---
constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 720.0f;
constexpr float kCentreX = kScreenWidth * 0.5f;
constexpr float kCentreY = kScreenHeight * 0.5f;

// --- Palette: the shared colours (ScenePalette.h), and the menus' own ---
using namespace palette;
constexpr Color kMenuBand{0.06f, 0.12f, 0.09f, 1.0f};
constexpr Color kOutline{0.10f, 0.07f, 0.04f, 1.0f};
constexpr Color kLevelOpen{0.93f, 0.84f, 0.62f, 1.0f};
// Partly transparent, so the number of a locked level still shows through.
constexpr Color kLockVeil{0.05f, 0.06f, 0.07f, 0.72f};
constexpr Color kLockIcon{0.62f, 0.64f, 0.68f, 1.0f};
constexpr Color kStarGold{1.0f, 0.80f, 0.16f, 1.0f};
constexpr Color kStarBlack{0.16f, 0.16f, 0.18f, 1.0f};
constexpr Color kPageIdle{0.30f, 0.38f, 0.46f, 1.0f};
constexpr Color kPageSelected{0.96f, 0.66f, 0.18f, 1.0f};
constexpr Color kMushroomCap{0.82f, 0.27f, 0.18f, 1.0f};

// A full-screen blocking panel: nothing under a shown screen takes the pointer.
SceneObject& MakeScreen(SceneObject& parent, std::string name, Color color) {
    return MakePanel(parent, std::move(name), {kCentreX, kCentreY}, {kScreenWidth, kScreenHeight}, color, true);
}

std::shared_ptr<const Sprite> Plate(std::string name, Color color) {
    return MakeSprite(std::move(name), SpriteShape::RoundedRectangle, color, kOutline);
}

// The cap takes the main colour; the grown strokes, which name no ink of their own, take the
// outline's colour as the sprite's detail.
std::shared_ptr<const Sprite> MushroomSprite() {
    return MakeGlyphSprite("mushroom", SpriteShape::Glyph, kMushroomCap, kOutline, glyphs::Mushroom());
}

// The button must have a caption, as the pointer is dereferenced without a check.
Text& Caption(Button& button) { return *button.GetCaption(); }

// The centre is in screen points, like those given to the Make functions, even when the element is
// a child of a button.
void MoveTo(Component& element, Vector2 centre) { element.GetTransform().SetPosition({centre.x, centre.y, 0.0f}); }

// A menu button with a second, smaller line under its caption that says what it leads to.
Button& MakeChoiceButton(SceneObject& parent, std::string name, float y, std::string caption, std::string hint) {
    // The button reaches 44 points up and down from y. The caption moves up by 14, and the hint's
    // box runs from y + 13 to y + 35, so both lines stay inside the plate.
    constexpr float kWidth = 400.0f, kHeight = 88.0f;
    Button& button = MakeButton(parent, std::move(name), {kCentreX, y}, {kWidth, kHeight}, Plate("choice", kPrimary),
                                std::move(caption), 34.0f, kDarkText);
    Text& label = Caption(button);
    label.bold = true;
    MoveTo(label, {kCentreX, y - 14.0f});
    // The name parameter has been moved from by now, so the hint builds its own name from that of
    // the finished button. As a child of the button it belongs to it like the caption.
    MakeText(button.GetObject(), button.GetObject().GetName() + "Hint", {kCentreX, y + 24.0f}, {kWidth - 20.0f, 22.0f},
             std::move(hint), 17.0f, kDarkText);
    return button;
}

// A small link button: an icon on the left, the caption beside it.
Button& MakeLinkButton(SceneObject& parent, std::string name, float x, float y, std::string caption,
                       std::shared_ptr<const Sprite> icon) {
    constexpr float kWidth = 210.0f, kHeight = 60.0f;
    // The name is copied here, not moved, because the icon below needs it again.
    Button& button =
        MakeButton(parent, name, {x, y}, {kWidth, kHeight}, Plate("link", kSecondary), std::move(caption), 22.0f, kWhite);
    Caption(button).bold = true;
    // The icon covers x - 90 to x - 50, so the caption shifts right to be centred in the room that
    // is left.
    MoveTo(Caption(button), {x + 22.0f, y});
    MakeImage(button.GetObject(), name + "Icon", {x - 70.0f, y}, {40.0f, 40.0f}, std::move(icon));
    return button;
}

// The levels and shop screens both use it, so the way back sits in the same top left corner on
// each.
Button& MakeHomeButton(SceneObject& parent, std::string name) {
    Button& button = MakeButton(parent, std::move(name), {110.0f, 52.0f}, {180.0f, 60.0f}, Plate("home", kSecondary),
                                "HOME", 24.0f, kWhite);
    Caption(button).bold = true;
    return button;
}

// The title is named after its screen, as in "pnlLevelsTitle". Its box is 1.3 times the letter
// size, so 48 points get a height of 62.4.
void MakeTitle(SceneObject& screen, std::string text, float y, float points) {
    MakeText(screen, screen.GetName() + "Title", {kCentreX, y}, {900.0f, points * 1.3f}, std::move(text), points, kCream)
        .bold = true;
}

// ---------------------------------------------------------------- main screen

void BuildMainScreen(SceneBuild& build) {
    CanvasUI& ui = build.canvasUI;
    SceneObject& screen = MakeScreen(build.ui, "pnlMain", kMenuBackground);
    ui.pnlMain = &screen;

    // The band runs from y 600 down to the screen's edge at 720, and the row of links at 648
    // stands on it. It is made first so that the links lie over it.
    MakeImage(screen, "ground", {kCentreX, 660.0f}, {kScreenWidth, 120.0f},
              MakeSprite("ground", SpriteShape::Rectangle, kMenuBand));
    // Both pictures share one sprite; they stand 390 points to either side of the centre.
    const auto mushroom = MushroomSprite();
    MakeImage(screen, "mushroomLeft", {250.0f, 112.0f}, {110.0f, 110.0f}, mushroom);
    MakeImage(screen, "mushroomRight", {1030.0f, 112.0f}, {110.0f, 110.0f}, mushroom);
    MakeTitle(screen, "SHROOMGUARD", 112.0f, 80.0f);
    MakeText(screen, "tagline", {kCentreX, 196.0f}, {1000.0f, 30.0f},
             "Grow mushrooms, hire defenders, and hold five lanes against the creatures.", 22.0f, kSoftText);

    // The three choices are 106 points apart: 88 for a button and 18 for the gap. The pointers
    // kept in CanvasUI are how other code reaches these buttons.
    ui.btCampaing = &MakeChoiceButton(screen, "btCampaing", 292.0f, "CAMPAIGN", "40 levels, up to three stars each");
    ui.btBattle = &MakeChoiceButton(screen, "btBattle", 398.0f, "ENDLESS", "Hold out against waves that never end");
    ui.btShops = &MakeChoiceButton(screen, "btShops", 504.0f, "SHOP", "Meet the defenders and the creatures");

    // The links are 210 points wide and 240 apart, which leaves 30 between them.
    constexpr float kLinksY = 648.0f;
    ui.btStar = &MakeLinkButton(screen, "btStar", kCentreX - 240.0f, kLinksY, "RATE",
                                MakeSprite("star", SpriteShape::Star, kStarGold, kOutline));
    ui.btShare = &MakeLinkButton(screen, "btShare", kCentreX, kLinksY, "SHARE",
                                 MakeSprite("share", SpriteShape::Share, kSecondary, kWhite));
    Button& moreGames = MakeLinkButton(screen, "btMoreGames", kCentreX + 240.0f, kLinksY, "MORE GAMES",
                                       MakeSprite("moreGames", SpriteShape::Play, kSecondary, kWhite));
    // The longest of the three captions gets smaller letters than the usual 22, to fit beside its
    // icon.
    Caption(moreGames).size = 19.0f;
    // The other main buttons are only stored in CanvasUI here, while this one is bound at once.
    // The handler is given the address of the CanvasUI, so that object must stay where it is for
    // as long as the button can be clicked.
    moreGames.onClick.Subscribe(&ui, &CanvasUI::MoreGames);
}

// ---------------------------------------------------------------- levels screen

BtLevel& MakeLevelButton(SceneObject& screen, int position, Vector2 centre, const std::shared_ptr<const Sprite>& star,
                         const std::shared_ptr<const Sprite>& black, const std::shared_ptr<const Sprite>& plate,
                         const std::shared_ptr<const Sprite>& veil, const std::shared_ptr<const Sprite>& lock) {
    constexpr float kSize = 156.0f;
    constexpr float kStarSize = 38.0f;
    constexpr float kStarPitch = 42.0f;
    // The position counts from 0 within the page, while names and captions count from 1: position
    // 0 becomes "level1" with the caption "1".
    const std::string name = "level" + std::to_string(position + 1);
    Button& button = MakeButton(screen, name, centre, {kSize, kSize}, plate, std::to_string(position + 1), 56.0f, kDarkText);
    SceneObject& object = button.GetObject();
    BtLevel& level = object.Add<BtLevel>();
    level.bt = &button;
    level.txt = &Caption(button);
    level.txt->bold = true;
    // The number moves up by 20 points to make room for the row of stars below it.
    MoveTo(*level.txt, {centre.x, centre.y - 20.0f});

    // The stars are three separate members; an array of pointers to them lets one loop fill them
    // from left to right.
    Ref<Image>* slots[] = {&level.imgStar1, &level.imgStar2, &level.imgStar3};
    for (int k = 0; k < 3; ++k) {
        // k - 1 runs over -1, 0 and 1, so the stars stand 42 points left of the centre, on it and
        // 42 right. At 38 points wide they keep gaps of 4.
        const Vector2 at{centre.x + kStarPitch * static_cast<float>(k - 1), centre.y + 42.0f};
        *slots[k] = &MakeImage(object, "imgStar" + std::to_string(k + 1), at, {kStarSize, kStarSize}, black);
    }
    // The level holds both star sprites, while its three pictures start with the black one.
    level.spriteStar = star;
    level.spriteBlack = black;

    // Last, so the veil lies over the number; the lock sits where the stars would be.
    Image& lockVeil = MakeImage(object, "imgLock", centre, {kSize - 6.0f, kSize - 6.0f}, veil);
    // The icon is a child of the veil, so imgLock need only refer to the veil to control both.
    MakeImage(lockVeil.GetObject(), "lockIcon", {centre.x, centre.y + 40.0f}, {54.0f, 54.0f}, lock);
    level.imgLock = &lockVeil;
    return level;
}

void BuildLevelsScreen(SceneBuild& build) {
    CanvasUI& ui = build.canvasUI;
    SceneObject& screen = MakeScreen(build.ui, "pnlLevels", kMenuBackground);
    ui.pnlLevels = &screen;

    MakeTitle(screen, "CAMPAIGN", 52.0f, 48.0f);
    MakeText(screen, "levelsHint", {kCentreX, 104.0f}, {1000.0f, 26.0f},
             "Win a level to open the next. The more mushrooms you keep, the more stars you earn.", 20.0f, kSoftText);
    ui.btHomeLevels = &MakeHomeButton(screen, "btHomeLevels");

    // The sprites are made once, before the loop, and shared by all the level buttons.
    const auto star = MakeSprite("spriteStar", SpriteShape::Star, kStarGold, kOutline);
    const auto black = MakeSprite("spriteBlack", SpriteShape::Star, kStarBlack, {0.05f, 0.05f, 0.05f, 1.0f});
    const auto plate = Plate("level", kLevelOpen);
    const auto veil = MakeSprite("lockVeil", SpriteShape::RoundedRectangle, kLockVeil, {0.0f, 0.0f, 0.0f, 0.0f});
    const auto lock = MakeSprite("lock", SpriteShape::Lock, kLockIcon, kOutline);
    // Buttons of 156 points at a pitch of 186 leave gaps of 30; the two rows are 186 apart as
    // well.
    constexpr float kPitchX = 186.0f;
    constexpr float kRowY[] = {262.0f, 448.0f};
    // Only one page of buttons is built, though the campaign has four pages. They are added in
    // reading order, so a button's place in buttonLevels follows its position on the page.
    for (int i = 0; i < kLevelsPerPage; ++i) {
        const int column = i % kLevelColumns;
        // The integer division 5 / 2 gives 2, so the columns run from -2 to 2 round the centre;
        // this centres the row only for an odd number of columns. For i = 7 the column is 2 and
        // the row 1, which gives the point (640, 448).
        const Vector2 centre{kCentreX + kPitchX * static_cast<float>(column - kLevelColumns / 2), kRowY[i / kLevelColumns]};
        ui.buttonLevels.emplace_back(MakeLevelButton(screen, i, centre, star, black, plate, veil, lock));
    }

    // The arrows sit at y 355, halfway between the two rows of levels. Apart from the name, the
    // two sprites differ only in their last argument, 1 here and 0 for the next page.
    Button& previous = MakeButton(screen, "btPreviousPage", {96.0f, 355.0f}, {96.0f, 140.0f},
                                  MakeSprite("previous", SpriteShape::Arrow, kSecondary, kWhite, 1), "");
    Button& next = MakeButton(screen, "btNextPage", {kScreenWidth - 96.0f, 355.0f}, {96.0f, 140.0f},
                              MakeSprite("next", SpriteShape::Arrow, kSecondary, kWhite, 0), "");
    previous.onClick.Subscribe(&ui, &CanvasUI::OnPreviousClick);
    next.onClick.Subscribe(&ui, &CanvasUI::OnNextPageClick);

    // Every page button starts with the idle plate; the loop marks none as selected but gives each
    // BtPage both plates.
    const auto pageSprite = Plate("page", kPageIdle);
    const auto pageSelect = Plate("pageSelect", kPageSelected);
    constexpr float kPagePitch = 100.0f;
    constexpr float kPagesY = 620.0f;
    // The label's centre lies at x 370 and its box ends at 430, short of the first page button,
    // which begins at 450.
    MakeText(screen, "pagesLabel", {kCentreX - 2.5f * kPagePitch - 20.0f, kPagesY}, {120.0f, 30.0f}, "PAGE", 22.0f,
             kSoftText);
    for (int p = 0; p < kPages; ++p) {
        // The half is taken in float, so an even number of pages is centred too: four pages stand
        // at x 490, 590, 690 and 790.
        const float x = kCentreX + kPagePitch * (static_cast<float>(p) - (kPages - 1) * 0.5f);
        Button& button = MakeButton(screen, "page" + std::to_string(p + 1), {x, kPagesY}, {80.0f, 64.0f}, pageSprite,
                                    std::to_string(p + 1), 28.0f, kDarkText);
        Caption(button).bold = true;
        BtPage& page = button.GetObject().Add<BtPage>();
        page.bt = &button;
        page.sprite = pageSprite;
        page.spriteSelect = pageSelect;
        ui.buttonPages.emplace_back(page);
    }
}

// ---------------------------------------------------------------- shop screen

std::string Number(float value) {
    // Rounds to a whole number, so 149.6 gives "150". Text longer than 15 characters would be cut,
    // not written past the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// What a creature's defence rates mean for the player: the blows it shrugs off and the
// ones that hurt it most. The knife thrower's blow meets the rate named after the torch
// girl and hers the one named after knives, so each rate is told by who meets it.
std::string GuardLine(const CreatureValues& values) {
    // Takes up to two of the highest rates that reach kTough, and up to two that share the lowest
    // rate. With axes 0.5, arrows 0.3, knives 0.2 and the rest 0, the line reads "Tough against
    // axes and arrows. Weak against fire and bullets."; knives reach the limit but both places are
    // taken.
    constexpr float kTough = 0.2f;  // a rate worth telling
    constexpr std::size_t kMostNamed = 2;
    std::vector<std::pair<float, const char*>> rates{
        {values.defenseRateForAx, "axes"},         {values.defenseRateForArrow, "arrows"},
        {values.defenseRateForGirlTorch, "knives"}, {values.defenseRateForKnife, "torches"},
        {values.defenseRateForRifle, "bullets"},   {values.defenseRateForFires, "fire"},
    };
    // The sort is stable, so equal rates keep the order of the list above and the same values give
    // the same sentence each time.
    std::stable_sort(rates.begin(), rates.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    auto join = [](const std::vector<const char*>& words) {
        std::string text;
        for (std::size_t i = 0; i < words.size(); ++i) text += (i == 0 ? "" : " and ") + std::string(words[i]);
        return text;
    };
    std::vector<const char*> tough, weak;
    // The rates come highest first, so the two places go to the strongest guards.
    for (const auto& [rate, blow] : rates)
        if (rate >= kTough && tough.size() < kMostNamed) tough.push_back(blow);
    const float lowest = rates.back().first;
    // Walks from the end, so of equal lowest rates the last in the list is named first. The exact
    // comparison of floats is sound here because lowest is a copy of one of these very values.
    // With six rates and two names at each end, no blow can appear on both sides.
    for (auto it = rates.rbegin(); it != rates.rend() && it->first == lowest && weak.size() < kMostNamed; ++it)
        weak.push_back(it->second);
    std::string line = tough.empty() ? "No real armour." : "Tough against " + join(tough) + ".";
    // When all six rates are equal nothing hurts more than the rest, so this sentence is left out;
    // a creature with only zeros gets just "No real armour."
    if (lowest < rates.front().first) line += " Weak against " + join(weak) + ".";
    return line;
}

void MakeDefenderCard(SceneObject& screen, const DefenderEntry& entry, Vector2 centre) {
    constexpr float kWidth = 300.0f, kHeight = 128.0f;
    // The entry's name goes into the id, so the parts of one card are named apart from those of
    // another.
    const std::string id = "almanac" + std::string(entry.name);
    SceneObject& card = MakeElement(screen, id, centre, {kWidth, kHeight});
    card.Add<Image>().sprite = Plate("card", kCard);
    MakeImage(card, id + "Picture", {centre.x - 100.0f, centre.y}, {84.0f, 84.0f}, MakeDefenderPicture(id, entry.kind));
    // The picture ends 58 points left of the centre and the text begins at 54 left. The text then
    // ends 142 to the right, 8 short of the card's edge, the same margin as the picture has on its
    // side.
    const float textX = centre.x + 44.0f;
    constexpr float kTextWidth = 196.0f;
    MakeText(card, id + "Name", {textX, centre.y - 42.0f}, {kTextWidth, 26.0f}, TitleOf(entry.noun), 21.0f, kCream,
             TextAlign::Left)
        .bold = true;
    // The energy comes from the values of the kind, the cost below from the catalogue entry.
    const DefenderValues& values = GetDefenderValues(entry.kind);
    MakeText(card, id + "Stats", {textX, centre.y - 16.0f}, {kTextWidth, 22.0f},
             "Cost " + std::to_string(entry.cost) + "   Energy " + Number(values.energy), 16.0f, kPrimary, TextAlign::Left);
    MakeText(card, id + "Does", {textX, centre.y + 28.0f}, {kTextWidth, 52.0f},
             std::string(GetDefenderLooks(entry.kind).almanacText), 15.0f, kSoftText, TextAlign::Left);
}

void MakeCreatureCard(SceneObject& screen, const CreatureEntry& entry, Vector2 centre) {
    // Everything is stacked on the centre line: the picture from 102 to 30 above the centre, then
    // the four texts, the last ending 100 below it. The card's edge is at 109, so another line
    // needs a taller card.
    constexpr float kWidth = 236.0f, kHeight = 218.0f;
    constexpr float kTextWidth = 220.0f;
    const std::string id = "almanac" + std::string(entry.templateName);
    SceneObject& card = MakeElement(screen, id, centre, {kWidth, kHeight});
    card.Add<Image>().sprite = Plate("card", kCard);
    MakeImage(card, id + "Picture", {centre.x, centre.y - 66.0f}, {72.0f, 72.0f}, MakeCreaturePicture(id, entry.kind));
    MakeText(card, id + "Name", {centre.x, centre.y - 14.0f}, {kTextWidth, 26.0f}, TitleOf(entry.noun), 20.0f, kCream)
        .bold = true;
    const CreatureValues& values = GetCreatureValues(entry.kind);
    MakeText(card, id + "Stats", {centre.x, centre.y + 12.0f}, {kTextWidth, 22.0f}, "Energy " + Number(values.energy),
             16.0f, kPrimary);
    MakeText(card, id + "Does", {centre.x, centre.y + 38.0f}, {kTextWidth, 22.0f},
             std::string(GetCreatureLooks(entry.kind).almanacText), 15.0f, kSoftText);
    // This box is twice as high as the one above it, since GuardLine can return two sentences.
    MakeText(card, id + "Guards", {centre.x, centre.y + 78.0f}, {kTextWidth, 44.0f}, GuardLine(values), 14.0f,
             kSoftText);
}

void BuildShopScreen(SceneBuild& build) {
    CanvasUI& ui = build.canvasUI;
    SceneObject& screen = MakeScreen(build.ui, "pnlShops", kMenuBackground);
    ui.pnlShops = &screen;

    MakeTitle(screen, "SHOP", 52.0f, 44.0f);
    ui.btHomeShops = &MakeHomeButton(screen, "btHomeShops");

    MakeText(screen, "defendersHeader", {kCentreX, 106.0f}, {1100.0f, 28.0f},
             "DEFENDERS: hired with mushrooms from the strip under the field", 20.0f, kCream);
    // Two rows of four cards fill the room above the creatures; more kinds need a new layout.
    constexpr std::size_t kDefenderColumns = 4;
    // Cards of 300 points at a pitch of 310 leave gaps of 10; the rows, 138 apart for cards 128
    // high, do the same.
    constexpr float kDefenderPitch = 310.0f;
    constexpr float kDefenderRowY[] = {190.0f, 328.0f};
    const std::span<const DefenderEntry* const> defenders = DefendersInShopOrder();
    // Four columns and two rows hold eight cards; a ninth would ask kDefenderRowY for a third row.
    // An assert is compiled out when NDEBUG is defined, so the layout has to be extended together
    // with the catalogue.
    assert(defenders.size() <= kDefenderColumns * std::size(kDefenderRowY) && "SceneMenus: no room for another card");
    for (std::size_t i = 0; i < defenders.size(); ++i) {
        // Taking off 1.5 centres four columns: i = 5 is column 1 of the second row, so its card
        // stands at x 485 and y 328.
        const float column = static_cast<float>(i % kDefenderColumns) - 1.5f;
        const float y = kDefenderRowY[i / kDefenderColumns];
        MakeDefenderCard(screen, *defenders[i], {kCentreX + kDefenderPitch * column, y});
    }

    MakeText(screen, "creaturesHeader", {kCentreX, 424.0f}, {1100.0f, 28.0f},
             "CREATURES: they come down the lanes from the right", 20.0f, kCream);
    constexpr float kCreaturePitch = 246.0f;
    const std::span<const CreatureEntry> creatures = CreatureCatalogue();
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        // Taking off 2 centres a row of five, from x 148 to 1132. Another number of creatures
        // needs another offset, and a sixth card at this pitch would run off the screen.
        const float column = static_cast<float>(i) - 2.0f;
        MakeCreatureCard(screen, creatures[i], {kCentreX + kCreaturePitch * column, 567.0f});
    }
}

// ---------------------------------------------------------------- message box

void BuildMessageBox(SceneBuild& build) {
    CanvasUI& ui = build.canvasUI;
    // A full-screen veil: while the box is open nothing under it takes the pointer.
    SceneObject& veil = MakeScreen(build.ui, "pnlMessage", kVeil);
    // The fade and the group it works on sit on the veil itself, so they cover the text and the
    // buttons made below as its children. CanvasUI keeps the fade component here, not the object
    // as it does for the screens.
    GiftPanelCode& fade = veil.Add<GiftPanelCode>();
    fade.canvasGroup = &veil.Add<CanvasGroup>();
    ui.pnlMessage = &fade;

    // A battle's result fills this card (SceneResult.cpp), behind the box's text and answers.
    MakePanel(veil, "pnlResult", {kCentreX, kCentreY}, {880.0f, 640.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, false).SetActive(false);

    // The box spans y 190 to 530; the text ends at 365 and the answers begin at 401.
    MakeImage(veil, "messageBox", {kCentreX, kCentreY}, {780.0f, 340.0f}, MakeSprite("messageBox",
              SpriteShape::RoundedRectangle, kMessageBox, kCream));
    // The text starts empty, as do the captions of the answers, so whoever opens the box has to
    // set them.
    Text& label = MakeText(veil, "lblMessage", {kCentreX, 300.0f}, {700.0f, 130.0f}, "", 30.0f, kCream);
    label.bold = true;
    ui.lblMessage = &label;

    constexpr float kButtonsY = 440.0f;
    const Vector2 size{230.0f, 78.0f};
    // The name serves both the object and its plate, so answers of different colours don't share a
    // sprite name.
    auto answer = [&](const char* name, float x, Color color, Color captionColor) {
        Button& button = MakeButton(veil, name, {x, kButtonsY}, size, Plate(name, color), "", 30.0f, captionColor);
        Caption(button).bold = true;
        return &button;
    };
    ui.btYesMessage = answer("btYesMessage", kCentreX - 140.0f, kPrimary, kDarkText);
    ui.btNoMessage = answer("btNoMessage", kCentreX + 140.0f, kSecondary, kWhite);
    // This answer stands between the other two and overlaps both, 525 to 755 against 385 to 615
    // and 665 to 895. It has to be shown instead of the pair, not with it.
    ui.btYesOnlyMessage = answer("btYesOnlyMessage", kCentreX, kPrimary, kDarkText);
    veil.SetActive(false);
}

// ---------------------------------------------------------------- loading panel

void BuildLoadingPanel(SceneBuild& build) {
    // The parent is build.overlays, not build.ui as for the other menus, which keeps the panel
    // apart from the order of the screens.
    SceneObject& panel = MakeScreen(build.overlays, "pnlLoading", kMenuBand);
    MakeImage(panel, "loadingMushroom", {kCentreX, 250.0f}, {130.0f, 130.0f},
              MushroomSprite());
    MakeText(panel, "loadingTitle", {kCentreX, 380.0f}, {900.0f, 80.0f}, "SHROOMGUARD", 64.0f, kCream).bold = true;
    MakeText(panel, "loadingText", {kCentreX, 460.0f}, {600.0f, 40.0f}, "LOADING...", 28.0f, kSoftText);
    panel.SetActive(false);
    build.canvasUI.pnlLoading = &panel;
}

}  // namespace

// Fills the menu members of build.canvasUI, so code that reads them has to run afterwards. The
// message box and the loading panel are switched off once built; the three screen builders don't
// switch theirs off, which leaves the choice of the first screen to other code.
void BuildMenus(SceneBuild& build) {
    BuildMainScreen(build);
    BuildLevelsScreen(build);
    BuildShopScreen(build);
    BuildMessageBox(build);  // after the screens, so it lies over each of them
    BuildLoadingPanel(build);
}

}  // namespace sg
