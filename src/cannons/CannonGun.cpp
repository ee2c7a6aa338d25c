// SPDX-License-Identifier: MIT
// A cannon ball: every fixed step it hits the nearest creature of its lane in reach
// and rolls on towards the spawn side; it never stops on a hit.
#include "cannons/CannonGun.h"

#include "battle/CanvasUI.h"
#include "battle/GameEnums.h"
#include "platform/Time.h"
#include "units/EnemyS.h"

namespace sg {

void CannonGun::FixedStep() {
    if (canvasUI) {
        if (Ref<EnemyS> enemy = canvasUI->FindTargetEnemy(GetObject(), kReach)) enemy->Damage(kBlow, EDamageType::Arrow);
    }
    // Taken in the ball's own frame, so a ball facing either way along its lane rolls to -z.
    Transform& transform = GetTransform();
    transform.Translate(transform.Forward() * (-kSpeed * Time::fixedStep));
}

}  // namespace sg
