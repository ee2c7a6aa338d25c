// A lane's cannon: a video button beside it, and one ball per watched video.
#pragma once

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
    static constexpr double kBallLifeSeconds = 15.0;

    void Start() override;
    void FixedStep() override;

    Ref<CannonGun> cannonGun;  // the ball template; every shot is a copy of it
    Ref<CanvasUI> canvasUI;
    Ref<Button> button;        // this cannon's video button, made when it starts
    Ref<AudioSource> audioSource;
    int index = 0;
    std::optional<float> fireTime;  // game seconds since the shot

    void Hide();
    void Destroy();
    void HideButton();
    void FireGun();
};

}  // namespace sg
