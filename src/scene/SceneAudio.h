// SPDX-License-Identifier: MIT
// The scene's sounds and music, synthesized on first use and shared by every scene of
// the process (they never change, so a restarted game reuses them).
#pragma once

#include <memory>

#include "platform/Audio.h"

namespace sg {

enum class SceneSound {
    Incorrect,        // "clipIncorrect": not enough mushrooms
    AxeChop,          // "clipAttack" of the warrior
    BowShot,          // "clipAttack" of the archer
    KnifeThrow,       // "clipAttack" of the knife thrower
    RifleShot,        // "clipAttack" of the rifleman
    TorchSwing,       // "clipAttack" of the torch girl
    DefenderDeath,    // "clipDead" of the archer and the knife thrower
    FenceBreak,       // "clipDead" of the fence
    MushroomReady,    // "mushroomReady": a worker's mushroom pops up
    MushroomCollect,  // "mushroomCollect": a mushroom tapped
    Explosion,        // "explosion": a barrel goes up
    CannonFire,       // "cannonFire": a lane's cannon shoots
    MusicMain,        // "clipMain1": main and level screens, loops
    MusicShop,        // "clipShop1": the shop, loops
    MusicBattle,      // "clipBattle1": a battle, loops
    DefenderDeathDeep,  // "clipDead" of the warrior and the rifleman
    DefenderDeathHigh,  // "clipDead" of the worker and the torch girl
    BarrelLit,          // "barrelLit": a barrel catches fire, its fuse hisses
};

// The clip is named as the dump names it: by the field that holds it, or by what it is.
// Made on first use, once per process, from any thread.
[[nodiscard]] std::shared_ptr<const AudioClip> GetSceneSound(SceneSound sound);
// Begins making every sound on other threads, so that a window can open meanwhile; the
// scene built afterwards waits only for what is not ready yet.
void StartComposingSounds();

namespace music {
// Composed in SceneMusic.cpp.
[[nodiscard]] std::shared_ptr<const AudioClip> ComposeMain();
[[nodiscard]] std::shared_ptr<const AudioClip> ComposeShop();
[[nodiscard]] std::shared_ptr<const AudioClip> ComposeBattle();
}  // namespace music

}  // namespace sg
