// SPDX-License-Identifier: MIT
// Behaviours of the warrior, archer, worker, knife thrower and rifleman.
#include <string_view>

#include "battle/CanvasUI.h"
#include "platform/World.h"
#include "units/ArrowS.h"
#include "units/EnemyS.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {

namespace {

// The values of one attacking kind. Phases are fractions of a cycle of the attack state.
struct AttackKind {
    float range;  // strictly closer than this, in the defender's lane
    std::string_view idleState;
    std::string_view attackState;
    bool crossFade;    // the rifleman cuts to its attack state; the others play it
    float hitPhase;    // the blow lands once the phase rises above this ...
    float rearmPhase;  // ... and re-arms once it falls below this
};

constexpr AttackKind kWarriorAttack{2.0f, "idle2", "attack", false, 0.5f, 0.3f};
constexpr AttackKind kArcherAttack{10.0f, "idle2", "arrow", false, 0.9f, 0.5f};
constexpr AttackKind kKnifeAttack{2.0f, "idle2", "knife", false, 0.5f, 0.3f};
constexpr AttackKind kRifleAttack{10.0f, "rifleIdle", "gun", true, 0.6f, 0.4f};

constexpr double kMuzzleFlashSeconds = 1.0;  // game time
constexpr double kMushroomSeconds = 30.0;     // play clock, from placement or the last pickup

// Chooses this step's target; with none in reach the defender idles.
bool AimOrIdle(Warrior& self, const AttackKind& kind) {
    self.targetEnemy = self.canvasUI ? self.canvasUI->FindTargetEnemy(self.GetObject(), kind.range) : Ref<EnemyS>();
    if (self.targetEnemy) return true;
    if (self.animator) self.animator->Play(kind.idleState);
    return false;
}

}  // namespace

bool Warrior::SwingAt(std::string_view attackState, bool crossFade, float hitPhase, float rearmPhase) {
    if (!animator) return false;
    if (crossFade)
        animator->CrossFade(attackState, 0.0f);
    else
        animator->Play(attackState);
    // In the step of a new request this is still the state before it, and its phase counts.
    const float phase = animator->CurrentState().Phase();
    if (phase > hitPhase) {
        if (isFired) return false;
        isFired = true;
        return true;
    }
    if (phase < rearmPhase) isFired = false;
    return false;
}

void Warrior::UpdateWarrior() {
    const AttackKind& kind = kWarriorAttack;
    if (!AimOrIdle(*this, kind) || !SwingAt(kind.attackState, kind.crossFade, kind.hitPhase, kind.rearmPhase)) return;
    targetEnemy->Damage(power, EDamageType::Ax);
    PlayAttackClip();
}

void Warrior::UpdateArcher() {
    const AttackKind& kind = kArcherAttack;
    if (!AimOrIdle(*this, kind) || !SwingAt(kind.attackState, kind.crossFade, kind.hitPhase, kind.rearmPhase)) return;
    FireArrow();
}

void Warrior::FireArrow() {
    PlayAttackClip();
    if (!arrowS) return;
    World& world = GetWorld();
    // The copy starts at the template's world placement: on the bow, in the archer's lane.
    ArrowS& arrow = world.Copy(*arrowS);
    arrow.SetCanvasUI(canvasUI);
    arrow.GetObject().SetActive(true);
    world.Destroy(arrow.GetObject(), ArrowS::kLifeSeconds);
}

void Warrior::UpdateGirl() {
    if (mushroomS && mushroomS->GetObject().IsActive()) {
        // A waiting mushroom holds up the next one until it is collected.
        if (animator) animator->Play("idle");
        return;
    }
    if (mushroomS && GetWorld().GetPlayClock().Now() - dtWork >= kMushroomSeconds) mushroomS->GetObject().SetActive(true);
    if (animator) animator->Play("work");
}

void Warrior::UpdateKnife() {
    const AttackKind& kind = kKnifeAttack;
    if (!AimOrIdle(*this, kind) || !SwingAt(kind.attackState, kind.crossFade, kind.hitPhase, kind.rearmPhase)) return;
    // The thrown knife is of the GirlTorch kind: it meets the creature's torch defence.
    targetEnemy->Damage(power, EDamageType::GirlTorch);
    PlayAttackClip();
}

void Warrior::UpdateRifle() {
    const AttackKind& kind = kRifleAttack;
    if (!AimOrIdle(*this, kind) || !SwingAt(kind.attackState, kind.crossFade, kind.hitPhase, kind.rearmPhase)) return;
    if (fireEffect) {
        // The template stays hidden: a shown fireEffect would make the rifleman shrug off blows.
        World& world = GetWorld();
        SceneObject& flash = world.Copy(*fireEffect);
        flash.SetActive(true);
        world.Destroy(flash, kMuzzleFlashSeconds);
    }
    targetEnemy->Damage(power, EDamageType::Rifle);
    if (clipAttack) PlayAttackClip();
}

}  // namespace sg
