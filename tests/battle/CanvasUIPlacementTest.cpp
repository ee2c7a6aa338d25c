// SPDX-License-Identifier: MIT
// The shop strip, placing defenders by tapping cells, and collecting mushrooms.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleFixture.h"
#include "battle/UnitCatalogue.h"

namespace sg {
namespace {

using test::BattleFixture;

// A campaign level that offers every kind, with the count set by hand.
void OpenShop(BattleFixture& f, int mushrooms) {
    // StartCampaign sets the count to 100 itself, so it has to run before the next line. Level 24
    // unlocks all eight shop buttons.
    f.StartCampaign(24);
    f.ui->countMushroom = mushrooms;
}

std::size_t SoundCount(BattleFixture& f) { return f.Sounds().size(); }

// The prices themselves are pinned by the catalogue's test.
TEST(CanvasUIPlacement, EachKindCostsItsPriceAndExactlyThatIsEnough) {
    // Each kind is tried with exactly its price and with one mushroom less, each time in a fresh
    // fixture. For the archer, which costs 75, that means 75 and then 74.
    for (const DefenderEntry& kind : DefenderCatalogue()) {
        for (const bool enough : {true, false}) {
            BattleFixture f;
            OpenShop(f, kind.cost - (enough ? 0 : 1));
            CanvasUI& ui = *f.ui;
            // The catalogue entry holds a pointer to a member of CanvasUI. kind.button is
            // evaluated first, then ui.* picks this fixture's own button.
            f.Click(ui.*kind.button);
            ASSERT_TRUE(ui.selectedWarrior == ui.*kind.warriorTemplate);
            EXPECT_EQ(ui.GetCost(), kind.cost);
            // Counted after the click, because choosing a kind that is too dear already plays
            // clipIncorrect once. What comes later belongs to the tap alone.
            const std::size_t sounds = SoundCount(f);

            f.TapCell(3, 4);
            const std::string what = (ui.*kind.warriorTemplate)->GetObject().GetName() + (enough ? " paid" : " too dear");
            if (enough) {
                EXPECT_EQ(ui.countMushroom, 0) << what;
                EXPECT_EQ(ui.lblMushroomCount->text, "0") << what;
                ASSERT_EQ(ui.warriors.size(), 1u) << what;
                // A copy keeps a link to the object it was copied from, which is how the test
                // knows that the right template was used.
                EXPECT_EQ(ui.warriors[0]->GetObject().GetOrigin().Get(), &(ui.*kind.warriorTemplate)->GetObject());
                EXPECT_EQ(SoundCount(f), sounds) << "a placement is silent";
            } else {
                EXPECT_EQ(ui.countMushroom, kind.cost - 1) << what;
                EXPECT_TRUE(ui.warriors.empty()) << what;
                EXPECT_TRUE(f.cells[3][4]->IsFree()) << what;
                // This must be an ASSERT: back() on an empty list would be undefined.
                ASSERT_EQ(SoundCount(f), sounds + 1) << what;
                EXPECT_EQ(f.Sounds().back(), "clipIncorrect");
            }
            EXPECT_TRUE(ui.selectedWarrior == ui.*kind.warriorTemplate) << "the selection stays";
        }
    }
}

TEST(CanvasUIPlacement, APlacedDefenderStandsOnItsCellAndActsAtOnce) {
    BattleFixture f;
    OpenShop(f, 1000);
    // Turned before the purchase, so the copy can get this rotation from nowhere but its template.
    f.ui->indianArcher->GetTransform().SetRotation(YawRotation(180.0f));
    f.Click(f.ui->btIndianArcher);
    f.TapCell(2, 7);
    ASSERT_EQ(f.ui->warriors.size(), 1u);
    Warrior& archer = *f.ui->warriors[0];
    EXPECT_TRUE(f.cells[2][7]->Warrior_ == &archer);
    EXPECT_EQ(archer.GetTransform().GetPosition(), f.cells[2][7]->GetTransform().GetPosition());
    EXPECT_EQ(archer.GetTransform().GetRotation(), YawRotation(180.0f)) << "the template's rotation";
    // No step has run since the tap, so the start must have happened within the placement itself.
    EXPECT_TRUE(archer.IsStarted()) << "started before the next command";
    EXPECT_EQ(f.ui->countMushroom, 925);
}

TEST(CanvasUIPlacement, ATakenCellIgnoresTheNextTap) {
    BattleFixture f;
    OpenShop(f, 1000);
    f.Click(f.ui->btFence);
    f.TapCell(3, 0);
    // Taken between the two taps. The second one must neither charge another 10 for a fence nor
    // play the warning that a lack of mushrooms would.
    const std::size_t sounds = SoundCount(f);
    f.TapCell(3, 0);
    EXPECT_EQ(f.ui->warriors.size(), 1u);
    EXPECT_EQ(f.ui->countMushroom, 990);
    EXPECT_EQ(SoundCount(f), sounds);
}

TEST(CanvasUIPlacement, TheCellOfADyingOrGoneDefenderIsFree) {
    // Both ways for a defender to leave its cell: dying in place, or being taken off the list and
    // destroyed at once.
    for (const bool destroyed : {false, true}) {
        BattleFixture f;
        OpenShop(f, 1000);
        f.Click(f.ui->btFence);
        f.TapCell(4, 2);
        Warrior& first = *f.ui->warriors[0];
        if (destroyed) {
            f.ui->RemoveWarrior(first);  // as an exploding barrel leaves
            first.Destroy();
        } else {
            first.Damage(1000.0f, EDamageType::Paw);
            // Damage alone is not enough here; the step lets the defender go through its death
            // before the cell is tapped again.
            f.Steps(1);  // dies; its body lies on the cell for 8 s
            ASSERT_EQ(first.energy, 0.0f);
        }
        f.Click(f.ui->btIndianWarrior);
        f.TapCell(4, 2);
        // A size of 1 shows two things: the fence has left the list and the new defender has
        // joined it.
        ASSERT_EQ(f.ui->warriors.size(), 1u) << (destroyed ? "gone" : "dying");
        EXPECT_TRUE(f.cells[4][2]->Warrior_ == f.ui->warriors[0]);
        EXPECT_EQ(f.ui->warriors[0]->warriorType, EWarriorType::Warrior);
        // The fence costs 10 and the warrior 130, so 860 are left. Nothing is refunded for the
        // lost fence.
        EXPECT_EQ(f.ui->countMushroom, 1000 - 10 - 130);
    }
}

TEST(CanvasUIPlacement, ACellOfAHiddenRowNeverTakesADefender) {
    BattleFixture f;
    f.StartCampaign(0);  // rows 1 and 5 hidden
    // No shop click is needed, since starting a campaign already selects the girl. With 100
    // mushrooms she is affordable, so the hidden row is what stops the tap.
    f.TapCell(1, 3);
    f.TapCell(5, 3);
    EXPECT_TRUE(f.ui->warriors.empty());
    EXPECT_EQ(f.ui->countMushroom, 100);
    // The same selection and money work on a visible row, which rules out another cause for the
    // two refusals above.
    f.TapCell(2, 3);
    EXPECT_EQ(f.ui->warriors.size(), 1u);
}

TEST(CanvasUIPlacement, TapsAreIgnoredWithoutASelectionOrWithTheBoxOpen) {
    BattleFixture f;
    f.TapCell(3, 3);  // no battle yet: nothing selected
    EXPECT_TRUE(f.ui->warriors.empty());
    EXPECT_TRUE(f.Sounds().empty());

    f.StartCampaign(6);
    f.ui->ShowMessage(EMessageType::DOYOUEXIT);
    f.TapCell(3, 3);
    EXPECT_TRUE(f.ui->warriors.empty());
    // Hiding the panel directly is enough to let taps through again.
    f.ui->pnlMessage->GetObject().SetActive(false);
    f.TapScreen({5.0f, 5.0f});  // the sky
    EXPECT_TRUE(f.ui->warriors.empty());
    // Repeats the tap that the box blocked, to prove that it was otherwise valid.
    f.TapCell(3, 3);
    EXPECT_EQ(f.ui->warriors.size(), 1u);
}

TEST(CanvasUIPlacement, ATapOnAnythingButACellOrAMushroomIsIgnored) {
    BattleFixture f;
    f.StartCampaign(6);
    SceneObject& rock = f.world->CreateObject("rock");
    // The box sits half a unit above the cell's centre, so the tap meets it first. The cell behind
    // it must not be used instead.
    rock.GetTransform().SetPosition(f.cells[3][3]->GetTransform().GetPosition() + Vector3{0.0f, 0.5f, 0.0f});
    rock.Add<BoxCollider>();
    f.TapCell(3, 3);
    EXPECT_TRUE(f.ui->warriors.empty());
    EXPECT_EQ(f.ui->countMushroom, 100);
}

// ---------------------------------------------------------------- the shop strip

TEST(CanvasUIPlacement, ALockedShopButtonKeepsTheSelection) {
    BattleFixture f;
    f.StartCampaign(0);  // buttons 0 to 2 open
    ASSERT_TRUE(f.IsLocked(7));
    f.Click(f.ui->btBaddyRifle);
    EXPECT_TRUE(f.ui->selectedWarrior == f.ui->indianGirl);
    EXPECT_TRUE(f.IsChecked(f.Decoration(f.ui->btIndianGirl)));
    EXPECT_FALSE(f.IsChecked(f.Decoration(f.ui->btBaddyRifle)));
    // The silence shows that the lock is checked before the price: with 100 mushrooms the rifle is
    // too dear, and an open button would have warned.
    EXPECT_TRUE(f.Sounds().empty());

    f.Click(f.ui->btIndianArcher);
    EXPECT_TRUE(f.ui->selectedWarrior == f.ui->indianArcher);
}

TEST(CanvasUIPlacement, ChoosingATooDearKindSelectsItAndWarns) {
    BattleFixture f;
    OpenShop(f, 100);
    f.Click(f.ui->btBaddyRifle);
    EXPECT_TRUE(f.ui->selectedWarrior == f.ui->baddyRifle);
    for (const Ref<ButtonS>& button : f.ui->listButtonS)
        EXPECT_EQ(f.IsChecked(*button), button->bt == f.ui->btBaddyRifle) << button->GetObject().GetName();
    ASSERT_EQ(f.Sounds().size(), 1u);
    EXPECT_EQ(f.Sounds().back(), "clipIncorrect");

    // 75 out of 100, so no second warning; the tap below then leaves 25.
    f.Click(f.ui->btIndianArcher);  // affordable: silent
    EXPECT_EQ(f.Sounds().size(), 1u);
    f.TapCell(3, 3);
    EXPECT_EQ(f.ui->countMushroom, 25);
}

TEST(CanvasUIPlacement, TheSilentCheckNeverWarns) {
    BattleFixture f;
    f.StartCampaign(0);
    // With nothing in hand even the girl, at 50, is too dear, so a check that is not silent must
    // warn.
    f.ui->countMushroom = 0;
    // Clears the mark left by the campaign's start, so that the mark tested below comes from
    // SetBtCheck.
    f.ui->ClearBtCheck();
    f.ui->SetBtCheck(f.ui->btIndianGirl, true);
    EXPECT_TRUE(f.Sounds().empty());
    EXPECT_TRUE(f.IsChecked(f.Decoration(f.ui->btIndianGirl)));
    // The last argument is what silences the warning; with false the same button warns once.
    f.ui->SetBtCheck(f.ui->btIndianGirl, false);
    EXPECT_EQ(f.Sounds().size(), 1u);
}

TEST(CanvasUIPlacement, NothingSelectedCostsNothing) {
    BattleFixture f;
    EXPECT_FALSE(f.ui->selectedWarrior);
    EXPECT_EQ(f.ui->GetCost(), 0);
    f.ui->selectedWarrior = f.ui->indianArcher->GetObject().Get<Warrior>();
    EXPECT_EQ(f.ui->GetCost(), 75);
    // GetCost goes by the identity of the template, not by the kind, so even a faithful copy of
    // the archer has no price.
    f.ui->selectedWarrior = f.world->Copy(*f.ui->indianArcher);  // not one of the templates
    EXPECT_EQ(f.ui->GetCost(), 0);
}

// ---------------------------------------------------------------- mushrooms

struct Harvest {
    BattleFixture f;
    Warrior* worker = nullptr;

