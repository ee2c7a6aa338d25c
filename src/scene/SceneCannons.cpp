// SPDX-License-Identifier: MIT
// The scene's cannon battery: one cannon template per lane at the defenders' end,
// each with its ball and firing sound, and the small video button they copy.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/CanvasUI.h"
#include "cannons/Cannon.h"
#include "cannons/CannonGun.h"
#include "platform/Audio.h"
#include "platform/Model.h"
#include "platform/World.h"
#include "scene/SceneBuild.h"
#include "scene/SceneLayout.h"
#include "scene/SceneUi.h"

namespace sg {

namespace {

// Behind the lose line, in front of the palisade; the ball starts on the line itself,
// in the lane, so it meets a creature that is about to cross.
constexpr float kCannonZ = 207.8f;
constexpr float kBallLocalZ = -0.8f;
constexpr Vector2 kButtonSize{44.0f, 44.0f};  // points

constexpr Color kIron{0.22f, 0.22f, 0.25f, 1.0f};
constexpr Color kWood{0.45f, 0.30f, 0.17f, 1.0f};
constexpr Color kBall{0.24f, 0.24f, 0.27f, 1.0f};
constexpr Color kVideoButton{0.85f, 0.22f, 0.20f, 1.0f};

// A short boom: a falling low tone under a burst of noise, both dying away fast.
std::shared_ptr<const AudioClip> MakeCannonShot() {
    constexpr int kRate = 22050;
    constexpr float kSeconds = 0.7f;
    auto clip = std::make_shared<AudioClip>();
    clip->name = "cannonShot";
    clip->sampleRate = kRate;
    const int count = static_cast<int>(kSeconds * kRate);
    clip->samples.resize(static_cast<std::size_t>(count));
    std::uint32_t noise = 0x2545F491u;  // fixed seed: the same clip every run
    float smoothed = 0.0f;
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        noise = noise * 1664525u + 1013904223u;
        const float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        smoothed += 0.08f * (white - smoothed);  // a dull rumble rather than a hiss
        phase += 2.0f * 3.14159265f * (90.0f * std::exp(-4.0f * t) + 40.0f) / kRate;
        const float attack = std::min(1.0f, t / 0.004f);
        const float value = attack * (0.7f * std::sin(phase) * std::exp(-7.0f * t) + 1.4f * smoothed * std::exp(-9.0f * t));
        clip->samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 26000.0f);
    }
    return clip;
}

Model& AddCannonModel(SceneObject& cannon) {
    Model& model = cannon.Add<Model>();
    model.shapes.push_back(Shape{ShapeKind::Box, {0.0f, 0.2f, 0.0f}, {0.9f, 0.25f, 1.0f}, kWood});        // carriage
    model.shapes.push_back(Shape{ShapeKind::Cylinder, {-0.5f, 0.3f, 0.0f}, {0.55f, 0.12f, 0.55f}, kWood}); // wheels
    model.shapes.push_back(Shape{ShapeKind::Cylinder, {0.5f, 0.3f, 0.0f}, {0.55f, 0.12f, 0.55f}, kWood});
    model.shapes.push_back(Shape{ShapeKind::Box, {0.0f, 0.5f, -0.25f}, {0.42f, 0.42f, 1.2f}, kIron});      // barrel, towards -z
    return model;
}

}  // namespace

void BuildCannons(SceneBuild& build) {
    World& world = build.world;
    CanvasUI& canvasUI = build.canvasUI;

    // The button template is never drawn: each cannon shows a copy of it.
    Button& videoButton = MakeButton(build.templates, "btCannonVideoPrefab", {0.0f, 0.0f}, kButtonSize,
                                     MakeSprite("cannonVideo", SpriteShape::Video, kVideoButton, {1.0f, 1.0f, 1.0f, 1.0f}),
                                     "", 14.0f);
    videoButton.GetObject().SetActive(false);
    canvasUI.btCannonVideoPrefab = videoButton;

    const std::shared_ptr<const AudioClip> shot = MakeCannonShot();
    SceneObject& holder = world.CreateObject("cannonTemplates", &build.templates);
    for (std::size_t lane = 0; lane < layout::kRowX.size(); ++lane) {
        SceneObject& object = world.CreateObject("cannon" + std::to_string(lane), &holder);
        object.SetActive(false);  // StartBattle shows each copy
        object.GetTransform().SetPosition({layout::kRowX[lane], 0.0f, kCannonZ});
        AddCannonModel(object);
        AudioSource& audio = object.Add<AudioSource>();
        audio.clip = shot;
        audio.category = AudioCategory::Effect;

        // The ball lies on the ground of its lane: its x is the lane's, and its reach
        // counts along the lane only. It faces +z and rolls backwards, towards -z.
        SceneObject& ball = world.CreateObject("cannonGun", &object);
        ball.SetActive(false);
        ball.GetTransform().SetLocalPosition({0.0f, 0.0f, kBallLocalZ});
        // Larger than life, so it shows on the dark path as it rolls.
        ball.Add<Model>().shapes.push_back(Shape{ShapeKind::Sphere, {0.0f, 0.42f, 0.0f}, {0.84f, 0.84f, 0.84f}, kBall});
        CannonGun& gun = ball.Add<CannonGun>();
        gun.canvasUI = canvasUI;

        Cannon& cannon = object.Add<Cannon>();
        cannon.cannonGun = gun;
        cannon.canvasUI = canvasUI;
        canvasUI.cannonPrefabs.emplace_back(cannon);
    }
}

}  // namespace sg
