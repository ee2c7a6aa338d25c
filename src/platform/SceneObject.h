// SPDX-License-Identifier: MIT
// A node of the scene: name, active flag, parent and children, transform, components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace sg {

class World;

class SceneObject {
public:
    SceneObject(World& world, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    [[nodiscard]] const std::string& GetName() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetActive(bool active) noexcept;
    [[nodiscard]] bool IsActive() const noexcept { return active_; }
    // Active itself and every ancestor active, and not destroyed. Asked of every
    // component in every walk, so the answer is kept until the tree changes.
    [[nodiscard]] bool IsActiveInTree() const noexcept {
        return cachedGeneration_ == *treeGeneration_ ? cachedActive_ : RefreshActiveInTree();
    }
    [[nodiscard]] bool IsDestroyed() const noexcept { return !life_->alive; }

    [[nodiscard]] SceneObject* GetParent() const noexcept { return parent_; }
    [[nodiscard]] const std::vector<SceneObject*>& GetChildren() const noexcept { return children_; }
    // Re-parents the object; with keepWorldPlacement its world position and rotation stay.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    [[nodiscard]] SceneObject* FindChild(std::string_view name) const;  // direct children only

    [[nodiscard]] Transform& GetTransform() noexcept { return transform_; }
    [[nodiscard]] const Transform& GetTransform() const noexcept { return transform_; }
    [[nodiscard]] World& GetWorld() const noexcept { return *world_; }

    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    [[nodiscard]] T* Get() const;
    [[nodiscard]] Component* GetFirstGameComponent() const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& GetComponents() const noexcept { return components_; }

    // The template this object was copied from, if any (for tools that name units).
    [[nodiscard]] const Ref<SceneObject>& GetOrigin() const noexcept { return origin_; }

private:
    friend class World;
    friend const std::shared_ptr<LifeToken>& LifeTokenOf(const SceneObject&);
    void AttachComponent(std::unique_ptr<Component> component);
    bool RefreshActiveInTree() const noexcept;

    World* world_;
    const std::uint64_t* treeGeneration_;  // the world's: it changes with every change of the tree
    std::string name_;
    bool active_ = true;
    mutable std::uint64_t cachedGeneration_ = 0;  // the tree generation of cachedActive_
    mutable bool cachedActive_ = false;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    Ref<SceneObject> origin_;
    std::uint32_t objectSlot_ = 0;  // its place in the world's list of objects
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class T>
T* SceneObject::Get() const {
    // A final class made by its own base template is found by its key, anything else by a cast.
    constexpr bool byKey = std::is_final_v<T> && (std::is_base_of_v<EngineComponent<T>, T> || std::is_base_of_v<Behaviour<T>, T>);
    for (const auto& component : components_) {
        if constexpr (byKey) {
            if (component->ClassKey() == &T::kClassKey) return static_cast<T*>(component.get());
        } else if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* Component::Get() const {
    return object_->Get<T>();
}

inline Transform& Component::GetTransform() const noexcept { return object_->GetTransform(); }
inline World& Component::GetWorld() const noexcept { return object_->GetWorld(); }

// What a walk over a tree does after it has visited an object.
enum class TreeWalk {
    Descend,       // on to the object's children
    SkipChildren,  // on past everything below the object
    Stop,          // no further
};

namespace detail {
template <class Object, class Visit>
bool WalkTree(Object& object, Visit& visit) {
    if (object.IsDestroyed()) return true;
    TreeWalk next = TreeWalk::Descend;
    if constexpr (std::is_void_v<std::invoke_result_t<Visit&, Object&>>)
        visit(object);
    else
        next = visit(object);
    if (next == TreeWalk::Stop) return false;
    if (next == TreeWalk::SkipChildren) return true;
    for (SceneObject* child : object.GetChildren())
        if (!WalkTree<Object>(*child, visit)) return false;
    return true;
}
}  // namespace detail

// Visits `root` and what lies below it depth first, in scene order: an object before
// its children, children in order (the order they are drawn in). Destroyed objects,
// and so everything below them, are passed over. The visitor returns nothing (the walk
// goes everywhere) or a TreeWalk. Returns false when the visitor stopped the walk.
template <class Object, class Visit>
    requires std::is_same_v<std::remove_const_t<Object>, SceneObject>
bool ForEachInTree(Object& root, Visit&& visit) {
    return detail::WalkTree<Object>(root, visit);
}

// The same over several trees in order: the world's roots, say.
template <class Visit>
bool ForEachInTree(const std::vector<SceneObject*>& roots, Visit&& visit) {
    for (SceneObject* root : roots)
        if (!detail::WalkTree<SceneObject>(*root, visit)) return false;
    return true;
}

}  // namespace sg
