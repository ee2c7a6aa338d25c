// SPDX-License-Identifier: MIT
// The copies a battle made, and their removal at its end.
#include "battle/BattleMade.h"

#include "platform/World.h"

namespace sg {

void BattleMade::Note(SceneObject& copy) {
    if (++notesSincePrune_ >= kPruneEvery) {
        // Arrows and bodies come and go all battle long: the list keeps only the living.
        std::erase_if(made_, [](const Ref<SceneObject>& object) { return !object; });
        notesSincePrune_ = 0;
    }
    made_.emplace_back(copy);
}

void BattleMade::DestroyAll(World& world) {
    for (const Ref<SceneObject>& object : made_)
        if (object && !object->GetParent()) world.Destroy(*object);
    made_.clear();
    notesSincePrune_ = 0;
}

}  // namespace sg
