// SPDX-License-Identifier: MIT
// A list of the battle's units in their order, with the units of each lane packed by
// position for the target queries.
//
// A lane is an exact x (float equality, no tolerance). Every unit's transform tells the
// list when it moves, so a packed position is the unit's own at every moment. A lane
// keeps its units in order of z, so a query with a range looks only at the units whose
// z is within the range of the asker's (no other can be: a distance is never less than
// its gap in z), and breaks ties of distance by the order of the list, as a walk of the
// whole list would. Entries the lanes cannot hold (a unit with a parent, one listed
// twice or in another list) send the queries back to walking the whole list until
// they leave.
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
    [[nodiscard]] const Ref<Unit>& back() const { return refs_.back(); }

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
        auto at = lane->units.begin();
        const auto end = lane->units.end();
        // The gap in z, as the distance works it out, grows with z: those too far behind
        // form the front of the lane, those too far ahead its back. The root of a square
        // is exact, so a distance is never less than its gap in z.
        const float reach = range ? *range : std::numeric_limits<float>::infinity();
        if (range) at = std::partition_point(at, end, [&](const Packed& packed) { return packed.position.z - from.z <= -reach; });
        const Node* result = nullptr;
        float minimum = std::numeric_limits<float>::max();  // nothing as far as this is ever found
        for (; at != end && at->position.z - from.z < reach; ++at) {
            if (!keep(at->position)) continue;
            const float distance = Distance(at->position, from);
            if (!(distance <= minimum)) continue;
            const Node& node = nodes_[at->node];
            // Of two as near, the earlier in the list; none is nearer than nothing.
            if (distance == minimum && (!result || node.order > result->order)) continue;
            const Unit* unit = node.ref.Get();
            if (!unit || !passes(*unit)) continue;
            result = &node;
            minimum = distance;
        }
        if (!result || !(minimum < reach)) return Ref<Unit>();
        return result->ref;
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
        std::vector<Packed> units;  // by z; lane 0 in no order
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

    // A unit with a coordinate that is not finite is at no finite distance from anyone,
    // so no query finds it: it waits in lane 0, which no x matches.
    static bool IsFinite(Vector3 position) {
        return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
    }
    std::uint32_t LaneOf(Vector3 position) {
        if (lanes_.empty()) lanes_.push_back({std::numeric_limits<float>::quiet_NaN(), {}});
        if (!IsFinite(position)) return 0;
        const float x = position.x;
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

    // Into its lane at its place by z.
    void Place(std::uint32_t id, Vector3 position) {
        Node& node = nodes_[id];
        node.lane = LaneOf(position);
        std::vector<Packed>& units = lanes_[node.lane].units;
        auto at = node.lane == 0 ? units.end()
                                 : std::partition_point(units.begin(), units.end(),
                                                        [&](const Packed& packed) { return packed.position.z <= position.z; });
        at = units.insert(at, Packed{position, id});
        Renumber(units, static_cast<std::size_t>(at - units.begin()));
    }
    // Back into order after a move along the lane: units pass each other one at a time.
    void Resort(std::vector<Packed>& units, std::uint32_t slot) {
        while (slot > 0 && units[slot - 1].position.z > units[slot].position.z) {
            std::swap(units[slot - 1], units[slot]);
            nodes_[units[slot].node].slot = slot;
            --slot;
            nodes_[units[slot].node].slot = slot;
        }
        while (slot + 1 < units.size() && units[slot + 1].position.z < units[slot].position.z) {
            std::swap(units[slot + 1], units[slot]);
            nodes_[units[slot].node].slot = slot;
            ++slot;
            nodes_[units[slot].node].slot = slot;
        }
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
        const bool finite = IsFinite(position);
        if (node.lane != 0 && finite && position.x == lane.x) {
            lane.units[node.slot].position = position;
            Resort(lane.units, node.slot);
            return;
        }
        if (node.lane == 0 && !finite) {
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
    std::vector<Lane> lanes_;  // lane 0: the units not at a finite position
    std::uint64_t nextOrder_ = 0;
    std::size_t unindexed_ = 0;  // entries the lanes do not hold, or hold with a stale position
};

}  // namespace sg
