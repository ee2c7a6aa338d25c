// SPDX-License-Identifier: MIT
// The looks of the kinds. The main colours come from a colour-blind safe palette: under
// protanopia and deuteranopia every two kinds of one group still differ in lightness or
// in blue against yellow, so none is told apart by red against green alone.
#include "scene/UnitLooks.h"

#include <array>
#include <cctype>
#include <numbers>
#include <span>

#include "scene/SceneGlyphs.h"
#include "scene/SceneUi.h"

namespace sg {

namespace {

using glyphs::kThin;
constexpr float kPi = std::numbers::pi_v<float>;

constexpr Color kInk{0.16f, 0.11f, 0.07f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// --- The tools in the pictures ---
std::shared_ptr<const Glyph> WithAxe() {
    // Glyph coordinates run roughly from -1 to 1 with y pointing down, so negative y is up. The
    // tools lie mostly on the right half, beside the figure that Figure supplies. The blade's
    // corners are listed in order round its outline.
    return glyphs::Figure({glyphs::Line({0.2f, 0.6f}, {0.45f, -0.7f}, kThin),
                           glyphs::Fan({{0.4f, -0.75f}, {0.85f, -0.85f}, {0.85f, -0.3f}, {0.42f, -0.4f}})});
}
std::shared_ptr<const Glyph> WithBow() {
    // The arc opens 81 degrees to either side of the x axis, bulging right. Its ends lie near
    // heights -0.69 and 0.59, which the thinner string nearly matches; moving or resizing the arc
    // means moving the string too.
    return glyphs::Figure({glyphs::Arc({0.2f, -0.05f}, 0.65f, kThin, -kPi * 0.45f, kPi * 0.45f),
                           glyphs::Line({0.37f, -0.68f}, {0.37f, 0.58f}, kThin * 0.4f)});
}
std::shared_ptr<const Glyph> WithMushroom() {
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the ellipse, giving
    // a domed cap with a flat underside at -0.05. The stem starts at that height and is centred on
    // the cap: 0.42 plus half of 0.16 is 0.5.
    return glyphs::Figure({glyphs::Ellipse({0.5f, -0.05f}, {0.38f, 0.32f}, kPi, 2.0f * kPi),
                           glyphs::Rect({0.42f, -0.05f}, {0.16f, 0.35f})});
}
std::shared_ptr<const Glyph> WithBlade() {
    // The far corner at (0.8, -0.75) is the point of the blade; the other two form its short base
    // near the hand.
    return glyphs::Figure({glyphs::Triangle({0.25f, 0.1f}, {0.8f, -0.75f}, {0.45f, 0.2f})});
}
std::shared_ptr<const Glyph> WithRifle() {
    // Barrel and stock start from the same point, so they stay joined; the stock is told apart by
    // its greater thickness.
    return glyphs::Figure({glyphs::Line({-0.1f, 0.05f}, {0.9f, -0.35f}, kThin),
                           glyphs::Line({-0.1f, 0.05f}, {0.15f, 0.3f}, kThin * 1.6f)});
}
std::shared_ptr<const Glyph> WithTorch() {
    // The shaft ends inside the lower edge of the circle, and the triangle's base lies within the
    // circle, so shaft, glow and flame tip leave no gaps. The tip at -1.0 is at the top of the
    // drawing area.
    return glyphs::Figure({glyphs::Line({0.3f, 0.4f}, {0.5f, -0.35f}, kThin), glyphs::Circle({0.52f, -0.55f}, 0.22f),
                           glyphs::Triangle({0.36f, -0.6f}, {0.55f, -1.0f}, {0.68f, -0.6f})});
}
std::shared_ptr<const Glyph> WithBarrel() {
    // Corner first, then size: the barrel covers x from 0.15 to 0.85 and y from -0.3 to 0.8.
    return glyphs::Figure({glyphs::RoundedRect({0.15f, -0.3f}, {0.7f, 1.1f}, 0.25f)});
}
std::shared_ptr<const Glyph> WithFence() {
    // The rails reach 0.1 beyond the outer stakes on both sides, which keeps the outline from
    // reading as a ladder or a plain grid.
    return glyphs::Figure({glyphs::Line({0.2f, 0.9f}, {0.2f, -0.6f}, kThin),  // three stakes
                           glyphs::Line({0.5f, 0.9f}, {0.5f, -0.6f}, kThin),
                           glyphs::Line({0.8f, 0.9f}, {0.8f, -0.6f}, kThin),
                           glyphs::Line({0.1f, -0.2f}, {0.9f, -0.2f}, kThin * 0.8f),  // two rails
                           glyphs::Line({0.1f, 0.4f}, {0.9f, 0.4f}, kThin * 0.8f)});
}

// --- The creatures, side on and heading left as they come down the lanes ---
std::shared_ptr<const Glyph> Slug() {
    using namespace glyphs;
    // Each stalk ends inside its eye circle, and the head overlaps the front of the body, so the
    // parts merge into one outline. Shift a stalk's end and its eye together.
    return std::make_shared<const Glyph>(Glyph{{
        Ellipse({0.05f, 0.45f}, {0.9f, 0.32f}, 0.0f, 2.0f * kPi),  // the long soft body
        Circle({-0.6f, 0.2f}, 0.3f),                                // the head
        Line({-0.7f, 0.0f}, {-0.88f, -0.55f}, kThin),               // two eye stalks
        Line({-0.48f, -0.02f}, {-0.45f, -0.62f}, kThin),
        Circle({-0.88f, -0.6f}, 0.12f),
        Circle({-0.45f, -0.68f}, 0.12f),
    }});
}
std::shared_ptr<const Glyph> Insect() {
    using namespace glyphs;
    // Head, thorax and abdomen overlap slightly along the x axis: the head ends at -0.46 where the
    // thorax begins at -0.56. Narrowing one of them can split the insect apart.
    return std::make_shared<const Glyph>(Glyph{{
        Ellipse({0.2f, -0.45f}, {0.42f, 0.2f}, 0.0f, 2.0f * kPi),  // a wing, raised
        Circle({-0.68f, 0.0f}, 0.22f),                              // head, thorax, abdomen
        Circle({-0.3f, 0.05f}, 0.26f),
        Ellipse({0.42f, 0.1f}, {0.5f, 0.3f}, 0.0f, 2.0f * kPi),
        Line({-0.78f, -0.12f}, {-0.98f, -0.55f}, kThin * 0.7f),     // an antenna
        Line({-0.4f, 0.25f}, {-0.62f, 0.8f}, kThin * 0.8f),        // three legs
        Line({-0.28f, 0.28f}, {-0.2f, 0.82f}, kThin * 0.8f),
        Line({-0.15f, 0.25f}, {0.22f, 0.78f}, kThin * 0.8f),
    }});
}
std::shared_ptr<const Glyph> Cockroach() {
    using namespace glyphs;
    // Low and wide, with two antennae rising well above the shell. Those and the missing wing
    // separate it from Insect, which matters because a picture draws its glyph in a single colour.
    return std::make_shared<const Glyph>(Glyph{{
        Ellipse({0.1f, 0.22f}, {0.82f, 0.4f}, 0.0f, 2.0f * kPi),   // the flat shell
        Circle({-0.74f, 0.3f}, 0.2f),                               // the head
        Line({-0.85f, 0.18f}, {-1.0f, -0.62f}, kThin * 0.6f),      // long antennae
        Line({-0.72f, 0.12f}, {-0.45f, -0.78f}, kThin * 0.6f),
        Line({-0.4f, 0.5f}, {-0.68f, 0.9f}, kThin * 0.8f),         // three legs
        Line({0.05f, 0.55f}, {0.05f, 0.95f}, kThin * 0.8f),
        Line({0.45f, 0.5f}, {0.75f, 0.9f}, kThin * 0.8f),
    }});
}
std::shared_ptr<const Glyph> Juggernaut() {
    using namespace glyphs;
    // The legs start at 0.45 while the bulk reaches down to 0.5, so the overlap hides the joint.
    // The arm is twice the usual line width to suit the heavy body.
    return std::make_shared<const Glyph>(Glyph{{
        RoundedRect({-0.5f, -0.5f}, {1.05f, 1.0f}, 0.3f),            // the bulk
        Circle({-0.48f, -0.55f}, 0.24f),                              // a small head, hunched forward
        Triangle({-0.62f, -0.72f}, {-0.78f, -1.0f}, {-0.48f, -0.78f}),  // a horn
        Triangle({0.0f, -0.5f}, {0.15f, -0.85f}, {0.3f, -0.5f}),      // spikes on the back
        Triangle({0.3f, -0.45f}, {0.5f, -0.75f}, {0.55f, -0.35f}),
        Line({-0.45f, -0.2f}, {-0.8f, 0.45f}, kThin * 2.0f),          // a heavy arm
        Rect({-0.38f, 0.45f}, {0.32f, 0.5f}),                          // two thick legs
        Rect({0.12f, 0.45f}, {0.32f, 0.5f}),
    }});
}
std::shared_ptr<const Glyph> Reptile() {
    using namespace glyphs;
    // The tail begins at x 0.4, inside the body's right edge at 0.5, and the head overlaps the
    // body's left end. The tail's four corners follow its outline in order, as Fan gets them
    // elsewhere.
    return std::make_shared<const Glyph>(Glyph{{
        Ellipse({-0.05f, 0.2f}, {0.55f, 0.26f}, 0.0f, 2.0f * kPi),  // the body
        Ellipse({-0.72f, 0.05f}, {0.3f, 0.17f}, 0.0f, 2.0f * kPi),  // the long head
        Fan({{0.4f, 0.08f}, {1.0f, 0.45f}, {0.95f, 0.55f}, {0.4f, 0.38f}}),  // the tail
        Triangle({-0.35f, -0.02f}, {-0.25f, -0.28f}, {-0.12f, -0.04f}),  // spines along the back
        Triangle({-0.05f, -0.05f}, {0.05f, -0.3f}, {0.18f, -0.04f}),
        Line({-0.38f, 0.38f}, {-0.55f, 0.78f}, kThin),              // four splayed legs
        Line({-0.2f, 0.4f}, {-0.05f, 0.78f}, kThin),
        Line({0.22f, 0.4f}, {0.08f, 0.78f}, kThin),
        Line({0.38f, 0.36f}, {0.58f, 0.76f}, kThin),
    }});
}

using W = EWarriorType;
using S = SceneSound;
// An empty optional; BuildDefender turns it into a null clip.
constexpr std::optional<SceneSound> kSilent;

// Rows are found by kind, so their order is free, but the values in a row must follow the fields
// of DefenderLooks. Swapping the two texts or the two sounds would still compile. A missing row
// would too, leaving an empty entry with a null glyph function. Figures in the texts, such as 30 s
// and 90, are plain words and must be kept in step with the rules by hand.
const std::array<DefenderLooks, 8> kDefenders{{
    {W::Worker, {0.94f, 0.89f, 0.26f, 1.0f}, "Worker", "A mushroom every 30 s; tap it for 90.", WithMushroom, kSilent,
     S::DefenderDeathHigh},
    {W::Warrior, {0.0f, 0.45f, 0.70f, 1.0f}, "Warrior", "Axe fighter: holds the lane and strikes up close.", WithAxe,
     S::AxeChop, S::DefenderDeathDeep},
    {W::Archer, {0.0f, 0.55f, 0.45f, 1.0f}, "Archer", "Shoots arrows up to five cells ahead.", WithBow, S::BowShot,
     S::DefenderDeath},
    {W::Knife, {0.34f, 0.71f, 0.91f, 1.0f}, "Knives", "Cheap blade; keep it behind a wall.", WithBlade, S::KnifeThrow,
     S::DefenderDeath},
    {W::Fence, {0.78f, 0.60f, 0.38f, 1.0f}, "Fence", "Blocks the lane and holds creatures up.", WithFence, kSilent,
     S::FenceBreak},
    // A beaten barrel vanishes at once, and its source with it: no sound would be heard.
    {W::Barrel, {0.58f, 0.35f, 0.17f, 1.0f}, "Barrel", "A wall until lit; then it scorches and explodes.", WithBarrel,
     kSilent, kSilent},
    {W::GirlTorch, {0.93f, 0.91f, 0.86f, 1.0f}, "Torch", "Torch fighter; lights barrels ahead.", WithTorch, S::TorchSwing,
     S::DefenderDeathHigh},
    {W::Rifle, {0.22f, 0.22f, 0.25f, 1.0f}, "Rifle", "Heavy shots up to five cells ahead.", WithRifle, S::RifleShot,
     S::DefenderDeathDeep},
}};

using C = CreatureKind;
// Glyphs are stored as functions, so no shape is built until a picture is asked for. The array
// size has to match the number of rows, as with the defenders.
const std::array<CreatureLooks, 5> kCreatures{{
    {C::Cockroach, {0.40f, 0.23f, 0.11f, 1.0f}, "Hard shell, but it burns.", Cockroach},
    {C::Insect, {0.90f, 0.62f, 0.0f, 1.0f}, "Fragile, but quick to strike.", Insect},
    {C::Juggernaut, {0.42f, 0.46f, 0.55f, 1.0f}, "Huge and slow to fall.", Juggernaut},
    {C::Reptile, {0.0f, 0.58f, 0.42f, 1.0f}, "Scaly and stubborn.", Reptile},
    {C::CreatureSlug, {0.68f, 0.52f, 0.82f, 1.0f}, "Slow and soft: the first foe.", Slug},
}};

// Ink on light plates, white on dark ones.
Color GlyphOn(Color plate) {
    // Green weighs most and blue least, following how bright they look; alpha plays no part. The
    // Worker's yellow comes to about 0.86 and gets ink, the Warrior's blue to about 0.37 and gets
    // white. The Juggernaut's grey, at about 0.46, is the closest below the limit, so lightening
    // it a little would flip its glyph to ink.
    const float lightness = 0.2126f * plate.r + 0.7152f * plate.g + 0.0722f * plate.b;
    return lightness > 0.5f ? kInk : kWhite;
}

}  // namespace

// Returns a reference into the constant table, so it stays valid and callers need not copy the
// row.
const DefenderLooks& GetDefenderLooks(EWarriorType kind) {
    return FindKindRow(std::span<const DefenderLooks>(kDefenders), &DefenderLooks::kind, kind);
}

const CreatureLooks& GetCreatureLooks(CreatureKind kind) {
    return FindKindRow(std::span<const CreatureLooks>(kCreatures), &CreatureLooks::kind, kind);
}

// The plate uses the kind's main colour and the glyph takes the contrasting one, so recolouring a
// row adjusts its picture without further edits.
std::shared_ptr<const Sprite> MakeDefenderPicture(std::string name, EWarriorType kind) {
    const DefenderLooks& looks = GetDefenderLooks(kind);
    return MakeGlyphSprite(std::move(name), SpriteShape::GlyphIcon, looks.color, GlyphOn(looks.color), looks.glyph());
}

// Builds a new glyph on every call, so code that shows one picture in several places can keep and
// share the returned pointer.
std::shared_ptr<const Sprite> MakeCreaturePicture(std::string name, CreatureKind kind) {
    const CreatureLooks& looks = GetCreatureLooks(kind);
    return MakeGlyphSprite(std::move(name), SpriteShape::GlyphIcon, looks.color, GlyphOn(looks.color), looks.glyph());
}

std::string TitleOf(std::string_view noun) {
    std::string title(noun);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold. Only the first byte changes, and an empty noun comes back empty.
    if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

}  // namespace sg
