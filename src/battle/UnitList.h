// SPDX-License-Identifier: MIT
// A list of the battle's units in their order, with the units of each lane packed by
// position for the target queries.
//
// A lane is an exact x (float equality, no tolerance). Every unit's transform tells the
// list when it moves, so a packed position is the unit's own at every moment, and a
// lane holds its units in list order: a walk of one lane meets them as a walk of the
// whole list would, without a hop through handle, component and object per entry.
// Entries the lanes cannot hold (a unit with a parent, one listed twice or in another
// list) send the queries back to walking the whole list until they leave.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace sg {

template <class Unit>
class UnitList final : private TransformWatch {
public:
    using const_iterator = typename std::vector<Ref<Unit>>::const_iterator;

    UnitList() = default;
    // A copied controller holds the same handles but no lanes: its queries walk the list.
    UnitList(const UnitList& other) : refs_(other.refs_), entryNodes_(other.refs_.size(), kUnindexed) {
        unindexed_ = refs_.size();
    }
    UnitList& operator=(const UnitList&) = delete;
    ~UnitList() { StopWatching(); }

    // --- The list, as a vector of handles ---
    [[nodiscard]] std::size_t size() const noexcept { return refs_.size(); }
    [[nodiscard]] bool empty() const noexcept { return refs_.empty(); }
    [[nodiscard]] const_iterator begin() const noexcept { return refs_.begin(); }
    [[nodiscard]] const_iterator end() const noexcept { return refs_.end(); }
    [[nodiscard]] const Ref<Unit>& operator[](std::size_t index) const { return refs_[index]; }
    [[nodiscard]] const Ref<Unit>& at(std::size_t index) const { return refs_.at(index); }

    void push_back(const Ref<Unit>& ref) { Append(ref); }
    template <class... Args>
    void emplace_back(Args&&... args) {
        Append(Ref<Unit>(std::forward<Args>(args)...));
    }
    const_iterator erase(const_iterator at) {
        const auto index = static_cast<std::size_t>(at - refs_.begin());
        Forget(entryNodes_[index]);
        entryNodes_.erase(entryNodes_.begin() + static_cast<std::ptrdiff_t>(index));
        return refs_.erase(at);
    }
    void clear() {
        StopWatching();
        refs_.clear();
        entryNodes_.clear();
        nodes_.clear();
        freeNodes_.clear();
        lanes_.clear();
        unindexed_ = 0;
    }

    // --- Queries ---

    // The nearest unit in the lane of `from` (a unit at exactly from.x) whose position
    // `keep` accepts and which `passes`, when it is strictly within `range` (no range:
    // however far). Among equals the earliest in the list wins. Handles to none are
    // skipped. Each unit's distance is the engine's Distance from `from`.
    template <class Keep, class Passes>
    [[nodiscard]] Ref<Unit> FindNearestInLane(Vector3 from, std::optional<float> range, Keep&& keep,
                                              Passes&& passes) const {
        if (unindexed_ > 0) return WalkWholeList(from, range, keep, passes);
        const Lane* lane = FindLane(from.x);
        if (!lane) return Ref<Unit>();
        const Node* result = nullptr;
        float minimum = std::numeric_limits<float>::max();
        float minimumSquared = std::numeric_limits<float>::infinity();
        for (const Packed& packed : lane->units) {
            // The root is monotonic: a square no smaller than the minimum's never gives a
            // smaller distance, so the root is taken only where it can decide.
            const float squared = SquaredDistance(packed.position, from);
            if (!(squared < minimumSquared) || !keep(packed.position)) continue;
            const float distance = std::sqrt(squared);
            if (!(distance < minimum)) continue;
            const Node& node = nodes_[packed.node];
            const Unit* unit = node.ref.Get();
            if (!unit || !passes(*unit)) continue;
            if (!range || distance < *range) result = &node;
            minimum = distance;
            minimumSquared = squared;
        }
        return result ? result->ref : Ref<Unit>();
    }

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();  // a handle to none
    static constexpr std::uint32_t kUnindexed = kNone - 1;  // a unit the lanes do not hold

    struct Packed {
        Vector3 position;
        std::uint32_t node;
    };
    struct Lane {
        float x;
        std::vector<Packed> units;  // in list order
    };
    struct Node {
        Ref<Unit> ref;
        const Transform* transform = nullptr;  // none once its object is freed
        std::uint64_t order = 0;                // grows with every entry: list order
        std::uint32_t lane = 0;
        std::uint32_t slot = 0;                 // in the lane's units
        bool parented = false;                  // its packed position is stale meanwhile
    };

    void Append(const Ref<Unit>& ref) {
        refs_.push_back(ref);
        entryNodes_.push_back(Index(ref));
    }

