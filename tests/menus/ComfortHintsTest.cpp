// SPDX-License-Identifier: MIT
// First-level hints in the default scene: never in the way of a tap, hidden behind a
// box, and gone for good once level 1 has been won.
#include <gtest/gtest.h>

#include "menus/FirstLevelHints.h"
#include "platform/PointerRouter.h"
#include "scene/SceneFixture.h"

namespace sg {
namespace {

using test::SceneFixture;

struct HintsScene : SceneFixture {
    const FirstLevelHints& hints = *FirstLevelHints::Find(*world);

    [[nodiscard]] bool IsHintShown() const { return hints.GetShownHint().has_value(); }
};

TEST(FirstLevelHints, AShownHintTakesNoTapFromTheField) {
    HintsScene f;
    f.Start(EWarType::Campaing);
    f.world.Steps(1);
    ASSERT_TRUE(f.IsHintShown());
    const PointerRouter& router = f.world->GetPointerRouter();
    const SceneObject* field = f.ui->pnlGame->FindChild("fieldArea");
    ASSERT_NE(field, nullptr);
    const Vector3 centre = f.hints.pnlHint->GetTransform().GetPosition();
    const float halfWidth = f.hints.pnlHint->Get<UIRect>()->size.x * 0.5f - 1.0f;
    for (const float dx : {-halfWidth, 0.0f, halfWidth})
        EXPECT_EQ(router.HitTest({centre.x + dx, centre.y}), field) << dx;
}

TEST(FirstLevelHints, AnOpenBoxHidesTheHintAndItsAnswerBringsItBack) {
    HintsScene f;
    f.Start(EWarType::Campaing);
    f.world.Steps(1);
    f.world->RunEventFrame([&] { f.ui->ShowMessage(EMessageType::DOYOUEXIT); });
    f.world.Steps(1);
    EXPECT_FALSE(f.IsHintShown());
    f.world->RunEventFrame([&] { f.ui->btNoMessage->onClick.Raise(); });
    f.world.Steps(1);
    EXPECT_TRUE(f.IsHintShown());
}

TEST(FirstLevelHints, WinningLevelOneEndsTheHintsForItsReplays) {
    HintsScene f;
    f.Start(EWarType::Campaing);
    f.world.Steps(1);
    ASSERT_TRUE(f.IsHintShown());
    // The last wave has come and the field is empty: the next step wins.
    f.ui->waveCount = f.ui->waveCountMax;
    f.world.Steps(1);
    ASSERT_TRUE(f.ui->isWin);
    EXPECT_FALSE(f.IsHintShown());

    f.world->RunEventFrame([&] { f.ui->btYesOnlyMessage->onClick.Raise(); });
    CanvasUI::activeLevel = 0;
    f.Start(EWarType::Campaing);
    f.world.Steps(1);
    EXPECT_FALSE(f.hints.IsFirstLevel());
    EXPECT_FALSE(f.IsHintShown());
}

}  // namespace
}  // namespace sg
