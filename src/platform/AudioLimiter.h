// SPDX-License-Identifier: MIT
// Keeps a mix within full scale: a gain that drops at once to what the loudest sample
// needs and recovers smoothly after, so a crowd of sounds is heard loud, never clipped.
#pragma once

#include <cstddef>

namespace sg {

class AudioLimiter {
public:
    static constexpr float kCeiling = 0.95f;         // of full scale: a little room for the converter
    static constexpr float kReleaseSeconds = 0.15f;  // back towards no reduction, an e-fold each

    explicit AudioLimiter(int sampleRate);

    // Interleaved frames of `channels` samples, limited in place.
    void Process(float* samples, std::size_t frames, int channels);
    [[nodiscard]] float GetGain() const noexcept { return gain_; }

private:
    float release_;  // the share of the way back to 1 that one frame recovers
    float gain_ = 1.0f;
};

}  // namespace sg
