// SPDX-License-Identifier: MIT
// A lane's cannon: its video button, its shot and its hiding after the shot.
#include "cannons/Cannon.h"

#include <string>

#include "battle/CanvasUI.h"
#include "cannons/CannonGun.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace sg {

// Without a canvas or a button prefab the cannon gets no button, but its audio source is already
// set, so it can still fire with sound.
void Cannon::Start() {
    audioSource = Get<AudioSource>();
    if (!canvasUI || !canvasUI->btCannonVideoPrefab) return;
    World& world = GetWorld();

    Button& copy = world.Copy(*canvasUI->btCannonVideoPrefab);
    button = copy;
    SceneObject& object = copy.GetObject();
    object.SetName("cannonButton" + std::to_string(index));

    // The shift is made in world space before projection: index 2 moves the point 1.0 forward and
    // 0.2 up, index 0 not at all.
    const float shift = static_cast<float>(index);
    Vector3 point = cannonGun ? cannonGun->GetTransform().GetPosition() : GetTransform().GetPosition();
    point += kWorldForward * (shift * kButtonOffsetForward) + kWorldUp * (shift * kButtonOffsetUp);
    if (const Camera* camera = world.GetMainCamera()) {
        const Vector3 screen = camera->WorldToScreen(point);
        object.GetTransform().SetPosition({screen.x, screen.y, 0.0f});
    }
    if (canvasUI->pnlGame) object.SetParent(canvasUI->pnlGame.Get(), true);

    // The button goes with its cannon, but a handle keeps a late click harmless.
    copy.onClick.Subscribe([self = Ref<Cannon>(this)] {
        if (self && self->canvasUI) self->canvasUI->OnClickCannonGunVideo(*self);
    });
    object.SetActive(true);
}

// Does nothing until FireGun sets fireTime; clearing it after hiding ends the count until the next
// shot.
void Cannon::FixedStep() {
    if (!fireTime) return;
    ++fireSteps_;
    fireTime = static_cast<float>(static_cast<double>(fireSteps_ * Time::kStepTicks) / kTicksPerSecond);
    if (*fireTime >= kHideAfterSeconds) {
        Hide();
        fireTime.reset();
    }
}

// The button is an object of its own, so deactivating the cannon's object is not relied on to hide
// it; Destroy likewise removes both.
void Cannon::Hide() {
    HideButton();
    GetObject().SetActive(false);
}

void Cannon::Destroy() {
    World& world = GetWorld();
    if (button) world.Destroy(button->GetObject());
    world.Destroy(GetObject());
}

void Cannon::HideButton() {
    if (button) button->GetObject().SetActive(false);
}

// Firing again before the cannon hides restarts the count from zero. With no ball template the
// shot still plays its sound and still leads to hiding.
void Cannon::FireGun() {
    fireTime = 0.0f;
    fireSteps_ = 0;
    if (audioSource) audioSource->Play();
    if (!cannonGun) return;
    World& world = GetWorld();
    CannonGun& ball = world.Copy(*cannonGun);
    const Transform& from = cannonGun->GetTransform();
    ball.GetTransform().SetPositionAndRotation(from.GetPosition(), from.GetRotation());
    // The copy is activated only once it stands at the template's position and rotation.
    ball.GetObject().SetActive(true);
    world.Destroy(ball.GetObject(), kBallLifeSeconds);
}

}  // namespace sg
