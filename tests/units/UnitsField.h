// SPDX-License-Identifier: MIT
// A small hand-built field for the defender tests: a controller that answers the
// queries but never starts or ticks, creatures that stand still, and defenders whose
// animation states all last one second, so a pose sets an exact phase.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/CanvasUI.h"
#include "common/FloatSteps.h"
#include "common/TestWorld.h"
#include "common/Widgets.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "units/ArrowS.h"
#include "units/EnemyS.h"
#include "units/EnergyBar.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg::test {

inline constexpr std::string_view kRestState = "rest";

// Puts the animator into `state` at exactly `normalizedTime`, with no request pending.
inline void Pose(Animator& animator, std::string_view state, float normalizedTime) {
    animator.Play(kRestState);
    animator.Advance(0.0f);
    animator.Play(state);
    animator.Advance(0.0f);
    animator.Advance(normalizedTime);  // clips last one second
}

// Applies the requests of the last step, as the engine does right after it.
inline std::string CurrentStateAfterStep(Animator& animator) {
    animator.Advance(0.0f);
    return std::string(animator.CurrentState().name);
}

class UnitsField {
public:
    UnitsField() {
        SceneObject& controller = world->CreateObject("controller");
        controller.SetActive(false);  // answers queries without running the whole game
        ui = &controller.Add<CanvasUI>();
        ui->pnlBase = world->CreateObject("pnlBase");
        SceneObject& explosion = world->CreateObject("bigExplotion");
        explosion.SetActive(false);
        ui->bigExplotion = explosion;
        barTemplate = &MakeEnergyBarTemplate(*world, nullptr);
        barTemplate->GetObject().SetActive(false);
    }

    World& operator*() { return world.world(); }
    World* operator->() { return &world.world(); }

    // A defender standing at `at`, listed in `warriors`. Runs its start with Begin().
    Warrior& AddWarrior(EWarriorType kind, Vector3 at, std::initializer_list<std::string_view> states = {}) {
        SceneObject& object = world->CreateObject(std::string(ToString(kind)));
        object.GetTransform().SetPosition(at);
        if (kind != EWarriorType::Barrel) {
            Animator& animator = object.Add<Animator>();
            animator.states.push_back({std::string(kRestState), 1.0f, true});
            for (std::string_view state : states) animator.states.push_back({std::string(state), 1.0f, true});
        }
        object.Add<AudioSource>();
        Warrior& warrior = object.Add<Warrior>();
        warrior.canvasUI = *ui;
        warrior.warriorType = kind;
        warrior.clipAttack = clipAttack;
        ui->warriors.emplace_back(warrior);
        return warrior;
    }

    // A shown or hidden child of a defender, such as the barrel's flame or the muzzle flash.
    SceneObject& AddChild(Warrior& owner, std::string name, Vector3 localPosition, bool active) {
        SceneObject& child = world->CreateObject(std::move(name), &owner.GetObject());
        child.GetTransform().SetLocalPosition(localPosition);
        child.SetActive(active);
        return child;
    }

    Warrior& AddBarrel(Vector3 at) {
        Warrior& barrel = AddWarrior(EWarriorType::Barrel, at);
        barrel.fireEffect = AddChild(barrel, "flame", Vector3(0.0f, 1.0f, 0.0f), false);
        return barrel;
    }

    // A creature that stands still: its object is inactive, so it neither walks nor
    // applies the blows it receives; they add up in `damage`.
    EnemyS& AddEnemy(Vector3 at, float energy = 100.0f) {
        SceneObject& object = world->CreateObject("creature");
        object.GetTransform().SetPosition(at);
        object.SetActive(false);
        EnemyS& enemy = object.Add<EnemyS>();
        enemy.energy = energy;
        // Distinct rates, so the pending damage tells which kind of blow landed.
        enemy.defenseRateForAx = 0.125f;
        enemy.defenseRateForArrow = 0.25f;
        enemy.defenseRateForKnife = 0.375f;
        enemy.defenseRateForRifle = 0.5f;
        enemy.defenseRateForGirlTorch = 0.625f;
        enemy.defenseRateForFires = 0.75f;
        SceneObject& flame = world->CreateObject("flame", &object);
        flame.SetActive(false);
        enemy.flameEffect = flame;
        ui->enemies.emplace_back(enemy);
        return enemy;
    }

    void Begin() { world->RunEventFrame(); }  // pending starts
    // One unit's fixed step alone, with nothing else of the frame around it.
    void FixedStep(Component& unit) { world->RunFixedStepOf(unit); }

    [[nodiscard]] int CountSounds(std::string_view name) {
        int count = 0;
        for (const std::string& started : world.audio().startedEffects) count += started == name ? 1 : 0;
        return count;
    }

    // Live copies of a template, at the root of the scene.
    [[nodiscard]] std::vector<SceneObject*> CopiesOf(const SceneObject& original) {
        std::vector<SceneObject*> copies;
        for (SceneObject* root : world->GetRoots())
            if (!root->IsDestroyed() && root->GetOrigin().Get() == &original) copies.push_back(root);
        return copies;
    }

    TestWorld world;
    CanvasUI* ui = nullptr;
    EnergyBar* barTemplate = nullptr;
    std::shared_ptr<AudioClip> clipAttack = MakeClip("clipAttack");
};

}  // namespace sg::test
