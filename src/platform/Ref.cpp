// SPDX-License-Identifier: MIT
// The copy scope that redirects references inside a copied tree.
#include "platform/Ref.h"

namespace sg {

CopyScope::CopyScope() : previous_(current_) { current_ = this; }
CopyScope::~CopyScope() { current_ = previous_; }

SceneObject* CopyScope::FindObject(const SceneObject* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
}

Component* CopyScope::FindComponent(const Component* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
}

void CopyScope::PatchAll() {
    // Patching assigns Refs, which tracks nothing; stop tracking first all the same.
    CopyScope* saved = current_;
    current_ = previous_;
    for (const TrackedRef& tracked : refs_) tracked.patch(tracked.ref, *this);
    current_ = saved;
}

void RefBase::PatchInto(void* self, const CopyScope& scope) {
    auto& ref = *static_cast<RefBase*>(self);
    if (ref.component_) {
        Component* copy = scope.FindComponent(ref.component_);
        if (!copy) return;
        ref.ptr_ = ref.rebind_(copy);
        ref.component_ = copy;
        ref.life_ = LifeTokenOf(*copy);
    } else if (ref.object_) {
        SceneObject* copy = scope.FindObject(ref.object_);
        if (!copy) return;
        ref.ptr_ = ref.rebind_(copy);
        ref.object_ = copy;
        ref.life_ = LifeTokenOf(*copy);
    }
}

}  // namespace sg
