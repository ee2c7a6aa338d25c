// SPDX-License-Identifier: MIT
// Background music: every call restarts its clip from the beginning.
#include "menus/MusicManager.h"

namespace sg {

void MusicManager::Start() { audioSource = Get<AudioSource>(); }

void MusicManager::PlayMain() {
    // The controller's start-up can get here before this component has started.
    if (!audioSource) audioSource = Get<AudioSource>();
    PlayClip(clipMain1);
}

void MusicManager::PlayShop() { PlayClip(clipShop1); }

void MusicManager::PlayBattle() { PlayClip(clipBattle1); }

void MusicManager::PlayClip(const std::shared_ptr<const AudioClip>& clip) {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->Play();
}

}  // namespace sg
