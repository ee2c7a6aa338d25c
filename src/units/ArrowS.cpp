// SPDX-License-Identifier: MIT
// An arrow in flight.
#include "units/ArrowS.h"

#include "battle/CanvasUI.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "units/EnemyS.h"

namespace sg {

void ArrowS::FixedStep() {
    World& world = GetWorld();
    if (canvasUI) {
        if (Ref<EnemyS> target = canvasUI->FindTargetEnemy(GetObject(), kReach)) {
            target->Damage(kBlow, EDamageType::Arrow);
            world.Destroy(GetObject());
            return;
        }
    }
    // Forward taken again in the arrow's own frame: whichever way it faces along the
    // lane, it flies towards -z, against the creatures.
    Transform& transform = GetTransform();
    transform.Translate(transform.Forward() * (-kSpeed * Time::fixedStep));
}

}  // namespace sg
