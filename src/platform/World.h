// SPDX-License-Identifier: MIT
// The world: owns every scene object and drives the frame.
//
// One frame, in this order:
//   1. input events are queued (by the backend, before RunFrame);
//   2. fixed steps: the frame's real length times the time scale fills an accumulator,
//      and a step runs for every whole 0.02 s in it (at most kMaxStepsPerFrame); the
//      scale is read again before each step. In each step: pending Starts, every
//      FixedStep, every animator advances, then the delayed destructions that are due;
//   3. pending Starts, then the UI events (pointer routing, key handlers, focus changes);
//   4. pending Starts, every FrameStep, then the routines;
//   5. destroyed objects are freed.
// Rendering (6) is the backend's, after RunFrame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/GappedList.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/PlayClock.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace sg {

class Animator;
class AdServices;
class FileSystem;
class BoxCollider;
class Camera;
class PointerRouter;
class WorldTap;

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
};

struct RaycastHit {
    SceneObject* object = nullptr;
    Component* gameComponent = nullptr;  // the first game component of the hit object, or none
    float distance = 0.0f;
};

enum class PointerPhase { Down, Drag, Up };

struct PointerEvent {
    PointerPhase phase;
    Vector2 position;  // logical screen points
};

// A routine body runs up to its next wait and returns the seconds of game time to
// wait, or nothing when it has finished.
using RoutineBody = std::function<std::optional<double>()>;

struct WorldServices {
    Clock& clock;
    AudioOutput& audio;
    Application& application;
    Log::Mode logMode = Log::Mode::Memory;
    std::uint32_t seed = 1;
    FileSystem* files = nullptr;  // none: nothing is read or saved
    std::string dataFolder;       // the private data folder, without a trailing slash
    AdServices* ads = nullptr;    // none: the game runs without advertising
};

class World {
public:
    static constexpr int kMaxStepsPerFrame = 16;  // about 0.333 s of game time
    static constexpr float kScreenWidth = 1280.0f;
    static constexpr float kScreenHeight = 720.0f;

    explicit World(WorldServices services);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // --- Objects ---
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Deep-copies an object with its components and children to the root of the scene,
    // at the original's world position and rotation, keeping its own active flag.
    // References inside the copied tree are redirected to the copies.
    SceneObject& Copy(const SceneObject& original);
    template <class T>
    T& Copy(const T& originalComponent);  // copies its object; returns the matching component
    // Raised with the root of every copy, once its references point into it.
    Event<SceneObject&> onCopied;
    void Destroy(SceneObject& object);
    void Destroy(SceneObject& object, double seconds);  // after that much game time
    [[nodiscard]] SceneObject* FindObject(std::string_view name) const;  // first live match
    [[nodiscard]] const std::vector<SceneObject*>& GetRoots() const noexcept { return roots_; }
    [[nodiscard]] std::size_t CountLiveObjects() const noexcept;

    // Ends the scene as if the process ended: every object goes at once, with the
    // routines, delayed destructions and pending input. Clocks, the step count, the
    // random sequence and the log go on; the time scale is back to 1 and the play
    // clock runs at rate 1.
    void ClearScene();

    // --- Routines ---
    void StartRoutine(Component& owner, RoutineBody body);

    // --- Frame ---
    void RunFrame(std::int64_t realTicks);
    // A frame of no length for one event: pending Starts, the event and the UI
    // dispatch, pending Starts again, the freeing of destroyed objects.
    void RunEventFrame(const std::function<void()>& event = {});
    void QueuePointer(PointerEvent event);
    void QueueKey(Key key);
    void QueueFocus(bool hasFocus);
    // Sees every input and frame from now on (none: nothing does); the tap outlives
    // its use here.
    void SetTap(WorldTap* tap) noexcept { tap_ = tap; }
    [[nodiscard]] WorldTap* GetTap() const noexcept { return tap_; }
    // One component's FixedStep alone, outside any frame (no Starts, no animators, no
    // destructions): for tests that step a single unit by hand.
    void RunFixedStepOf(Component& component) { component.FixedStep(); }

