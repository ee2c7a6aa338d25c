// SPDX-License-Identifier: MIT
// Makers of the pieces that the hand-built test scenes share: buttons, labels, images,
// clips and sprites, animator states, the health-bar template and the ad adapter.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "ads/AdsScript.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "units/EnergyBar.h"

namespace sg::test {

// A button centred at a screen point, with a rectangle that takes the pointer.
inline Button& MakeButton(World& world, const std::string& name, SceneObject* parent, Vector2 centre,
                          Vector2 size = {60.0f, 60.0f}) {
    SceneObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    object.Add<UIRect>().size = size;
    return object.Add<Button>();
}

// A button with a caption: its first Text child, named after it ("btYesMessageText").
inline Button& MakeCaptionedButton(World& world, const std::string& name, SceneObject* parent) {
    SceneObject& object = world.CreateObject(name, parent);
    Button& button = object.Add<Button>();
    world.CreateObject(name + "Text", &object).Add<Text>();
    return button;
}

inline Image& MakeImage(World& world, const std::string& name, SceneObject& parent, bool shown = true) {
    SceneObject& object = world.CreateObject(name, &parent);
    object.SetActive(shown);
    return object.Add<Image>();
}

inline Text& MakeText(World& world, const std::string& name, SceneObject* parent) {
    return world.CreateObject(name, parent).Add<Text>();
}

// A short silent clip; headless, only its name is ever heard.
inline std::shared_ptr<AudioClip> MakeClip(std::string name) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), 22050, std::vector<std::int16_t>(64, 0)});
}

inline std::shared_ptr<Sprite> MakeSprite(std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

// States of a clip of one second each, looping, so a pose sets an exact phase.
inline void AddStates(Animator& animator, std::initializer_list<const char*> names) {
    for (const char* name : names) animator.states.push_back(AnimationState{name, 1.0f, true});
}

// The template of the units' health bars: a bar and its fill.
inline EnergyBar& MakeEnergyBarTemplate(World& world, SceneObject* parent) {
    SceneObject& object = world.CreateObject("energyBar", parent);
    EnergyBar& bar = object.Add<EnergyBar>();
    bar.fillBar = object.Add<FillBar>();
    return bar;
}

// The ad adapter on an object of its own, counting the rewards it raises.
inline AdsScript& MakeAdapter(World& world, std::string videoGameId, int& rewards) {
    AdsScript& adapter = world.CreateObject("AdsScript").Add<AdsScript>(std::move(videoGameId));
    adapter.OnRewardedVideo.Subscribe([&rewards](Component*) { ++rewards; });
    return adapter;
}

}  // namespace sg::test
