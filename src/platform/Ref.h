// SPDX-License-Identifier: MIT
// Typed weak handles to scene objects and components.
//
// A Ref compares equal to none once its object is destroyed, so game code can keep
// Refs across steps without ever touching freed memory. While the engine copies a
// template, every Ref copied with it is recorded and afterwards redirected to the
// copy when it pointed into the copied tree (see CopyScope).
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sg {

class SceneObject;
class Component;

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Active while the engine copies a template: collects the Refs copied with it and
// maps the originals of the copied tree to their copies.
class CopyScope {
public:
    using Patch = void (*)(void* ref, const CopyScope& scope);

    CopyScope();
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

    static CopyScope* Current() noexcept { return current_; }

    void Track(void* ref, Patch patch) { refs_.push_back({ref, patch}); }
    void MapObject(const SceneObject* original, SceneObject* copy) { objects_[original] = copy; }
    void MapComponent(const Component* original, Component* copy) { components_[original] = copy; }
    SceneObject* FindObject(const SceneObject* original) const;
    Component* FindComponent(const Component* original) const;

    // Redirects every tracked Ref that points into the copied tree.
    void PatchAll();

private:
    struct TrackedRef {
        void* ref;
        Patch patch;
    };
    std::vector<TrackedRef> refs_;
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
    CopyScope* previous_;
    // Read by every copy of a handle, so it is inline rather than behind a call.
    static inline thread_local CopyScope* current_ = nullptr;
};

// Defined in SceneObject.cpp; declared here so Ref can take a token from a pointer.
const std::shared_ptr<LifeToken>& LifeTokenOf(const SceneObject& object);
const std::shared_ptr<LifeToken>& LifeTokenOf(const Component& component);

// The untyped part of a Ref. Copying it needs no complete type, so components can
// hold Refs to classes that are only declared where they are copied.
class RefBase {
public:
    RefBase(const RefBase& other)
        : ptr_(other.ptr_), life_(other.life_), object_(other.object_), component_(other.component_), rebind_(other.rebind_) {
        if (ptr_ == nullptr) return;
        if (CopyScope* scope = CopyScope::Current()) scope->Track(this, &RefBase::PatchInto);
    }
    RefBase& operator=(const RefBase& other) = default;
    RefBase(RefBase&&) noexcept = default;
    RefBase& operator=(RefBase&&) noexcept = default;

    using Rebind = void* (*)(void* copy);  // the copied object or component -> the typed target

    RefBase() = default;
    RefBase(void* target, std::shared_ptr<LifeToken> life, const SceneObject* object, const Component* component,
            Rebind rebind)
        : ptr_(target), life_(std::move(life)), object_(object), component_(component), rebind_(rebind) {}
    ~RefBase() = default;

protected:
    [[nodiscard]] void* Raw() const noexcept { return (life_ && life_->alive) ? ptr_ : nullptr; }

private:
    static void PatchInto(void* self, const CopyScope& scope);

    void* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
    const SceneObject* object_ = nullptr;     // set when the handle names a scene object
    const Component* component_ = nullptr;    // set when it names a component
    Rebind rebind_ = nullptr;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(Make(target)) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    [[nodiscard]] T* Get() const noexcept { return static_cast<T*>(Raw()); }
    T* operator->() const {
        T* target = Get();
        assert(target && "Ref: dereferencing a handle to none or to a destroyed object");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    friend bool operator==(const Ref& ref, std::nullptr_t) noexcept { return ref.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

private:
    static RefBase Make(T* target) {
        if (!target) return RefBase();
        if constexpr (std::is_base_of_v<Component, T>) {
            const Component* component = target;
            return RefBase(target, LifeTokenOf(*component), nullptr, component,
                           [](void* copy) -> void* { return dynamic_cast<T*>(static_cast<Component*>(copy)); });
        } else {
            static_assert(std::is_same_v<T, SceneObject>, "Ref: only scene objects and components have handles");
            return RefBase(target, LifeTokenOf(*target), target, nullptr, [](void* copy) -> void* { return copy; });
        }
    }
};

}  // namespace sg
