// SPDX-License-Identifier: MIT
// The limiter: an instant attack, so no sample ever passes the ceiling, and an
// exponential release.
#include "platform/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace sg {

AudioLimiter::AudioLimiter(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

void AudioLimiter::Process(float* samples, std::size_t frames, int channels) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float* at = samples + frame * static_cast<std::size_t>(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(at[c]));
        const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
        gain_ = std::min(gain_ + (1.0f - gain_) * release_, allowed);
        for (int c = 0; c < channels; ++c) at[c] *= gain_;
    }
}

}  // namespace sg