    // --- Services ---
    [[nodiscard]] Time& GetTime() noexcept { return time_; }
    [[nodiscard]] const Time& GetTime() const noexcept { return time_; }
    [[nodiscard]] Timestamp Now() const { return clock_.Now(); }  // the wall clock
    // The wall clock as play sees it: held while paused, faster at double speed.
    [[nodiscard]] PlayClock& GetPlayClock() noexcept { return playClock_; }
    [[nodiscard]] const PlayClock& GetPlayClock() const noexcept { return playClock_; }
    [[nodiscard]] Random& GetRandom() noexcept { return random_; }
    [[nodiscard]] const Random& GetRandom() const noexcept { return random_; }
    [[nodiscard]] Input& GetInput() noexcept { return input_; }
    [[nodiscard]] Log& GetLog() noexcept { return log_; }
    [[nodiscard]] AudioOutput& GetAudio() noexcept { return audio_; }
    [[nodiscard]] Application& GetApplication() noexcept { return application_; }
    [[nodiscard]] FileSystem* GetFiles() const noexcept { return files_; }
    [[nodiscard]] const std::string& GetDataFolder() const noexcept { return dataFolder_; }
    [[nodiscard]] AdServices* GetAds() const noexcept { return ads_; }
    void SetAds(AdServices* ads) noexcept { ads_ = ads; }  // a new run brings new services
    [[nodiscard]] Camera* GetMainCamera() const;
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray) const;
    [[nodiscard]] PointerRouter& GetPointerRouter() noexcept { return *pointerRouter_; }

    // Engine side: every change of an active flag, a parent or a destruction starts a
    // new generation, which tells objects that their cached active state is stale.
    void ChangeTree() noexcept { ++treeGeneration_; }
    [[nodiscard]] const std::uint64_t& GetTreeGeneration() const noexcept { return treeGeneration_; }

    // Engine side: used by SceneObject when components are added.
    void Register(Component& component);
    // Engine side: an object was shown; what waits under it to start may start now.
    void QueueStartsUnder(SceneObject& object);

private:
    friend class SceneObject;
    void Reparent(SceneObject& object, SceneObject* parent);

    struct DelayedDestroy {
        Ref<SceneObject> object;
        std::int64_t dueGameTicks;
    };
    struct Routine {
        Ref<Component> owner;
        RoutineBody body;
        std::int64_t dueGameTicks;
    };

    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, CopyScope& scope);
    void MarkDestroyed(SceneObject& object);
    void RunPendingStarts();
    void MarkStarted(Component& component);
    void RunFixedStep();
    void DispatchUiEvents();
    void RunFrameSteps();
    void RunRoutines();
    void FreeDestroyed();
    void Free(SceneObject& object);
    template <class List, class Fn>
    void ForEachLiveComponent(const List& list, Fn&& fn);

    Clock& clock_;
    PlayClock playClock_;
    AudioOutput& audio_;
    Application& application_;
    FileSystem* files_;
    std::string dataFolder_;
    AdServices* ads_;
    Time time_;
    Random random_;
    Input input_;
    Log log_;
    std::unique_ptr<PointerRouter> pointerRouter_;
    WorldTap* tap_ = nullptr;

    // A component that may start at the next pass, by its order of registration (a gap,
    // none, once it has started or been found hidden).
    struct PendingStart {
        std::uint64_t serial;
        Component* component;
    };

    // Every list below is in creation order; the walked ones leave gaps where entries
    // were freed (GappedList), so freeing costs what died.
    GappedList<SceneObject, std::unique_ptr<SceneObject>, &SceneObject::objectSlot_> objects_;
    std::vector<SceneObject*> roots_;
    GappedList<Component, Component*, &Component::fixedStepSlot_> fixedStepComponents_;  // those with the hook
    GappedList<Component, Component*, &Component::frameStepSlot_> frameStepComponents_;
    GappedList<Animator, Animator*, &Component::kindSlot_> animators_;
    GappedList<BoxCollider, BoxCollider*, &Component::kindSlot_> colliders_;
    GappedList<Camera, Camera*, &Component::kindSlot_> cameras_;
    // Only the components that may start: new ones, and hidden ones whose object was
    // shown since (QueueStartsUnder); one found hidden leaves until it is shown again.
    std::vector<PendingStart> pendingStart_;
    std::uint64_t nextSerial_ = 0;
    bool inStartPass_ = false;
    std::size_t startPassPosition_ = 0;  // the entry being started, while in a pass
    std::vector<SceneObject*> destroyed_;  // Destroy's objects since the last freeing
    std::vector<SceneObject*> walkScratch_;
    std::vector<PendingStart> foundScratch_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Routine> routines_;
    std::vector<PointerEvent> pendingPointer_;
    std::vector<Key> pendingKeys_;
    std::vector<bool> pendingFocus_;
    double accumulatorTicks_ = 0.0;
    std::uint64_t treeGeneration_ = 1;
};

template <class T>
T& World::Copy(const T& originalComponent) {
    const SceneObject& original = originalComponent.GetObject();
    SceneObject& copy = Copy(original);
    const auto& from = original.GetComponents();
    const auto& to = copy.GetComponents();
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == &originalComponent) return static_cast<T&>(*to[i]);
    return *copy.Get<T>();  // unreachable: the component is on its object
}

}  // namespace sg
