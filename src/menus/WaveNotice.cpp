// SPDX-License-Identifier: MIT
// The countdown to the first wave and the final wave's banner.
#include "menus/WaveNotice.h"

#include <cmath>

#include "battle/CanvasUI.h"
#include "platform/World.h"

namespace sg {

void WaveNotice::FrameStep() {
    const std::optional<std::string> countdown = GetCountdown();
    if (pnlCountdown) pnlCountdown->SetActive(countdown.has_value());
    if (lblCountdown && countdown && lblCountdown->text != *countdown) lblCountdown->text = *countdown;
    // A battle restarted (or one without the last wave in yet) forgets the last banner.
    if (!IsLastWaveIn())
        finalWaveAt_.reset();
    else if (!finalWaveAt_)
        finalWaveAt_ = GetWorld().GetPlayClock().Now();
    if (pnlFinalWave) pnlFinalWave->SetActive(IsFinalWaveShown());
}

std::optional<std::string> WaveNotice::GetCountdown() const {
    // The wave bar's: a campaign level, before its first wave.
    if (!canvasUI || canvasUI->warType != EWarType::Campaing || canvasUI->isWin || canvasUI->isLost ||
        canvasUI->waveCount != 0.0f)
        return std::nullopt;
    const double left = canvasUI->waitTime - (GetWorld().GetPlayClock().Now() - canvasUI->dateTimeCreateWarrior);
    if (left < 0.0) return std::nullopt;
    return "FIRST WAVE IN " + std::to_string(static_cast<int>(std::ceil(left)));
}

bool WaveNotice::IsLastWaveIn() const {
    return canvasUI && canvasUI->warType == EWarType::Campaing && canvasUI->waveCountMax > 0.0f &&
           canvasUI->waveCount >= canvasUI->waveCountMax;
}

bool WaveNotice::IsFinalWaveShown() const {
    if (!IsLastWaveIn() || canvasUI->isWin || canvasUI->isLost) return false;
    // Until the first frame has seen it, the last wave has only just come.
    return !finalWaveAt_ || GetWorld().GetPlayClock().Now() - *finalWaveAt_ < kBannerSeconds;
}

const WaveNotice* WaveNotice::Find(const World& world) {
    const SceneObject* object = world.FindObject(kObjectName);
    return object ? object->Get<WaveNotice>() : nullptr;
}

}  // namespace sg
