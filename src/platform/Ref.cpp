// SPDX-License-Identifier: MIT
// The copy scope that redirects references inside a copied tree.
#include "platform/Ref.h"

namespace sg {

namespace {
thread_local CopyScope* currentScope = nullptr;
}

CopyScope::CopyScope() : previous_(currentScope) { currentScope = this; }
CopyScope::~CopyScope() { currentScope = previous_; }
CopyScope* CopyScope::Current() { return currentScope; }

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
    CopyScope* saved = currentScope;
    currentScope = previous_;
    for (const TrackedRef& tracked : refs_) tracked.patch(tracked.ref, *this);
    currentScope = saved;
}

RefBase::RefBase(const RefBase& other)
    : ptr_(other.ptr_), life_(other.life_), object_(other.object_), component_(other.component_), rebind_(other.rebind_) {
    if (ptr_ == nullptr) return;
    if (CopyScope* scope = CopyScope::Current()) scope->Track(this, &RefBase::PatchInto);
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
