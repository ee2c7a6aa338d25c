// SPDX-License-Identifier: MIT
// Background music: one source, three looping clips.
#pragma once

#include <memory>

#include "platform/Audio.h"
#include "platform/Component.h"

namespace sg {

class MusicManager final : public Behaviour<MusicManager> {
private:
    friend class Behaviour<MusicManager>;  // the base sees which hooks are filled
    void Start() override;

public:
    std::shared_ptr<const AudioClip> clipBattle1;
    std::shared_ptr<const AudioClip> clipMain1;  // also heard on the levels screen
    std::shared_ptr<const AudioClip> clipShop1;
    Ref<AudioSource> audioSource;

    void PlayMain();
    void PlayShop();
    void PlayBattle();

private:
    void PlayClip(const std::shared_ptr<const AudioClip>& clip);
};

}  // namespace sg
