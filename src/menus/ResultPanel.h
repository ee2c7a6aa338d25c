// SPDX-License-Identifier: MIT
// What a won or lost battle earned and why, shown with its WIN or LOST box (whose text
// and "OK" stay as they are): the stars and the mushrooms they take, the mushrooms
// kept, the creatures defeated, and per lane the defenders lost and, on a loss, the lane
// that broke, marked on the field too. "RETRY" plays the same level (or the endless
// mode) again, and after a won level "NEXT" plays the next, both at once.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;

struct LaneResult {
    int lane;  // 1 .. 5, the field's row (1 is the bottom lane)
    int defendersLost;
    bool broke;
};

struct BattleResult {
    bool won = false;
    std::optional<int> stars;  // a campaign level's: 0 for a loss
    int mushroomsKept = 0;
    int creaturesDefeated = 0;
    std::vector<LaneResult> lanes;  // the lanes the battle had open, bottom first
    bool canGoNext = false;         // a won level with a level after it
};

class ResultPanel final : public Behaviour<ResultPanel> {
public:
    static constexpr int kLanes = 5;
    static constexpr const char* kObjectName = "resultPanel";

private:
    friend class Behaviour<ResultPanel>;  // the base sees which hooks are filled
    void Start() override;      // attaches RETRY and NEXT
    void FrameStep() override;  // shown and filled with its box

public:
    struct LaneColumn {
        Ref<SceneObject> column;
        Ref<Text> lblLost;
        Ref<SceneObject> broke;  // "BROKE", under the lane that broke
    };

    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<SceneObject> pnlResult;     // the card behind the box's text and answers
    Ref<SceneObject> messagePlate;  // the box's own backing, which the card stands in for
    std::array<Ref<Image>, 3> imgStars;
    std::shared_ptr<const Sprite> spriteStar;   // earned
    std::shared_ptr<const Sprite> spriteBlack;  // not earned
    Ref<Text> lblStarRule;
    Ref<Text> lblKept;
    Ref<Text> lblDefeated;
    std::array<LaneColumn, kLanes> lanes;  // lane 1 first
    Vector2 lanesCentre{0.0f, 0.0f};       // the open lanes' columns stand centred on it ...
    float lanePitch = 0.0f;                // ... this far apart
    Ref<Button> btRetry;
    Ref<Button> btNext;
    Ref<SceneObject> breachMark;  // on the field, moved to the lane that broke

    // The result on screen; none while no WIN or LOST box is shown.
    [[nodiscard]] std::optional<BattleResult> GetResult() const;
    void Retry();
    void Next();

    [[nodiscard]] static const ResultPanel* Find(const World& world);

private:
    void Fill(const BattleResult& result);
    void MarkBreach(const std::optional<BattleResult>& result);
    // The x of lane 1 .. 5, and whether the battle has it open.
    [[nodiscard]] std::optional<float> OpenLaneX(int lane) const;
    void StartAgain(bool sameLevel);
};

}  // namespace sg
