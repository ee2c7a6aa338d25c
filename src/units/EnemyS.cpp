// SPDX-License-Identifier: MIT
// A creature's step: blows received, walking or fighting, dying and sinking.
#include "units/EnemyS.h"

#include "battle/CanvasUI.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "units/EnergyBar.h"
#include "units/Warrior.h"

namespace sg {

void EnemyS::Start() {
    maxEnergy = energy;
    animator = Get<Animator>();
    SetBaar();
}

void EnemyS::FixedStep() {
    if (energy > 0.0f)
        StepAlive();
    else
        StepDead();
}

void EnemyS::StepAlive() {
    World& world = GetWorld();
    if (damage > 0.0f) {
        energy -= damage;
        damage = 0.0f;
        dtDamage = world.GetPlayClock().Now();
        if (simpleBarEnergy) simpleBarEnergy->Show(energy, maxEnergy);
        if (energy <= 0.0f) {
            energy = 0.0f;
            if (simpleBarEnergy) simpleBarEnergy->Discard();
            if (animator) animator->Play(deadAnim);
            dtDead = world.GetPlayClock().Now();
            if (canvasUI) canvasUI->battleTally.NoteCreatureDefeated();
            return;
        }
    } else if (dtDamage && world.GetPlayClock().Now() - *dtDamage >= kBarSeconds) {
        if (simpleBarEnergy) simpleBarEnergy->Hide();
        dtDamage.reset();
    }

    targetWarrior = canvasUI ? canvasUI->FindTargetWarrior(*this, kAttackReach) : Ref<Warrior>();
    if (!targetWarrior) {
        // The unit's forward direction, taken in its own frame: a creature turned half
        // round about the vertical still walks down the lane towards +z.
        GetTransform().Translate(GetTransform().Forward() * (kWalkSpeed * Time::fixedStep));
        if (animator) animator->Play(moveAnim);
        UpdateBaar();
        if (GetTransform().GetPosition().z > kLoseLineZ && canvasUI) {
            canvasUI->battleTally.NoteBreach(GetTransform().GetPosition().x);
            canvasUI->LostWar();
        }
        return;
    }

    if (!animator) return;
    if (!IsAttack()) animator->CrossFade(world.GetRandom().Int(0, 2) == 0 ? "Attack(2)" : "Attack(3)", 0.0f);
    // In the step of a new request this is still the state before it.
    const float phase = animator->CurrentState().Phase();
    if (phase > kHitPhase) {
        if (!isFired) {
            isFired = true;
            targetWarrior->Damage(kBlow, EDamageType::Paw);
        }
    } else if (phase < kRearmPhase && isFired) {
        isFired = false;
    }
}

void EnemyS::StepDead() {
    GetTransform().Translate(GetTransform().Up() * (-kSinkSpeed * Time::fixedStep));
    // Six seconds divided by the time scale; at double speed the play clock already
    // runs twice as fast, so only the scale beyond its rate divides.
    const World& world = GetWorld();
    const float scale = world.GetTime().GetScale() / static_cast<float>(world.GetPlayClock().GetRate());
    if (dtDead && scale > 0.0f && world.GetPlayClock().Now() - *dtDead >= kRemoveAfterDeathSeconds / scale) {
        if (canvasUI) canvasUI->RemoveEnemy(*this);
        GetWorld().Destroy(GetObject());
    }
}

void EnemyS::Damage(float amount, EDamageType damageType) {
    float share = 1.0f;
    switch (damageType) {
        case EDamageType::Ax: share = 1.0f - defenseRateForAx; break;
        case EDamageType::Paw: share = 1.0f; break;
        case EDamageType::Arrow: share = 1.0f - defenseRateForArrow; break;
        case EDamageType::Knife: share = 1.0f - defenseRateForKnife; break;
        case EDamageType::Rifle: share = 1.0f - defenseRateForRifle; break;
        case EDamageType::GirlTorch: share = 1.0f - defenseRateForGirlTorch; break;
        case EDamageType::Fire: share = 1.0f - defenseRateForFires; break;
    }
    damage += amount * share;
}

bool EnemyS::IsAttack() const {
    if (!animator) return false;
    const AnimatorStateInfo state = animator->CurrentState();
    return state.IsName("Attack(2)") || state.IsName("Attack(3)");
}

void EnemyS::AddFlameEffect() {
    if (flameEffect) flameEffect->SetActive(true);
}

Vector3 EnemyS::BarAnchor() const {
    return GetTransform().GetPosition() + kWorldForward * energyLeft + kWorldUp * energyHeight;
}

void EnemyS::SetBaar() {
    if (!energyBar || !canvasUI || !canvasUI->pnlBase) return;
    simpleBarEnergy = EnergyBar::Make(*energyBar, *canvasUI->pnlBase, BarAnchor());
}

void EnemyS::UpdateBaar() {
    if (simpleBarEnergy) simpleBarEnergy->PlaceOver(BarAnchor());
}

void EnemyS::Destroy() {
    // Both steps are guarded by the handles: a bar or unit already gone is skipped.
    if (simpleBarEnergy) simpleBarEnergy->Discard();
    GetWorld().Destroy(GetObject());
}

}  // namespace sg
