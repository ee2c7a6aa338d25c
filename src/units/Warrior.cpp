// SPDX-License-Identifier: MIT
// A defender's core: start, health bar, blows received, death and removal.
#include "units/Warrior.h"

#include "battle/CanvasUI.h"
#include "platform/World.h"
#include "units/EnergyBar.h"
#include "units/MushroomS.h"

namespace sg {

namespace {
// Die picks an entry with Int(0, 3), so a change in the number of names has to be matched there.
constexpr const char* kDeathStates[] = {"fall", "deadback", "fallback"};
}

// Energy must already hold the kind's full value here, because maxEnergy is copied from it and
// scales the bar from then on.
void Warrior::Start() {
    World& world = GetWorld();
    dtWork = world.GetPlayClock().Now();
    maxEnergy = energy;
    audioSource = Get<AudioSource>();
    if (warriorType != EWarriorType::Barrel) animator = Get<Animator>();
    // ControlTorchGirlPosition walks the torch girl back to this place and finally restores both
    // values exactly.
    positionCurrent = GetTransform().GetPosition();
    quaternionCurrent = GetTransform().GetRotation();
    SetBaar();
}

void Warrior::SetBaar() {
    if (!energyBar || !canvasUI || !canvasUI->pnlBase) return;
    // Placed once: the bar stays over the cell even while the torch girl walks.
    const Vector3 anchor = GetTransform().GetPosition() - kWorldForward * kBarDropZ + kWorldUp * kBarHeight;
    simpleBarEnergy = EnergyBar::Make(*energyBar, *canvasUI->pnlBase, anchor);
}

// Blows summed by Damage since the last step are taken off together before the kind acts, so a
// defender killed in this step no longer strikes.
void Warrior::FixedStep() {
    if (energy <= 0.0f) return;
    World& world = GetWorld();
    if (damage > 0.0f) {
        // A burning barrel shows its blows but shrugs them off.
        if (!fireEffect || !fireEffect->IsActive()) energy -= damage;
        damage = 0.0f;
        // Each new blow restarts the wait: hit at 10 s and again at 12 s, the bar hides at 15 s.
        dtDamage = world.GetPlayClock().Now();
        if (simpleBarEnergy) simpleBarEnergy->Show(energy, maxEnergy);
        if (energy <= 0.0f) {
            Die();
            return;
        }
    } else if (dtDamage && world.GetPlayClock().Now() - *dtDamage >= kBarSeconds) {
        if (simpleBarEnergy) simpleBarEnergy->Hide();
        dtDamage.reset();
    }
    RunBehaviour();
}

void Warrior::RunBehaviour() {
    switch (warriorType) {
        case EWarriorType::Warrior: UpdateWarrior(); break;
        case EWarriorType::Archer: UpdateArcher(); break;
        case EWarriorType::Worker: UpdateGirl(); break;
        case EWarriorType::Knife: UpdateKnife(); break;
        case EWarriorType::Rifle: UpdateRifle(); break;
        case EWarriorType::GirlTorch: UpdateGirlTorch(); break;
        case EWarriorType::Barrel: UpdateBarrels(); break;
        case EWarriorType::Fence: break;  // stands in the lane and takes blows
    }
}

void Warrior::Die() {
    World& world = GetWorld();
    // Clears any overshoot below zero; from now on FixedStep returns at once, so the death is not
    // counted twice while the body lies.
    energy = 0.0f;
    if (simpleBarEnergy) simpleBarEnergy->Discard();
    if (canvasUI) {
        canvasUI->RemoveWarrior(*this);
        canvasUI->battleTally.NoteDefenderLost(GetTransform().GetPosition().x);
    }
    if (clipDead && audioSource) {
        audioSource->clip = clipDead;
        audioSource->Play();
    }
    if (animator) {
        animator->Play(kDeathStates[world.GetRandom().Int(0, 3)]);
        world.Destroy(GetObject(), kDeathBodySeconds);
    } else {
        world.Destroy(GetObject());
    }
    // A waiting pickup goes with its worker, whose body may stay for another eight seconds.
    if (mushroomS) mushroomS->GetObject().SetActive(false);
}

// Only adds to the sum that the next FixedStep takes off. With a paw rate of 0.1, a blow of 25
// counts as 22.5, so 100 energy lasts four such blows and ends at the fifth.
void Warrior::Damage(float amount, EDamageType damageType) {
    damage += damageType == EDamageType::Paw ? amount * (1.0f - defenseRateForPaw) : amount;
}

void Warrior::Destroy() {
    // Two guarded steps: the second runs even when the bar is already gone.
    if (simpleBarEnergy) simpleBarEnergy->Discard();
    GetWorld().Destroy(GetObject());
}

void Warrior::RestartWorkTime() { dtWork = GetWorld().GetPlayClock().Now(); }

// The kind is tested too, since a rifleman's fireEffect is a muzzle flash.
bool Warrior::IsBurning() const { return warriorType == EWarriorType::Barrel && fireEffect && fireEffect->IsActive(); }

void Warrior::PlayAttackClip() {
    if (!audioSource) return;
    audioSource->clip = clipAttack;
    audioSource->Play();
}

}  // namespace sg