    // Buys a worker with the default selection, which leaves 50 of the 100 mushrooms, and puts its
    // pickup on show by hand instead of waiting for the work period to pass.
    Harvest() {
        f.StartCampaign(0);
        f.TapCell(3, 2);
        // at() throws if the placement failed, where an index would read past the end.
        worker = f.ui->warriors.at(0).Get();
        SceneObject& pickup = worker->mushroomS->GetObject();
        pickup.GetTransform().SetPosition(worker->GetTransform().GetPosition() + Vector3{0.0f, 1.0f, 0.0f});
        pickup.SetActive(true);
    }
    // Projects the pickup to the screen and drops the depth, giving the point that a player would
    // tap.
    Vector2 PickupOnScreen() const {
        const Vector3 screen = f.camera->WorldToScreen(worker->mushroomS->GetTransform().GetPosition());
        return {screen.x, screen.y};
    }
};

TEST(CanvasUIPlacement, CollectingAMushroomPaysNinetyAndShowsTheLabel) {
    Harvest h;
    BattleFixture& f = h.f;
    EXPECT_EQ(f.ui->countMushroom, 50);
    // Moves the clock away from the moment of planting. Otherwise dtWork could equal Now below
    // without having been reset.
    f.world.clock().Advance(9 * kTicksPerSecond);
    const Vector2 at = h.PickupOnScreen();
    f.TapScreen(at);
    EXPECT_EQ(f.ui->countMushroom, 140);
    EXPECT_EQ(f.ui->lblMushroomCount->text, "140");
    EXPECT_FALSE(h.worker->mushroomS->GetObject().IsActive());
    EXPECT_TRUE(f.ui->warriors.size() == 1u) << "the tap did not place on the cell beneath";
    EXPECT_EQ(h.worker->dtWork, f.world->Now()) << "the worker's period starts over";

    Text& label = *f.ui->lblMushAddCount;
    EXPECT_EQ(label.text, "+90");
    EXPECT_TRUE(label.GetObject().IsActive());
    EXPECT_EQ(label.color.a, 1.0f);
    EXPECT_EQ(label.GetTransform().GetPosition(), (Vector3{at.x, at.y, 0.0f}));
}

TEST(CanvasUIPlacement, TheLabelFadesOutAndRestartsAtFullOpacity) {
    Harvest h;
    BattleFixture& f = h.f;
    Text& label = *f.ui->lblMushAddCount;
    // A leftover alpha of 0.3 shows that collecting sets it back to 1, and the odd colour shows
    // that red is left alone.
    label.color = Color{0.9f, 0.2f, 0.1f, 0.3f};
    f.TapScreen(h.PickupOnScreen());
    // 50 steps are one second, in which the alpha falls from 1 to 0.5, or about 0.01 a step.
    f.Steps(50);
    EXPECT_NEAR(label.color.a, 0.5f, 1e-4f);
    EXPECT_EQ(label.color.r, 0.9f) << "only the alpha changes";

    // Collecting hid the pickup, so it must be shown again for a second harvest in the middle of
    // the fade.
    h.worker->mushroomS->GetObject().SetActive(true);
    f.TapScreen(h.PickupOnScreen());
    EXPECT_EQ(label.color.a, 1.0f);
    EXPECT_EQ(f.ui->countMushroom, 50 + 180);
    // Counted from the second harvest: 99 steps leave an alpha of about 0.01, and the label still
    // shows. By step 101 it is hidden; the test leaves open which of the two steps does it.
    f.Steps(99);
    EXPECT_TRUE(label.GetObject().IsActive());
    EXPECT_GT(label.color.a, 0.0f);
    f.Steps(2);
    EXPECT_FALSE(label.GetObject().IsActive());
    EXPECT_GT(label.color.a, 0.0f) << "hiding leaves the colour as it was";
}

TEST(CanvasUIPlacement, AMushroomStaysWhileTheBoxIsOpen) {
    Harvest h;
    BattleFixture& f = h.f;
    f.ui->ShowMessage(EMessageType::DOYOUEXIT);
    f.TapScreen(h.PickupOnScreen());
    EXPECT_TRUE(h.worker->mushroomS->GetObject().IsActive());
    EXPECT_EQ(f.ui->countMushroom, 50);
}

TEST(CanvasUIPlacement, AddMushroomHasNoUpperLimit) {
    BattleFixture f;
    f.StartCampaign(0);
    f.ui->AddMushroom(200);
    EXPECT_EQ(f.ui->lblMushroomCount->text, "300");
    // The sum, 2147483600, is 47 short of the largest 32-bit signed value, so the test goes high
    // without overflowing.
    f.ui->countMushroom = 2147483000;
    f.ui->AddMushroom(600);
    EXPECT_EQ(f.ui->lblMushroomCount->text, "2147483600");
}

}  // namespace
}  // namespace sg
