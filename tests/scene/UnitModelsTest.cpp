// SPDX-License-Identifier: MIT
// The units' colours: every two defender kinds, and every two creature kinds, stay
// clearly apart for a player who cannot tell red from green, and the shop and the
// almanac show each kind in its colour on the field.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle/ButtonS.h"
#include "battle/UnitCatalogue.h"
#include "platform/Model.h"
#include "scene/SceneFixture.h"
#include "scene/UnitLooks.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg {
namespace {

using test::SceneFixture;
using Matrix = std::array<std::array<float, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
// A difference of 20 in CIELAB is plain to see side by side.
constexpr float kClearlyApart = 20.0f;

float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

using Lab = std::array<float, 3>;

Lab ToLab(std::array<float, 3> linear) {
    const float x = 0.4124f * linear[0] + 0.3576f * linear[1] + 0.1805f * linear[2];
    const float y = 0.2126f * linear[0] + 0.7152f * linear[1] + 0.0722f * linear[2];
    const float z = 0.0193f * linear[0] + 0.1192f * linear[1] + 0.9505f * linear[2];
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    const float fx = f(x / 0.9505f), fy = f(y), fz = f(z / 1.089f);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

// How a colour looks to the eye that `seen` describes (none: a typical eye).
Lab Seen(Color color, const Matrix* seen) {
    std::array<float, 3> linear{ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
    if (seen) {
        std::array<float, 3> mixed{};
        for (int i = 0; i < 3; ++i)
            mixed[i] = std::clamp((*seen)[i][0] * linear[0] + (*seen)[i][1] * linear[1] + (*seen)[i][2] * linear[2], 0.0f, 1.0f);
        linear = mixed;
    }
    return ToLab(linear);
}

float Difference(const Lab& a, const Lab& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

struct Kind {
    std::string name;
    Color color;
};

void ExpectEveryPairApart(const std::vector<Kind>& kinds) {
    const std::array<std::pair<const char*, const Matrix*>, 3> eyes{
        {{"typical", nullptr}, {"protanopia", &kProtanopia}, {"deuteranopia", &kDeuteranopia}}};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        for (std::size_t j = i + 1; j < kinds.size(); ++j)
            for (const auto& [eye, matrix] : eyes)
                EXPECT_GE(Difference(Seen(kinds[i].color, matrix), Seen(kinds[j].color, matrix)), kClearlyApart)
                    << kinds[i].name << " and " << kinds[j].name << " look alike with " << eye << " vision";
}

TEST(UnitModels, DefenderKindsStayApartForRedGreenColourBlindness) {
    std::vector<Kind> kinds;
    for (const DefenderEntry& entry : DefenderCatalogue())
        kinds.push_back({std::string(entry.noun), GetDefenderLooks(entry.kind).color});
    ExpectEveryPairApart(kinds);
}

TEST(UnitModels, CreatureKindsStayApartForRedGreenColourBlindness) {
    std::vector<Kind> kinds;
    for (const CreatureEntry& entry : CreatureCatalogue())
        kinds.push_back({std::string(entry.noun), GetCreatureLooks(entry.kind).color});
    ExpectEveryPairApart(kinds);
}

bool HasShapeOfColour(const SceneObject& unit, Color color) {
    for (const Shape& shape : unit.Get<Model>()->shapes)
        if (shape.color == color) return true;
    return false;
}

// The picture of a kind on its shop button and its almanac card is in the main colour
// of its figure on the field.
TEST(UnitModels, EveryPictureOfAKindShowsTheColourOfItsFigure) {
    SceneFixture f;
    for (const DefenderEntry& entry : DefenderCatalogue()) {
        SCOPED_TRACE(std::string(entry.noun));
        const Color color = GetDefenderLooks(entry.kind).color;
        EXPECT_TRUE(HasShapeOfColour((f.ui->*entry.warriorTemplate)->GetObject(), color));
        const ButtonS* button = (f.ui->*entry.button)->Get<ButtonS>();
        ASSERT_TRUE(button && button->img && button->img->sprite);
        EXPECT_EQ(button->img->sprite->color, color) << "on the shop strip";
        const SceneObject* card = f.world->FindObject("almanac" + std::string(entry.name) + "Picture");
        ASSERT_TRUE(card && card->Get<Image>() && card->Get<Image>()->sprite);
        EXPECT_EQ(card->Get<Image>()->sprite->color, color) << "in the almanac";
    }
    for (const CreatureEntry& entry : CreatureCatalogue()) {
        SCOPED_TRACE(std::string(entry.noun));
        const Color color = GetCreatureLooks(entry.kind).color;
        EXPECT_TRUE(HasShapeOfColour((f.ui->*entry.creatureTemplate)->GetObject(), color));
        const SceneObject* card = f.world->FindObject("almanac" + std::string(entry.templateName) + "Picture");
        ASSERT_TRUE(card && card->Get<Image>() && card->Get<Image>()->sprite);
        EXPECT_EQ(card->Get<Image>()->sprite->color, color) << "in the almanac";
    }
}

}  // namespace
}  // namespace sg
