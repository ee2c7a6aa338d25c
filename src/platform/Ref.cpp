// The copy scope that redirects references inside a copied tree.
#include "platform/Ref.h"

#include "platform/Event.h"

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

HandlerId HandlerId::Unique() {
    static unsigned long next = 0;
    HandlerId id;
    id.serial_ = ++next;
    return id;
}

}  // namespace sg
