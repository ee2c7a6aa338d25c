// SPDX-License-Identifier: MIT
// Scene objects: hierarchy, activity and their components.
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/World.h"

namespace sg {

const std::shared_ptr<LifeToken>& LifeTokenOf(const SceneObject& object) { return object.life_; }
// A component has no token of its own, so a Ref to it goes dead together with its object.
const std::shared_ptr<LifeToken>& LifeTokenOf(const Component& component) {
    return LifeTokenOf(component.GetObject());
}

SceneObject::SceneObject(World& world, std::string name)
    : world_(&world), treeGeneration_(&world.GetTreeGeneration()), name_(std::move(name)) {}

// Handles share ownership of the token, so it outlives the object and their Get() returns null
// from here on.
SceneObject::~SceneObject() { life_->alive = false; }

void SceneObject::SetActive(bool active) noexcept {
    if (active_ == active) return;
    active_ = active;
    // Cached IsActiveInTree answers below this object hold only while the tree generation stays
    // the same.
    world_->ChangeTree();
    if (active) world_->QueueStartsUnder(*this);
}

bool SceneObject::RefreshActiveInTree() const noexcept {
    const std::uint64_t generation = *treeGeneration_;
    bool active = active_ && life_->alive;
    // Asking the parent through its own cache refreshes the whole chain upwards, so a sibling
    // asked next climbs just one level.
    if (active && parent_) active = parent_->IsActiveInTree();
    cachedGeneration_ = generation;
    cachedActive_ = active;
    return active;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    // Both are read before Reparent, because afterwards the same local values would be measured
    // from the new parent.
    const Vector3 position = transform_.GetPosition();
    const Quaternion rotation = transform_.GetRotation();
    world_->Reparent(*this, parent);
    if (keepWorldPlacement) transform_.SetPositionAndRotation(position, rotation);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : children_)
        if (!child->IsDestroyed() && child->GetName() == name) return child;
    return nullptr;
}

Component* SceneObject::GetFirstGameComponent() const {
    for (const auto& component : components_)
        if (component->IsGameComponent()) return component.get();
    return nullptr;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    // The owner is set before Register, since GetWorld and GetTransform go through it. The
    // reference is taken before the move empties the pointer.
    component->object_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    world_->Register(attached);
}

}  // namespace sg
