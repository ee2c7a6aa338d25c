// SPDX-License-Identifier: MIT
// A lane's cannon: a video button beside it, and one ball per watched video.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CannonGun;
class CanvasUI;

class Cannon final : public Behaviour<Cannon> {
public:
    static constexpr float kButtonOffsetForward = 0.5f;  // per index, along world z
    static constexpr float kButtonOffsetUp = 0.1f;       // per index, along world y
    static constexpr float kHideAfterSeconds = 5.0f;     // game time after a shot
    static constexpr double kBallLifeSeconds = 15.0;     // game time

private:
    friend class Behaviour<Cannon>;  // the base sees which hooks are filled
    void Start() override;      // makes and places the video button
    void FixedStep() override;  // hides the cannon 5 s after a shot

public:
    Ref<CannonGun> cannonGun;  // the ball template: where every shot starts; stays put itself
    Ref<CanvasUI> canvasUI;
    Ref<Button> button;        // this cannon's video button, made when it starts
    Ref<AudioSource> audioSource;
    int index = 0;                  // place in the controller's templates; shifts the button
    std::optional<float> fireTime;  // game seconds since the shot

    void Hide();
    void Destroy();
    void HideButton();
    void FireGun();

private:
    // fireTime comes from this count, never summed, so 250 steps are exactly 5.0 s.
    std::int64_t fireSteps_ = 0;
};

}  // namespace sg
