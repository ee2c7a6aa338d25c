// SPDX-License-Identifier: MIT
// Placement of a scene object: local position and rotation, world ones through the parents.
//
// UI objects use the same transform with positions in screen points (x right, y down).
#pragma once

#include <cstdint>

#include "platform/Math.h"

namespace sg {

class SceneObject;
class Transform;

// Told of every change of a watched transform's own position and of its parent, so a
// packed copy of the position can be kept (the battle's lists of units keep one for
// their target queries). A parent's moves are not told: while a watched transform has
// a parent, its world position is the watcher's to read.
class TransformWatch {
public:
    virtual void OnMoved(const Transform& transform) = 0;
    virtual void OnGone(const Transform& transform) = 0;  // its object is freed

protected:
    ~TransformWatch() = default;
};

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform() {
        if (watch_) watch_->OnGone(*this);
    }

    // Most units stand at the root, where world and local placement are the same, and
    // move every step, so that case stays inline.
    [[nodiscard]] Vector3 GetPosition() const { return parent_ ? ParentedPosition() : localPosition_; }
    [[nodiscard]] Quaternion GetRotation() const { return parent_ ? ParentedRotation() : localRotation_; }
    void SetPosition(Vector3 position) {
        if (parent_)
            SetParentedPosition(position);
        else
            SetLocalPosition(position);
    }
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    [[nodiscard]] Vector3 GetLocalPosition() const noexcept { return localPosition_; }
    [[nodiscard]] Quaternion GetLocalRotation() const noexcept { return localRotation_; }
    void SetLocalPosition(Vector3 position) noexcept {
        localPosition_ = position;
        if (watch_) watch_->OnMoved(*this);
    }
    void SetLocalRotation(Quaternion rotation) noexcept { localRotation_ = rotation; }

    [[nodiscard]] Vector3 Forward() const { return GetRotation() * kWorldForward; }
    [[nodiscard]] Vector3 Up() const { return GetRotation() * kWorldUp; }
    [[nodiscard]] Vector3 Right() const { return GetRotation() * kWorldRight; }

    // Turns to face a world point, keeping world up up.
    void LookAt(Vector3 target);
    // Moves by a vector taken in the object's own frame.
    void Translate(Vector3 localOffset) { SetPosition(GetPosition() + GetRotation() * localOffset); }
    // Spins about the object's own up axis.
    void SpinAboutUp(float degrees);

    [[nodiscard]] bool HasParent() const noexcept { return parent_ != nullptr; }
    // One watcher at a time, with a key of its own choosing; none to stop.
    void SetWatch(TransformWatch* watch, std::uint32_t key = 0) noexcept {
        watch_ = watch;
        watchKey_ = key;
    }
    [[nodiscard]] TransformWatch* GetWatch() const noexcept { return watch_; }
    [[nodiscard]] std::uint32_t GetWatchKey() const noexcept { return watchKey_; }

private:
    friend class SceneObject;
    friend class World;
    void RebindOwner(SceneObject& owner) noexcept { owner_ = &owner; }
    void SetParentTransform(const Transform* parent) noexcept {
        parent_ = parent;
        if (watch_) watch_->OnMoved(*this);
    }
    [[nodiscard]] Vector3 ParentedPosition() const;
    [[nodiscard]] Quaternion ParentedRotation() const;
    void SetParentedPosition(Vector3 position);

    SceneObject* owner_;
    const Transform* parent_ = nullptr;  // the parent object's transform; kept by the world
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = IdentityRotation();
    TransformWatch* watch_ = nullptr;
    std::uint32_t watchKey_ = 0;
};

}  // namespace sg
