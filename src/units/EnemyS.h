// SPDX-License-Identifier: MIT
// A creature on the field: walks its lane, fights the defender in reach, dies and sinks.
#pragma once

#include <optional>
#include <string>

#include "battle/GameEnums.h"
#include "platform/Animator.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace sg {

class CanvasUI;
class EnergyBar;
class Warrior;

class EnemyS final : public Behaviour<EnemyS> {
public:
    static constexpr float kWalkSpeed = 0.5f;          // units per second of game time
    static constexpr float kSinkSpeed = 0.1f;          // units per second, once dead
    static constexpr float kAttackReach = 2.0f;
    static constexpr float kBlow = 25.0f;              // every creature's blow, whatever its power
    static constexpr float kHitPhase = 0.5f;
    static constexpr float kRearmPhase = 0.3f;
    static constexpr double kBarSeconds = 3.0;         // play clock, since the last damage
    static constexpr double kRemoveAfterDeathSeconds = 6.0;  // play clock, at time scale 1
    static constexpr float kLoseLineZ = 207.0f;

private:
    friend class Behaviour<EnemyS>;  // the base sees which hooks are filled
    void Start() override;
    void FixedStep() override;

public:
    Ref<EnergyBar> energyBar;  // template of the health bar
    Ref<CanvasUI> canvasUI;
    float energy = 100.0f;
    float defenseRateForPaw = 0.1f;  // carried; a Paw blow counts in full
    float defenseRateForAx = 0.1f;
    float defenseRateForArrow = 0.1f;
    float defenseRateForKnife = 0.1f;
    float defenseRateForRifle = 0.1f;
    float defenseRateForGirlTorch = 0.1f;
    float defenseRateForFires = 0.1f;
    float power = 20.0f;  // carried; the blow is always kBlow
    float energyHeight = 0.0f;
    float energyLeft = 0.0f;
    std::string moveAnim;
    std::string deadAnim;
    Ref<SceneObject> flameEffect;  // may be none
    Ref<EnergyBar> simpleBarEnergy;
    Ref<Animator> animator;
    float maxEnergy = 0.0f;
    bool isFired = false;
    std::optional<Timestamp> dtDamage;
    Ref<Warrior> targetWarrior;
    std::optional<Timestamp> dtDead;
    float damage = 0.0f;

    void SetBaar();
    void UpdateBaar();
    void Damage(float amount, EDamageType damageType);
    void Destroy();
    [[nodiscard]] bool IsAttack() const;
    void AddFlameEffect();

private:
    void StepAlive();
    void StepDead();
    [[nodiscard]] Vector3 BarAnchor() const;
};

}  // namespace sg
