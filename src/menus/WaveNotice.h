// SPDX-License-Identifier: MIT
// What the wave bar of a campaign level has to say beyond its fill: the seconds left
// before the first wave, and a "FINAL WAVE" banner over the field when the last wave
// comes. Both read the play clock, so they hold with the pause.
#pragma once

#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;

class WaveNotice final : public Behaviour<WaveNotice> {
public:
    static constexpr double kBannerSeconds = 3.0;  // play clock
    static constexpr const char* kObjectName = "waveNotice";

private:
    friend class Behaviour<WaveNotice>;  // the base sees which hooks are filled
    void FrameStep() override;

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<SceneObject> pnlCountdown;  // under the wave bar, with its text
    Ref<Text> lblCountdown;
    Ref<SceneObject> pnlFinalWave;  // the banner, with its text

    // "FIRST WAVE IN 12" while the first wave is awaited, else none.
    [[nodiscard]] std::optional<std::string> GetCountdown() const;
    [[nodiscard]] bool IsFinalWaveShown() const;

    [[nodiscard]] static const WaveNotice* Find(const World& world);

private:
    [[nodiscard]] bool IsLastWaveIn() const;

    std::optional<Timestamp> finalWaveAt_;  // when this battle's last wave came
};

}  // namespace sg
