// SPDX-License-Identifier: MIT
// The catalogue of kinds against the game's rules: every kind once, in the shop's order,
// with its price, its template and button among the controller's fields, and its names.
#include <gtest/gtest.h>

#include <string>

#include "battle/CanvasUI.h"
#include "battle/UnitCatalogue.h"

namespace sg {
namespace {

// Checks the defender and creature catalogues entry by entry against tables written out by hand. A
// table row names the controller's fields through pointers to members of CanvasUI, so the tests
// can tell which field an entry refers to without making a controller. Table and catalogue are
// walked with one shared index, so a right entry in the wrong place fails too. Each entry is then
// looked up again by its kind, which ties the lookup functions to the same entries as the lists.
struct ExpectedDefender {
    EWarriorType kind;
    Ref<Warrior> CanvasUI::*warriorTemplate;
    Ref<Button> CanvasUI::*button;
    const char* name;
    const char* templateName;
    const char* buttonName;
    int cost;
    const char* noun;
};

// The shop strip left to right, which also decides what each level opens.
const ExpectedDefender kShop[] = {
    {EWarriorType::Worker, &CanvasUI::indianGirl, &CanvasUI::btIndianGirl, "Worker", "indianGirl", "btIndianGirl", 50,
     "worker"},
    {EWarriorType::Warrior, &CanvasUI::indianWarrior, &CanvasUI::btIndianWarrior, "Warrior", "indianWarrior",
     "btIndianWarrior", 130, "warrior"},
    {EWarriorType::Archer, &CanvasUI::indianArcher, &CanvasUI::btIndianArcher, "Archer", "indianArcher",
     "btIndianArcher", 75, "archer"},
    {EWarriorType::Knife, &CanvasUI::indianKnife, &CanvasUI::btIndianKnife, "Knife", "indianKnife", "btIndianKnife", 30,
     "knife thrower"},
    {EWarriorType::Fence, &CanvasUI::fence, &CanvasUI::btFence, "Fence", "fence", "btFence", 10, "fence"},
    {EWarriorType::Barrel, &CanvasUI::barrels, &CanvasUI::btBarrel, "Barrel", "barrels", "btBarrel", 75, "barrel"},
    {EWarriorType::GirlTorch, &CanvasUI::indianGirlTorch, &CanvasUI::btIndianGirlTorch, "GirlTorch", "indianGirlTorch",
     "btIndianGirlTorch", 200, "torch girl"},
    {EWarriorType::Rifle, &CanvasUI::baddyRifle, &CanvasUI::btBaddyRifle, "Rifle", "baddyRifle", "btBaddyRifle", 400,
     "rifleman"},
};

TEST(UnitCatalogue, DefendersRunInTheShopsOrderWithTheirPricesAndFields) {
    const auto shop = DefendersInShopOrder();
    // This has to stop the test on a mismatch: the loop runs to the catalogue's size and would
    // read past the end of kShop if the catalogue were longer.
    ASSERT_EQ(shop.size(), std::size(kShop));
    for (std::size_t slot = 0; slot < shop.size(); ++slot) {
        ASSERT_NE(shop[slot], nullptr);
        const DefenderEntry& entry = *shop[slot];
        const ExpectedDefender& expected = kShop[slot];
        SCOPED_TRACE("shop slot " + std::to_string(slot));
        EXPECT_EQ(entry.kind, expected.kind);
        // The entry's stored slot must agree with its place in the list: the fence, fifth in the
        // table, has to say 4.
        EXPECT_EQ(entry.shopSlot, static_cast<int>(slot));
        // Two templates share one type, so a swapped pair would compile; only comparing the member
        // pointers themselves shows it.
        EXPECT_TRUE(entry.warriorTemplate == expected.warriorTemplate);
        EXPECT_TRUE(entry.button == expected.button);
        EXPECT_EQ(entry.name, expected.name);
        EXPECT_EQ(ToString(entry.kind), expected.name) << "as scripts and dumps spell it";
        EXPECT_EQ(entry.templateName, expected.templateName);
        EXPECT_EQ(entry.buttonName, expected.buttonName);
        EXPECT_EQ(entry.cost, expected.cost);
        EXPECT_EQ(entry.noun, expected.noun);
        // Addresses are compared, not contents: the lookup must give the very entry the shop list
        // points to, and an equal copy would fail.
        EXPECT_EQ(&GetDefenderEntry(entry.kind), &entry);
    }
}

TEST(UnitCatalogue, CreaturesRunInTheOrderOfTheControllersFields) {
    struct Expected {
        CreatureKind kind;
        Ref<EnemyS> CanvasUI::*creatureTemplate;
        const char* templateName;
        const char* noun;
    };
    // This is not the order in which levels bring creatures in: the slug stands last here, though
    // level 0 already sends it.
    const Expected expected[] = {
        {CreatureKind::Cockroach, &CanvasUI::cockroach, "cockroach", "cockroach"},
        {CreatureKind::Insect, &CanvasUI::insect, "insect", "insect"},
        {CreatureKind::Juggernaut, &CanvasUI::juggernaut, "juggernaut", "juggernaut"},
        {CreatureKind::Reptile, &CanvasUI::reptile, "reptile", "reptile"},
        {CreatureKind::CreatureSlug, &CanvasUI::creatureSlug, "creatureSlug", "creature slug"},
    };
    const auto catalogue = CreatureCatalogue();
    ASSERT_EQ(catalogue.size(), std::size(expected));
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(expected[i].templateName);
        EXPECT_EQ(catalogue[i].kind, expected[i].kind);
        EXPECT_TRUE(catalogue[i].creatureTemplate == expected[i].creatureTemplate);
        EXPECT_EQ(catalogue[i].templateName, expected[i].templateName);
        EXPECT_EQ(catalogue[i].noun, expected[i].noun);
        // The elements here are the entries themselves, not pointers as in the shop list, so this
        // holds only if the catalogue refers to the same storage as the lookup.
        EXPECT_EQ(&GetCreatureEntry(catalogue[i].kind), &catalogue[i]);
    }
}

}  // namespace
}  // namespace sg
