// World placement through the parent chain.
#include "platform/Transform.h"

#include "platform/SceneObject.h"

namespace sg {

Vector3 Transform::GetPosition() const {
    const SceneObject* parent = owner_->GetParent();
    if (!parent) return localPosition_;
    const Transform& p = parent->GetTransform();
    return p.GetPosition() + p.GetRotation() * localPosition_;
}

Quaternion Transform::GetRotation() const {
    const SceneObject* parent = owner_->GetParent();
    if (!parent) return localRotation_;
    return parent->GetTransform().GetRotation() * localRotation_;
}

void Transform::SetPosition(Vector3 position) {
    const SceneObject* parent = owner_->GetParent();
    if (!parent) {
        localPosition_ = position;
        return;
    }
    const Transform& p = parent->GetTransform();
    localPosition_ = glm::inverse(p.GetRotation()) * (position - p.GetPosition());
}

void Transform::SetRotation(Quaternion rotation) {
    const SceneObject* parent = owner_->GetParent();
    if (!parent) {
        localRotation_ = rotation;
        return;
    }
    localRotation_ = glm::inverse(parent->GetTransform().GetRotation()) * rotation;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const { return GetRotation() * kWorldForward; }
Vector3 Transform::Up() const { return GetRotation() * kWorldUp; }
Vector3 Transform::Right() const { return GetRotation() * kWorldRight; }

void Transform::LookAt(Vector3 target) {
    const Vector3 direction = target - GetPosition();
    if (direction == Vector3(0.0f)) return;
    SetRotation(LookRotation(direction, kWorldUp));
}

void Transform::Translate(Vector3 localOffset) { SetPosition(GetPosition() + GetRotation() * localOffset); }

void Transform::SpinAboutUp(float degrees) {
    localRotation_ = localRotation_ * glm::angleAxis(glm::radians(degrees), kWorldUp);
}

}  // namespace sg
