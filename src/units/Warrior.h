// SPDX-License-Identifier: MIT
// A defender of any kind: stats, health bar, blows received, death, and the per-step
// dispatch to the behaviour of its kind.
//
// Members by concern: units/Warrior.cpp (core), units/Warrior_Behaviours.cpp (warrior,
// archer, worker, knife thrower, rifleman), units/Warrior_Fire.cpp (torch girl, barrel).
#pragma once

#include <memory>
#include <optional>

#include "battle/GameEnums.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace sg {

class ArrowS;
class CanvasUI;
class EnemyS;
class EnergyBar;
class MushroomS;

class Warrior final : public Behaviour<Warrior> {
public:
    static constexpr double kBarSeconds = 3.0;          // play clock, since the last blow
    static constexpr double kDeathBodySeconds = 8.0;    // game time the body lies before it goes
    static constexpr float kBarDropZ = 0.5f;            // the bar sits 0.5 towards -z ...
    static constexpr float kBarHeight = 2.0f;           // ... and 2.0 above the defender

private:
    friend class Behaviour<Warrior>;  // the base sees which hooks are filled
    void Start() override;
    void FixedStep() override;

public:
    Ref<EnergyBar> energyBar;  // template of the health bar
    Ref<CanvasUI> canvasUI;
    Ref<ArrowS> arrowS;  // archer: the arrow template at the bow
    float defenseRateForPaw = 0.1f;
    float defenseRateForAx = 0.1f;     // stored; no rule reads it
    float defenseRateForArrow = 0.1f;  // stored; no rule reads it
    float defenseRateForFires = 0.1f;  // stored; no rule reads it
    float power = 20.0f;
    EWarriorType warriorType = EWarriorType::Warrior;
    float energy = 100.0f;
    std::shared_ptr<const AudioClip> clipDead;
    std::shared_ptr<const AudioClip> clipAttack;
    Ref<SceneObject> fireEffect;  // barrel: its flame; rifleman: the muzzle-flash template
    Ref<MushroomS> mushroomS;     // worker: its pickup
    Ref<EnergyBar> simpleBarEnergy;
    Ref<Animator> animator;  // barrels have none
    float maxEnergy = 0.0f;
    Ref<AudioSource> audioSource;
    std::optional<Timestamp> dtDamage;
    Vector3 positionCurrent{0.0f};                       // home position
    Quaternion quaternionCurrent{0.0f, 0.0f, 0.0f, 0.0f}; // home rotation
    Timestamp dtWork;
    Ref<EnemyS> targetEnemy;
    std::optional<Timestamp> startFireTime;
    std::optional<Timestamp> damageFireTime;
    int workCount = 0;  // stored; no rule reads it
    bool isFired = false;
    float damage = 0.0f;

    void SetBaar();
    void Damage(float amount, EDamageType damageType);
    void Destroy();
    void RestartWorkTime();
    [[nodiscard]] bool IsBurning() const;  // a barrel whose flame is shown

    // Behaviours of the kinds.
    void UpdateWarrior();
    void UpdateArcher();
    void UpdateGirl();
    void UpdateKnife();
    void UpdateRifle();
    void UpdateGirlTorch();
    void UpdateBarrels();
    void FireArrow();
    void ControlTorchGirlPosition();

private:
    void Die();
    void RunBehaviour();
    void PlayAttackClip();
    bool SwingAt(std::string_view attackState, bool crossFade, float hitPhase, float rearmPhase);  // true when the blow lands
};

}  // namespace sg
