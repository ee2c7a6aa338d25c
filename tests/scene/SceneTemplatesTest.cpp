// SPDX-License-Identifier: MIT
// The unit templates: copies own their insides, animators know every state the units
// ask for, and the archer's arrow flies in the archer's lane.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "battle/UnitCatalogue.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/BoxCollider.h"
#include "platform/SoundCue.h"
#include "scene/SceneFixture.h"
#include "scene/SceneLayout.h"
#include "units/ArrowS.h"
#include "units/EnemyS.h"
#include "units/EnergyBar.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {
namespace {

using test::SceneFixture;

// What a handle points at, as an address: the object or the component.
template <class T>
const void* Target(const Ref<T>& ref) {
    // The typed pointer becomes a const void*, so handles to objects and to different component
    // types fit in one list and one map. Matching the map's keys needs a component's address to
    // equal that of its Component base.
    return ref.Get();
}

// Every handle a game component of the units carries.
std::vector<const void*> HandlesOf(const Component& component) {
    // Handles are compared by index between template and copy, so the order within a list is free
    // but must be the same for both. A handle that is not listed here is not checked.
    if (auto* w = dynamic_cast<const Warrior*>(&component))
        return {Target(w->energyBar), Target(w->canvasUI),        Target(w->arrowS),   Target(w->fireEffect),
                Target(w->mushroomS), Target(w->simpleBarEnergy), Target(w->animator), Target(w->audioSource),
                Target(w->targetEnemy)};
    if (auto* e = dynamic_cast<const EnemyS*>(&component))
        return {Target(e->energyBar),       Target(e->canvasUI), Target(e->flameEffect),
                Target(e->simpleBarEnergy), Target(e->animator), Target(e->targetWarrior)};
    if (auto* m = dynamic_cast<const MushroomS*>(&component)) return {Target(m->warrior)};
    if (auto* a = dynamic_cast<const ArrowS*>(&component)) return {Target(a->canvasUI)};
    if (auto* b = dynamic_cast<const EnergyBar*>(&component)) return {Target(b->fillBar)};
    if (auto* s = dynamic_cast<const SoundCue*>(&component)) return {Target(s->audioSource), Target(s->label)};
    // Other components give an empty list, which makes the comparison loop skip them.
    return {};
}

// Pairs each object and component of a template's tree with its place in the copy.
void MapTrees(const SceneObject& original, const SceneObject& copy, std::unordered_map<const void*, const void*>& map) {
    // Partners are found by position alone, so a copy must keep the order of components and
    // children for the map to be right.
    map[&original] = &copy;
    // ASSERT_EQ needs a function that returns void, so the result goes out through the map
    // parameter. It also keeps the loop below from indexing past the end of a shorter copy.
    ASSERT_EQ(original.GetComponents().size(), copy.GetComponents().size());
    for (std::size_t i = 0; i < original.GetComponents().size(); ++i)
        map[original.GetComponents()[i].get()] = copy.GetComponents()[i].get();
    ASSERT_EQ(original.GetChildren().size(), copy.GetChildren().size());
    // Goes down the tree, so handles to a grandchild can be looked up as well as those to a direct
    // child.
    for (std::size_t i = 0; i < original.GetChildren().size(); ++i)
        MapTrees(*original.GetChildren()[i], *copy.GetChildren()[i], map);
}

// Checks the copy's handles and returns how many pointed inside the template.
int ExpectHandlesFollowTheCopy(World& world, const SceneObject& original) {
    const SceneObject& copy = world.Copy(original);
    std::unordered_map<const void*, const void*> map;
    MapTrees(original, copy, map);
    int inside = 0;
    // Walks the template, not the copy; the map leads from each component to its partner.
    ForEachInTree(original, [&](const SceneObject& object) {
        for (const auto& component : object.GetComponents()) {
            const std::vector<const void*> before = HandlesOf(*component);
            const std::vector<const void*> after = HandlesOf(*static_cast<const Component*>(map.at(component.get())));
            for (std::size_t i = 0; i < before.size(); ++i) {
                const auto found = map.find(before[i]);
                // A handle found in the map points inside the template and must now point to the
                // partner in the copy. For the archer, arrowS is such a handle and is counted,
                // while canvasUI lies outside the tree and takes the other branch.
                if (before[i] && found != map.end()) {
                    ++inside;
                    EXPECT_EQ(after[i], found->second) << object.GetName() << ": handle " << i << " not redirected";
                } else {
                    // Handles to things outside the tree are shared with the template, and a null
                    // handle must stay null.
                    EXPECT_EQ(after[i], before[i]) << object.GetName() << ": handle " << i << " changed";
                }
            }
        }
    });
    return inside;
}

// Handles that lie inside a template's own tree.
int HandlesInside(EWarriorType kind) {
    // The test compares these counts exactly, so setting one more inner handle in a template, or
    // losing one, fails it. The worker reaches 3 by its handle to the pickup, the pickup's handle
    // back to the worker, and the sound cue's handle to its source.
    switch (kind) {
        case EWarriorType::Archer: return 1;  // arrowS
        case EWarriorType::Worker: return 3;  // mushroomS, its warrior, its sound cue's source
        case EWarriorType::Rifle: return 1;   // the muzzle flash
        case EWarriorType::Barrel: return 2;  // the flame, its sound cue's source
        default: return 0;
    }
}

TEST(SceneTemplates, ACopysHandlesIntoItsTemplatePointIntoTheCopy) {
    SceneFixture f;
    const CanvasUI& ui = *f.ui;
    for (const DefenderEntry& entry : DefenderCatalogue()) {
        SCOPED_TRACE(std::string(entry.templateName));
        // The catalogue entry holds a pointer to a CanvasUI member, and ui.*entry.warriorTemplate
        // picks that template from this scene.
        EXPECT_EQ(ExpectHandlesFollowTheCopy(*f.world, (ui.*entry.warriorTemplate)->GetObject()), HandlesInside(entry.kind));
    }
    for (const CreatureEntry& entry : CreatureCatalogue()) {
        SCOPED_TRACE(std::string(entry.templateName));
        EXPECT_EQ(ExpectHandlesFollowTheCopy(*f.world, (ui.*entry.creatureTemplate)->GetObject()), 1) << "its flame";
    }
    // The bar is copied here as a tree of its own; the worker's count above does not include it.
    EXPECT_EQ(ExpectHandlesFollowTheCopy(*f.world, ui.indianGirl->energyBar->GetObject()), 1) << "its fill bar";
    EXPECT_EQ(ExpectHandlesFollowTheCopy(*f.world, *ui.bigExplotion), 1) << "its sound cue's source";
}

TEST(SceneTemplates, AStartedCopyDrivesItsOwnAnimator) {
    SceneFixture f;
    Warrior& archer = f.world->Copy(*f.ui->indianArcher);
    EnemyS& slug = f.world->Copy(*f.ui->creatureSlug);
    // The animator handles are read only after this frame, which gives the new copies their chance
    // to start.
    f.world->RunEventFrame();
    ASSERT_TRUE(archer.animator);
    EXPECT_EQ(archer.animator.Get(), archer.Get<Animator>());
    // A handle still pointing at the template's animator would make every archer drive the same
    // one.
    EXPECT_NE(archer.animator.Get(), f.ui->indianArcher->Get<Animator>());
    ASSERT_TRUE(slug.animator);
    EXPECT_EQ(slug.animator.Get(), slug.Get<Animator>());
}

bool HasState(const Animator& animator, const std::string& name) {
    // The first state with the name decides, and one without a positive length counts as missing.
    for (const AnimationState& state : animator.states)
        if (state.name == name) return state.length > 0.0f;
    return false;
}

TEST(SceneTemplates, EveryAnimationStateTheUnitsAskForExists) {
    SceneFixture f;
    const CanvasUI& ui = *f.ui;
    for (const CreatureEntry& entry : CreatureCatalogue()) {
        const EnemyS& enemy = *(ui.*entry.creatureTemplate);
        SCOPED_TRACE(enemy.GetObject().GetName());
        const Animator* animator = enemy.Get<Animator>();
        ASSERT_NE(animator, nullptr);
        // The two attack names are fixed, while the walking and dying states come from the
        // creature's own fields.
        for (const std::string& state : {std::string("Attack(2)"), std::string("Attack(3)"), enemy.moveAnim, enemy.deadAnim})
            EXPECT_TRUE(HasState(*animator, state)) << state;
        // The order of the list matters too: the walking state has to be first.
        EXPECT_EQ(animator->states.front().name, enemy.moveAnim) << "a fresh creature walks";
    }

    // Points at the handle inside the CanvasUI, so the fixture must outlive the cases.
    struct Case {
        const Ref<Warrior>* warrior;
        std::vector<std::string> states;
    };
    // Checked for every case below, so the fence, with an empty list of its own, still needs these
    // three.
    const std::vector<std::string> deaths{"fall", "deadback", "fallback"};
    const Case cases[] = {
        {&ui.indianWarrior, {"idle2", "attack"}},
        {&ui.indianArcher, {"idle2", "arrow"}},
        {&ui.indianKnife, {"idle2", "knife"}},
        {&ui.baddyRifle, {"rifleIdle", "gun"}},
        {&ui.indianGirl, {"idle", "work"}},
        {&ui.indianGirlTorch, {"attackTorch", "torchRun", "torchInspect", "idleTorch"}},
        {&ui.fence, {}},
    };
    for (const Case& c : cases) {
        const Warrior& warrior = **c.warrior;
        SCOPED_TRACE(warrior.GetObject().GetName());
        const Animator* animator = warrior.Get<Animator>();
        ASSERT_NE(animator, nullptr);
        for (const std::string& state : c.states) EXPECT_TRUE(HasState(*animator, state)) << state;
        for (const std::string& state : deaths) EXPECT_TRUE(HasState(*animator, state)) << state;
    }
    EXPECT_EQ(ui.barrels->Get<Animator>(), nullptr) << "a barrel has no animator";
}

TEST(SceneTemplates, TheArrowLiesInTheArchersLaneAndFliesDownIt) {
    SceneFixture f;
    const Warrior& archerTemplate = *f.ui->indianArcher;
    ASSERT_TRUE(archerTemplate.arrowS);
    EXPECT_FALSE(archerTemplate.arrowS->GetObject().IsActive());
    EXPECT_EQ(archerTemplate.arrowS->GetTransform().GetPosition().x, archerTemplate.GetTransform().GetPosition().x);

    for (float laneX : layout::kRowX) {
        SCOPED_TRACE("lane x " + std::to_string(laneX));
        // As a placement does: a copy put on a cell, keeping the template's rotation.
        Warrior& archer = f.world->Copy(archerTemplate);
        // The archer is moved after the copy is made, so the checks below also prove that its
        // arrow moves along with it.
        archer.GetTransform().SetPosition({laneX, 0.0f, layout::CellZ(4)});
        const Transform& bow = archer.arrowS->GetTransform();
        EXPECT_EQ(bow.GetPosition().x, laneX);
        const Vector3 forward = bow.Forward();
        EXPECT_EQ(forward.x, 0.0f);
        EXPECT_EQ(forward.y, 0.0f);
        // Only the axis is fixed here, since either sign passes; the flight below settles the
        // direction.
        EXPECT_EQ(std::abs(forward.z), 1.0f);

        // As a shot does: a copy of the arrow at the bow, flying on its own.
        ArrowS& arrow = f.world->Copy(*archer.arrowS);
        // The template's arrow is kept inactive, so the copy is switched on before it has to fly.
        arrow.GetObject().SetActive(true);
        const float startZ = arrow.GetTransform().GetPosition().z;
        f.world.Steps(100);
        EXPECT_EQ(arrow.GetTransform().GetPosition().x, laneX);
        // The spawn side has the lower z, so flying towards it makes z fall: an arrow starting at
        // 197 must end below 192.
        EXPECT_LT(arrow.GetTransform().GetPosition().z, startZ - 5.0f) << "towards the spawn side";
        // Both copies are removed before the next lane is tried, so each lane is tested with its
        // own archer and arrow.
        f.world->Destroy(arrow.GetObject());
        f.world->Destroy(archer.GetObject());
    }
}

TEST(SceneTemplates, ChildTemplatesWaitHiddenAndThePickupIsTappable) {
    SceneFixture f;
    const CanvasUI& ui = *f.ui;
    const Warrior& worker = *ui.indianGirl;
    ASSERT_TRUE(worker.mushroomS);
    const SceneObject& pickup = worker.mushroomS->GetObject();
    EXPECT_FALSE(pickup.IsActive());
    // Being a child puts the pickup inside the worker's tree, so copying the worker brings a
    // pickup of its own.
    EXPECT_EQ(pickup.GetParent(), &worker.GetObject());
    EXPECT_EQ(pickup.GetFirstGameComponent(), worker.mushroomS.Get());
    EXPECT_NE(pickup.Get<BoxCollider>(), nullptr);
    EXPECT_EQ(worker.mushroomS->warrior.Get(), &worker);

    // The list holds pointers to handles, hence the extra dereference before each use.
    for (const Ref<Warrior>* fiery : {&ui.baddyRifle, &ui.barrels}) {
        ASSERT_TRUE((*fiery)->fireEffect);
        EXPECT_FALSE((*fiery)->fireEffect->IsActive()) << "a shown fireEffect turns blows aside";
    }
    for (const CreatureEntry& entry : CreatureCatalogue()) {
        const EnemyS& creature = *(ui.*entry.creatureTemplate);
        ASSERT_TRUE(creature.flameEffect);
        EXPECT_FALSE(creature.flameEffect->IsActive());
        // Unlike the arrow, a copied creature needs no SetActive call; only its flame starts
        // hidden.
        EXPECT_TRUE(creature.GetObject().IsActive()) << "a copy acts at once";
    }
    ASSERT_TRUE(ui.bigExplotion);
    EXPECT_FALSE(ui.bigExplotion->IsActive());
}

TEST(SceneTemplates, DefendersFaceTheCreaturesAndCreaturesWalkTowardsTheLoseLine) {
    SceneFixture f;
    const CanvasUI& ui = *f.ui;
    // Spawn markers stand at z 175 and cells from 189 up, so creatures advance towards greater z
    // and defenders look back along negative z.
    for (const CreatureEntry& entry : CreatureCatalogue())
        EXPECT_EQ((ui.*entry.creatureTemplate)->GetTransform().Forward(), Vector3(0.0f, 0.0f, 1.0f));
    for (const DefenderEntry& entry : DefenderCatalogue()) {
        const Warrior& defender = *(ui.*entry.warriorTemplate);
        EXPECT_EQ(defender.GetTransform().Forward(), Vector3(0.0f, 0.0f, -1.0f));
        EXPECT_NE(defender.Get<AudioSource>(), nullptr);
        EXPECT_TRUE(defender.canvasUI);
        EXPECT_TRUE(defender.energyBar);
    }
}

}  // namespace
}  // namespace sg
