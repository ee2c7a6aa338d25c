// SPDX-License-Identifier: MIT
// World placement through the parent chain.
#include "platform/Transform.h"

#include "platform/SceneObject.h"

namespace sg {

Vector3 Transform::ParentedPosition() const { return parent_->GetPosition() + parent_->GetRotation() * localPosition_; }

Quaternion Transform::ParentedRotation() const { return parent_->GetRotation() * localRotation_; }

void Transform::SetParentedPosition(Vector3 position) {
    // Undoes ParentedPosition: with an unrotated parent at x 10, world x 12 becomes local x 2.
    // Going through SetLocalPosition also tells the watcher.
    SetLocalPosition(glm::inverse(parent_->GetRotation()) * (position - parent_->GetPosition()));
}

void Transform::SetRotation(Quaternion rotation) {
    if (!parent_) {
        localRotation_ = rotation;
        return;
    }
    localRotation_ = glm::inverse(parent_->GetRotation()) * rotation;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}


void Transform::LookAt(Vector3 target) {
    const Vector3 direction = target - GetPosition();
    // A target at the object's own position gives no direction to face, so the rotation stays as
    // it was.
    if (direction == Vector3(0.0f)) return;
    SetRotation(LookRotation(direction, kWorldUp));
}


void Transform::SpinAboutUp(float degrees) {
    // Multiplying on the right turns about the object's own up axis; on the left it would be the
    // parent's.
    localRotation_ = localRotation_ * glm::angleAxis(glm::radians(degrees), kWorldUp);
}

}  // namespace sg
