// SPDX-License-Identifier: MIT
// Placement of a scene object: local position and rotation, world ones through the parents.
//
// UI objects use the same transform with positions in screen points (x right, y down).
#pragma once

#include "platform/Math.h"

namespace sg {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    // Most units stand at the root, where world and local placement are the same; their
    // positions are read in every target query, so that case stays inline.
    [[nodiscard]] Vector3 GetPosition() const { return parent_ ? ParentedPosition() : localPosition_; }
    [[nodiscard]] Quaternion GetRotation() const { return parent_ ? ParentedRotation() : localRotation_; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    [[nodiscard]] Vector3 GetLocalPosition() const noexcept { return localPosition_; }
    [[nodiscard]] Quaternion GetLocalRotation() const noexcept { return localRotation_; }
    void SetLocalPosition(Vector3 position) noexcept { localPosition_ = position; }
    void SetLocalRotation(Quaternion rotation) noexcept { localRotation_ = rotation; }

    [[nodiscard]] Vector3 Forward() const;
    [[nodiscard]] Vector3 Up() const;
    [[nodiscard]] Vector3 Right() const;

    // Turns to face a world point, keeping world up up.
    void LookAt(Vector3 target);
    // Moves by a vector taken in the object's own frame.
    void Translate(Vector3 localOffset);
    // Spins about the object's own up axis.
    void SpinAboutUp(float degrees);

private:
    friend class SceneObject;
    friend class World;
    void RebindOwner(SceneObject& owner) noexcept { owner_ = &owner; }
    [[nodiscard]] Vector3 ParentedPosition() const;
    [[nodiscard]] Quaternion ParentedRotation() const;

    SceneObject* owner_;
    const Transform* parent_ = nullptr;  // the parent object's transform; kept by the world
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = IdentityRotation();
};

}  // namespace sg
