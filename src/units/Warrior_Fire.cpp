// SPDX-License-Identifier: MIT
// The torch girl, who lights the barrels of her lane, and the barrels, which burn and explode.
#include "battle/CanvasUI.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "units/EnemyS.h"
#include "units/EnergyBar.h"
#include "units/Warrior.h"

namespace sg {

namespace {

// Torch girl.
constexpr float kTorchReach = 2.0f;
constexpr float kTorchHitPhase = 0.5f;
constexpr float kTorchRearmPhase = 0.3f;
constexpr float kTorchSpeed = 1.0f;        // units per second of game time, both ways
constexpr float kLightingReach = 1.0f;     // she stops to light a barrel this close
constexpr float kLightPhase = 0.7f;        // the flame takes this far into the inspect cycle
constexpr float kHomeSnapDistance = 0.4f;  // closer than this she snaps onto her cell

// Barrel.
constexpr float kScorchReach = 2.0f;
constexpr float kScorchBlow = 20.0f;
constexpr double kScorchSeconds = 0.5;  // play clock, between scorches
constexpr double kFuseSeconds = 3.0;    // play clock, from the first step seen burning
constexpr float kBlastRadius = 5.0f;    // any lane
constexpr float kBlastBlow = 80.0f;

}  // namespace

void Warrior::UpdateGirlTorch() {
    if (!canvasUI) return;
    targetEnemy = canvasUI->FindTargetEnemy(GetObject(), kTorchReach);
    if (targetEnemy) {
        // She fights wherever she stands, also halfway to a barrel. Her torch blow is of
        // the Knife kind: it meets the creature's knife defence.
        if (SwingAt("attackTorch", false, kTorchHitPhase, kTorchRearmPhase)) {
            targetEnemy->Damage(power, EDamageType::Knife);
            PlayAttackClip();
        }
        return;
    }

    const Ref<Warrior> barrel = canvasUI->FindForwardBarrel(*this);
    if (!barrel || barrel->IsBurning()) {
        ControlTorchGirlPosition();
        return;
    }

    Transform& transform = GetTransform();
    const Vector3 barrelPosition = barrel->GetTransform().GetPosition();
    if (Distance(barrelPosition, transform.GetPosition()) > kLightingReach) {
        // Turned towards the barrel, minus her forward in her own frame is a step towards -z.
        transform.LookAt(barrelPosition);
        transform.Translate(-(transform.Forward() * (kTorchSpeed * Time::fixedStep)));
        if (animator) animator->Play("torchRun");
        return;
    }

    if (!animator) return;
    animator->Play("torchInspect");
    // In the step of the request the current state is still the one before it.
    const AnimatorStateInfo state = animator->CurrentState();
    if (state.Phase() > kLightPhase && state.IsName("torchInspect") && barrel->fireEffect)
        barrel->fireEffect->SetActive(true);
}

void Warrior::ControlTorchGirlPosition() {
    Transform& transform = GetTransform();
    const float distance = Distance(positionCurrent, transform.GetPosition());
    if (distance > kHomeSnapDistance) {
        // Turned towards home, her forward in her own frame is a step towards +z.
        transform.LookAt(positionCurrent);
        transform.Translate(transform.Forward() * (kTorchSpeed * Time::fixedStep));
        if (animator) animator->Play("torchRun");
        return;
    }
    if (distance != 0.0f) transform.SetPositionAndRotation(positionCurrent, quaternionCurrent);
    if (animator) animator->Play("idleTorch");
}

void Warrior::UpdateBarrels() {
    if (!canvasUI) return;
    World& world = GetWorld();
    targetEnemy = canvasUI->FindTargetEnemy(GetObject(), kScorchReach);
    const bool burning = IsBurning();
    const Timestamp now = world.GetPlayClock().Now();
    if (burning && !startFireTime) startFireTime = now;

    if (targetEnemy && burning) {
        // The timer starts with the first target and is never reset, so a later
        // newcomer is scorched at once.
        if (!damageFireTime) damageFireTime = now;
        if (now - *damageFireTime >= kScorchSeconds) {
            targetEnemy->Damage(kScorchBlow, EDamageType::Fire);
            damageFireTime = now;
        }
    }

    if (!startFireTime || now - *startFireTime < kFuseSeconds) return;
    canvasUI->Explotion(*this);
    for (const Ref<EnemyS>& enemy : canvasUI->FindTargetEnemyList(GetObject(), kBlastRadius)) {
        if (!enemy) continue;
        enemy->AddFlameEffect();
        enemy->Damage(kBlastBlow, EDamageType::Fire);
    }
    canvasUI->RemoveWarrior(*this);
    if (simpleBarEnergy) simpleBarEnergy->Hide();
    Destroy();
}

}  // namespace sg
