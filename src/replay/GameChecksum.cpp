// SPDX-License-Identifier: MIT
// FNV-1a over what decides a battle.
#include "replay/GameChecksum.h"

#include <cstring>

#include "app/GameSession.h"
#include "battle/CanvasUI.h"
#include "cannons/Cannon.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg::replay {

namespace {

// Folds the state of a battle into 32 bits, so that two runs can be compared. Hash mixes the raw
// bytes of each value into one running word, which makes the result depend on the order and width
// of what is added. ChecksumOf feeds it the world's counters and clock first, then the battle's
// fields and its units in list order. Adding, dropping or reordering a value changes the result
// for the same state, so older recordings would no longer match.
class Hash {
public:
    // Takes plain values without padding, since padding bytes may differ between equal values.
    // Floats count by their bits: 0.0 and -0.0 hash differently.
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) value_ = (value_ ^ byte) * 16777619u;
    }
    void AddPosition(const Transform& transform) {
        const Vector3 position = transform.GetPosition();
        Add(position.x);
        Add(position.y);
        Add(position.z);
    }
    [[nodiscard]] std::uint32_t Get() const noexcept { return value_; }

private:
    std::uint32_t value_ = 2166136261u;
};

}  // namespace

std::uint32_t ChecksumOf(const GameSession& session) {
    Hash hash;
    const World& world = session.GetWorld();
    hash.Add(world.GetTime().GetStepCount());
    hash.Add(world.GetTime().GetScale());
    hash.Add(world.GetRandom().GetDraws());
    hash.Add(world.GetPlayClock().Now().ticks);  // what the battle's timers read
    hash.Add(world.GetPlayClock().GetRate());
    hash.Add(world.GetPlayClock().IsHeld());
    // Without a battle canvas the checksum covers the world alone.
    if (!session.HasCanvasUI()) return hash.Get();

    const CanvasUI& ui = session.GetCanvasUI();
    hash.Add(ui.warType);
    hash.Add(ui.isWin);
    hash.Add(ui.isLost);
    hash.Add(ui.countMushroom);
    hash.Add(ui.waveCount);
    hash.Add(ui.waveCountMax);
    hash.Add(ui.enemyCount);
    hash.Add(ui.levelTime);
    hash.Add(ui.waitTime);
    hash.Add(ui.timeLoagding);
    hash.Add(ui.isVideoForGold);
    hash.Add(CanvasUI::activeLevel);
    // No message counts as -1, so its absence is hashed as well.
    hash.Add(ui.GetShownMessage().value_or(static_cast<EMessageType>(-1)));
    for (const Ref<EnemyS>& enemy : ui.enemies) {
        // Hashed before the skip, so an empty slot leaves its mark and a list with a gap differs
        // from one without.
        hash.Add(static_cast<bool>(enemy));
        if (!enemy) continue;
        hash.AddPosition(enemy->GetTransform());
        hash.Add(enemy->energy);
    }
    for (const Ref<Warrior>& warrior : ui.warriors) {
        hash.Add(static_cast<bool>(warrior));
        if (!warrior) continue;
        hash.AddPosition(warrior->GetTransform());
        hash.Add(warrior->warriorType);
        hash.Add(warrior->energy);
    }
    // An empty slot and an inactive cannon both add false.
    for (const Ref<Cannon>& cannon : ui.cannons) hash.Add(cannon && cannon->GetObject().IsActive());
    return hash.Get();
}

}  // namespace sg::replay