    std::uint32_t Index(const Ref<Unit>& ref) {
        const Unit* unit = ref.Get();
        if (!unit) return kNone;
        Transform& transform = unit->GetTransform();
        if (transform.GetWatch() || transform.HasParent()) {
            ++unindexed_;
            return kUnindexed;
        }
        std::uint32_t id = 0;
        if (freeNodes_.empty()) {
            id = static_cast<std::uint32_t>(nodes_.size());
            nodes_.emplace_back();
        } else {
            id = freeNodes_.back();
            freeNodes_.pop_back();
        }
        Node& node = nodes_[id];
        node.ref = ref;
        node.transform = &transform;
        node.order = nextOrder_++;
        node.parented = false;
        transform.SetWatch(this, id);
        Place(id, transform.GetLocalPosition());
        return id;
    }

    void Forget(std::uint32_t id) {
        if (id == kNone) return;
        if (id == kUnindexed) {
            --unindexed_;
            return;
        }
        Node& node = nodes_[id];
        if (node.transform) const_cast<Transform*>(node.transform)->SetWatch(nullptr);
        if (node.parented) --unindexed_;
        Unplace(id);
        node = Node{};
        freeNodes_.push_back(id);
    }

    void StopWatching() {
        for (std::size_t i = 0; i < entryNodes_.size(); ++i) {
            const std::uint32_t id = entryNodes_[i];
            if (id >= kUnindexed) continue;
            if (const Transform* transform = nodes_[id].transform) const_cast<Transform*>(transform)->SetWatch(nullptr);
        }
    }

    // A NaN x is in no lane: queries never match it, so it waits in lane 0.
    std::uint32_t LaneOf(float x) {
        if (lanes_.empty()) lanes_.push_back({std::numeric_limits<float>::quiet_NaN(), {}});
        if (std::isnan(x)) return 0;
        for (std::uint32_t i = 1; i < lanes_.size(); ++i)
            if (lanes_[i].x == x) return i;
        lanes_.push_back({x, {}});
        return static_cast<std::uint32_t>(lanes_.size() - 1);
    }
    [[nodiscard]] const Lane* FindLane(float x) const {
        for (std::size_t i = 1; i < lanes_.size(); ++i)
            if (lanes_[i].x == x) return &lanes_[i];
        return nullptr;
    }

    // Into its lane at its place in list order.
    void Place(std::uint32_t id, Vector3 position) {
        Node& node = nodes_[id];
        node.lane = LaneOf(position.x);
        std::vector<Packed>& units = lanes_[node.lane].units;
        auto at = std::upper_bound(units.begin(), units.end(), node.order,
                                   [&](std::uint64_t order, const Packed& packed) { return order < nodes_[packed.node].order; });
        at = units.insert(at, Packed{position, id});
        Renumber(units, static_cast<std::size_t>(at - units.begin()));
    }
    void Unplace(std::uint32_t id) {
        const Node& node = nodes_[id];
        std::vector<Packed>& units = lanes_[node.lane].units;
        units.erase(units.begin() + node.slot);
        Renumber(units, node.slot);
    }
    void Renumber(const std::vector<Packed>& units, std::size_t from) {
        for (std::size_t i = from; i < units.size(); ++i) nodes_[units[i].node].slot = static_cast<std::uint32_t>(i);
    }

    void OnMoved(const Transform& transform) override {
        const std::uint32_t id = transform.GetWatchKey();
        Node& node = nodes_[id];
        if (transform.HasParent()) {
            if (!node.parented) ++unindexed_;
            node.parented = true;
            return;
        }
        if (node.parented) --unindexed_;
        node.parented = false;
        const Vector3 position = transform.GetLocalPosition();
        Lane& lane = lanes_[node.lane];
        if (position.x == lane.x || (node.lane == 0 && std::isnan(position.x))) {
            lane.units[node.slot].position = position;
            return;
        }
        Unplace(id);
        Place(id, position);
    }
    void OnGone(const Transform& transform) override {
        Node& node = nodes_[transform.GetWatchKey()];
        node.transform = nullptr;  // its handle is none from now on: the walks skip it
        if (node.parented) --unindexed_;
        node.parented = false;
    }

    // The plain walk, for when some entry is not in the lanes.
    template <class Keep, class Passes>
    Ref<Unit> WalkWholeList(Vector3 from, std::optional<float> range, Keep& keep, Passes& passes) const {
        Ref<Unit> result;
        float minimum = std::numeric_limits<float>::max();
        for (const Ref<Unit>& entry : refs_) {
            const Unit* unit = entry.Get();
            if (!unit) continue;
            const Vector3 position = unit->GetTransform().GetPosition();
            if (position.x != from.x || !keep(position) || !passes(*unit)) continue;
            const float distance = Distance(position, from);
            if (distance < minimum) {
                if (!range || distance < *range) result = entry;
                minimum = distance;
            }
        }
        return result;
    }

    std::vector<Ref<Unit>> refs_;
    std::vector<std::uint32_t> entryNodes_;  // per entry: its node, kNone or kUnindexed
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> freeNodes_;
    std::vector<Lane> lanes_;  // lane 0: the units at a NaN x
    std::uint64_t nextOrder_ = 0;
    std::size_t unindexed_ = 0;  // entries the lanes do not hold, or hold with a stale position
};

}  // namespace sg
