// The sim's game: quiet backends, the virtual clock, pointer input only.
#include "app/SimGame.h"

#include <functional>
#include <vector>

#include "app/GameSession.h"
#include "battle/CanvasUI.h"
#include "platform/PointerRouter.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/VirtualClock.h"

namespace sg {

namespace {

// Nothing is listened to in a sim, so nothing is kept either.
class SilentAudioOutput final : public AudioOutput {
public:
    void Play(const AudioSource&, const AudioClip&) override {}
    void Stop(const AudioSource&) override {}
};

// Searches depth first in child order, so the first match wins. A hidden or destroyed object ends
// the search of its whole branch; an object with the right name but no Button is passed over,
// though its children are still searched.
SceneObject* FindShownButton(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (object->IsDestroyed() || !object->IsActiveInTree()) continue;
        if (object->GetName() == name && object->Get<Button>()) return object;
        if (SceneObject* found = FindShownButton(object->GetChildren(), name)) return found;
    }
    return nullptr;
}

}  // namespace

struct SimGame::Backends {
    VirtualClock clock;
    SilentAudioOutput audio;
    RecordingApplication application;
    ScriptedAds ads;  // never told to load anything: no advertisement ever shows
};

SimGame::SimGame(std::string dataFolder, std::uint32_t seed, FileSystem& files)
    : backends_(std::make_unique<Backends>()) {
    // The services come out of backends_, which the initializer list has already filled, so the
    // session can be built only now.
    session_ = std::make_unique<GameSession>(WorldServices{backends_->clock, backends_->audio, backends_->application,
                                                           Log::Mode::Memory, seed, &files, std::move(dataFolder),
                                                           &backends_->ads});
}

SimGame::~SimGame() {
    // The scene's adapter still holds the services: the scene goes first.
    session_.reset();
}

void SimGame::Begin() {
    // CanvasUI keeps isFirst and activeLevel in statics. Without this reset, a second game in the
    // same process would open on the level the last one left, not on highestFinishedLevel + 1 from
    // its own saves.
    CanvasUI::ResetProcessState();
    session_->Begin();
}

void SimGame::Step() {
    // The clock moves before the frame runs, and by the same number of ticks, or the clock and the
    // game would drift apart.
    backends_->clock.Advance(Time::kStepTicks);
    session_->GetWorld().RunFrame(Time::kStepTicks);
}

void SimGame::Tap(Vector2 point) {
    World& world = session_->GetWorld();
    world.RunEventFrame([&] {
        world.QueuePointer({PointerPhase::Down, point});
        world.QueuePointer({PointerPhase::Up, point});
    });
}

bool SimGame::Click(std::string_view buttonName) {
    World& world = session_->GetWorld();
    SceneObject* button = FindShownButton(world.GetRoots(), buttonName);
    if (!button) return false;
    const Vector3 centre = button->GetTransform().GetPosition();
    // The hit must be the button object itself: a hit on one of its children also gives false, and
    // no tap is sent.
    if (world.GetPointerRouter().HitTest({centre.x, centre.y}) != button) return false;
    Tap({centre.x, centre.y});
    return true;
}

World& SimGame::GetWorld() { return session_->GetWorld(); }

const CanvasUI& SimGame::GetCanvasUI() const { return session_->GetCanvasUI(); }

double SimGame::GetGameSeconds() const { return session_->GetWorld().GetTime().GetGameTime(); }

}  // namespace sg
