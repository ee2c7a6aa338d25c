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

    static CopyScope* Current();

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
};

// Defined in SceneObject.h; declared here so Ref can take a token from a pointer.
const std::shared_ptr<LifeToken>& LifeTokenOf(const SceneObject& object);
const std::shared_ptr<LifeToken>& LifeTokenOf(const Component& component);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = LifeTokenOf(*target);
    }
    Ref(T& target) : Ref(&target) {}

    Ref(const Ref& other) : ptr_(other.ptr_), life_(other.life_) { TrackCopy(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref& operator=(const Ref& other) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;

    [[nodiscard]] T* Get() const noexcept { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target && "Ref: dereferencing a handle to none or to a destroyed object");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    friend bool operator==(const Ref& ref, std::nullptr_t) noexcept { return ref.Get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
        return a.Get() == b.Get();
    }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

private:
    void TrackCopy() {
        if (ptr_ == nullptr) return;
        if (CopyScope* scope = CopyScope::Current()) scope->Track(this, &Ref::PatchInto);
    }

    static void PatchInto(void* self, const CopyScope& scope) {
        auto& ref = *static_cast<Ref*>(self);
        if constexpr (std::is_base_of_v<Component, T>) {
            if (Component* copy = scope.FindComponent(ref.ptr_)) ref = Ref(dynamic_cast<T*>(copy));
        } else {
            if (SceneObject* copy = scope.FindObject(ref.ptr_)) ref = Ref(copy);
        }
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace sg
