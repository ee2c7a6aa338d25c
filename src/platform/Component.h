// SPDX-License-Identifier: MIT
// Base of everything that lives on a scene object and is driven by the engine.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/Ref.h"

namespace sg {

class SceneObject;
class Transform;
class World;

class Component {
public:
    virtual ~Component() = default;

    [[nodiscard]] SceneObject& GetObject() const noexcept { return *object_; }
    [[nodiscard]] Transform& GetTransform() const noexcept;
    [[nodiscard]] World& GetWorld() const noexcept;
    template <class T>
    [[nodiscard]] T* Get() const;  // another component of the same object

    [[nodiscard]] bool IsStarted() const noexcept { return started_; }
    [[nodiscard]] bool IsAttached() const noexcept { return object_ != nullptr; }
    // Game components count for ray casts ("the first game component" of a hit).
    [[nodiscard]] virtual bool IsGameComponent() const noexcept { return false; }
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;
    // Whether the class fills the hooks at all: the engine walks only those that do.
    [[nodiscard]] virtual bool HasFixedStep() const noexcept { return true; }
    [[nodiscard]] virtual bool HasFrameStep() const noexcept { return true; }
    // One address per concrete class: finding a component of a final class compares
    // these instead of casting (SceneObject::Get), since objects are searched a lot.
    [[nodiscard]] virtual const void* ClassKey() const noexcept = 0;

protected:
    // Lifecycle hooks, called by the world alone. Start runs once, before the first
    // FixedStep or FrameStep; FixedStep once per fixed step and FrameStep once per
    // rendered frame, both only while the object is active in the tree. A component
    // class that fills them keeps them private and names its base a friend, so the
    // base can tell which hooks it fills.
    virtual void Start() {}
    virtual void FixedStep() {}
    virtual void FrameStep() {}

    Component() = default;
    // A copy belongs to no object until the engine attaches it, and has not started.
    Component(const Component&) {}
    Component& operator=(const Component&) = delete;

private:
    friend class SceneObject;
    friend class World;
    SceneObject* object_ = nullptr;
    bool started_ = false;
    // The world's bookkeeping: the order of registration, whether the component waits
    // in the list of pending Starts, and its places in the lists that the world walks.
    bool pendingStart_ = false;
    std::uint64_t serial_ = 0;
    std::uint32_t fixedStepSlot_ = kNoSlot;
    std::uint32_t frameStepSlot_ = kNoSlot;
    std::uint32_t kindSlot_ = kNoSlot;  // among the animators, colliders or cameras
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
};

// A hook that a class does not fill is the base's own: its member pointer is still
// one of Component's.
using ComponentHook = void (Component::*)();

// Engine components (renderers, colliders, UI controls, audio sources, animators).
template <class Derived>
class EngineComponent : public Component {
public:
    static constexpr char kClassKey = 0;
    [[nodiscard]] const void* ClassKey() const noexcept override { return &kClassKey; }
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    [[nodiscard]] bool HasFixedStep() const noexcept override {
        return !std::is_same_v<decltype(&Derived::FixedStep), ComponentHook>;
    }
    [[nodiscard]] bool HasFrameStep() const noexcept override {
        return !std::is_same_v<decltype(&Derived::FrameStep), ComponentHook>;
    }
};

// The game's own components.
template <class Derived>
class Behaviour : public Component {
public:
    static constexpr char kClassKey = 0;
    [[nodiscard]] const void* ClassKey() const noexcept override { return &kClassKey; }
    [[nodiscard]] bool IsGameComponent() const noexcept override { return true; }
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    [[nodiscard]] bool HasFixedStep() const noexcept override {
        return !std::is_same_v<decltype(&Derived::FixedStep), ComponentHook>;
    }
    [[nodiscard]] bool HasFrameStep() const noexcept override {
        return !std::is_same_v<decltype(&Derived::FrameStep), ComponentHook>;
    }
};

}  // namespace sg

// Component::Get<T> needs the whole SceneObject; every user of Component gets it.
#include "platform/SceneObject.h"
