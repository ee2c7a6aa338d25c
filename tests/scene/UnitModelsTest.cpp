// The units' colours: every two defender kinds, and every two creature kinds, stay
// clearly apart for a player who cannot tell red from green, and the shop shows each
// defender in its colour on the field.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "battle/ButtonS.h"
#include "platform/Model.h"
#include "scene/SceneFixture.h"
#include "scene/UnitModels.h"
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
    const std::pair<EWarriorType, const char*> types[] = {
        {EWarriorType::Warrior, "warrior"}, {EWarriorType::Archer, "archer"},       {EWarriorType::Worker, "worker"},
        {EWarriorType::Knife, "knife thrower"}, {EWarriorType::Rifle, "rifleman"}, {EWarriorType::GirlTorch, "torch girl"},
        {EWarriorType::Barrel, "barrel"},   {EWarriorType::Fence, "fence"}};
    std::vector<Kind> kinds;
    for (const auto& [type, name] : types) kinds.push_back({name, models::DefenderColor(type)});
    ExpectEveryPairApart(kinds);
}

TEST(UnitModels, CreatureKindsStayApartForRedGreenColourBlindness) {
    std::vector<Kind> kinds;
    for (const char* field : {"cockroach", "insect", "juggernaut", "reptile", "creatureSlug"})
        kinds.push_back({field, models::CreatureColor(field)});
    ExpectEveryPairApart(kinds);
}

TEST(UnitModels, EachShopButtonShowsItsDefenderInTheColourOnTheField) {
    SceneFixture f;
    for (const Ref<ButtonS>& button : f.ui->buttons) {
        ASSERT_TRUE(button && button->img && button->img->sprite);
        const Sprite& picture = *button->img->sprite;
        SCOPED_TRACE(button->GetObject().GetName());
        const auto type = static_cast<EWarriorType>(picture.variant);
        EXPECT_EQ(picture.color, models::DefenderColor(type));
        // The kind's colour is the main colour of its figure.
        bool found = false;
        for (const Ref<Warrior>* defender : {&f.ui->indianGirl, &f.ui->indianWarrior, &f.ui->indianArcher, &f.ui->indianKnife,
                                             &f.ui->fence, &f.ui->barrels, &f.ui->indianGirlTorch, &f.ui->baddyRifle}) {
            if ((*defender)->warriorType != type) continue;
            for (const Shape& shape : (*defender)->Get<Model>()->shapes) found = found || shape.color == picture.color;
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace sg
