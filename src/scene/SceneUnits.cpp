// SPDX-License-Identifier: MIT
// The unit templates: five creatures, eight defenders with their child effects, the
// health bar and the big explosion, all under the inactive template holder.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/CanvasUI.h"
#include "battle/UnitCatalogue.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/BoxCollider.h"
#include "platform/Model.h"
#include "platform/SoundCue.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "scene/Poses.h"
#include "scene/SceneAudio.h"
#include "scene/SceneBuild.h"
#include "scene/SceneUi.h"
#include "scene/UnitLooks.h"
#include "scene/UnitModels.h"
#include "scene/UnitTable.h"
#include "units/ArrowS.h"
#include "units/EnemyS.h"
#include "units/EnergyBar.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {

namespace {

// Off the field: a template is never drawn, but its children's world placement is
// what the copies start from, and this keeps every lane test away from x = 0.
constexpr Vector3 kTemplatePosition{6.0f, 0.0f, 215.0f};
// Width and height in screen points, handed to MakeElement by BuildEnergyBar.
constexpr Vector2 kBarSize{54.0f, 8.0f};
constexpr float kEffectVolume = 0.8f;
constexpr float kExplosionSeconds = 3.0f;  // as long as the controller shows it

// Copies the table's states, in table order, into a new Animator. The names become owned strings,
// so the table need not outlive the call; BuildBigExplosion relies on this when it passes a local
// array.
void AddStates(SceneObject& object, std::span<const StateClip> states) {
    Animator& animator = object.Add<Animator>();
    for (const StateClip& state : states) animator.states.push_back({std::string(state.name), state.seconds, state.loop});
}

// The position is relative to the parent, so the child follows its unit wherever a copy is placed.
// Callers go on adding components to the returned object after it has been hidden.
SceneObject& AddChild(SceneObject& parent, std::string name, Vector3 localPosition, std::vector<Shape> shapes) {
    SceneObject& child = parent.GetWorld().CreateObject(std::move(name), &parent);
    child.GetTransform().SetLocalPosition(localPosition);
    child.Add<Model>().shapes = std::move(shapes);
    child.SetActive(false);  // the code that copies or uses it shows it
    return child;
}

// Without a clip the source starts empty. BuildDefender uses it that way because a warrior carries
// two clips, for attack and death, while the effects that own a SoundCue pass their one clip here.
AudioSource& AddEffectSource(SceneObject& object, std::shared_ptr<const AudioClip> clip = nullptr) {
    AudioSource& source = object.Add<AudioSource>();
    source.volume = kEffectVolume;
    source.clip = std::move(clip);
    return source;
}

// BuildUnits calls this once and gives the same bar to all creatures and defenders, so a change to
// its size or colours reaches every unit.
EnergyBar& BuildEnergyBar(SceneBuild& build) {
    SceneObject& object = MakeElement(build.templates, "energyBar", {0.0f, 0.0f}, kBarSize);
    FillBar& fill = object.Add<FillBar>();
    fill.fillColor = {0.35f, 0.85f, 0.40f, 1.0f};
    fill.backColor = {0.08f, 0.08f, 0.08f, 0.85f};
    EnergyBar& bar = object.Add<EnergyBar>();
    bar.fillBar = fill;
    return bar;
}

// A figure's poses ride on its object, where the renderer's poser finds them.
void AddPoses(SceneObject& object, std::vector<StatePose> poses) {
    // A figure with an empty pose list gets no PoseTable at all, so code that looks for one must
    // cope with its absence.
    if (!poses.empty()) object.Add<PoseTable>().poses = std::move(poses);
}

// The entry supplies the template's name and kind; the kind then selects the battle values, shapes
// and poses, which keeps the three in step. The energy bar must already exist, as the creature
// keeps a link to it.
EnemyS& BuildCreature(SceneBuild& build, const CreatureEntry& entry, EnergyBar& energyBar) {
    const CreatureValues& values = GetCreatureValues(entry.kind);
    SceneObject& object = build.world.CreateObject(std::string(entry.templateName), &build.templates);
    object.GetTransform().SetPosition(kTemplatePosition);  // facing +z: walking takes it to the lose line
    EnemyS& enemy = object.Add<EnemyS>();
    enemy.energyBar = energyBar;
    enemy.canvasUI = build.canvasUI;
    enemy.energy = values.energy;
    enemy.defenseRateForPaw = values.defenseRateForPaw;
    enemy.defenseRateForAx = values.defenseRateForAx;
    enemy.defenseRateForArrow = values.defenseRateForArrow;
    enemy.defenseRateForKnife = values.defenseRateForKnife;
    enemy.defenseRateForRifle = values.defenseRateForRifle;
    enemy.defenseRateForGirlTorch = values.defenseRateForGirlTorch;
    enemy.defenseRateForFires = values.defenseRateForFires;
    enemy.power = values.power;
    enemy.energyHeight = values.energyHeight;
    enemy.energyLeft = values.energyLeft;
    enemy.moveAnim = values.moveAnim;
    enemy.deadAnim = values.deadAnim;
    AddStates(object, values.states);
    Model& model = object.Add<Model>();
    model.shapes = models::Creature(entry.kind);
    AddPoses(object, models::CreaturePoses(entry.kind));
    // The flame is built from the same energyHeight that the creature stores, so changing that
    // value in the table alters the flame as well as the field on EnemyS.
    enemy.flameEffect = AddChild(object, "flameEffect", {0.0f, 0.0f, 0.0f}, models::CreatureFlame(values.energyHeight));
    return enemy;
}

// An empty optional becomes a null clip. The Fence row, for example, has kSilent for its attack
// and FenceBreak for its death, so its clipAttack is null and its clipDead is set.
std::shared_ptr<const AudioClip> SoundOf(const std::optional<SceneSound>& sound) {
    return sound ? GetSceneSound(*sound) : nullptr;
}

// The arrow is a hidden child at the bow, and arrowS is the archer's link to it. Its place is an
// offset from the archer, so it turns with the archer's half turn.
void AddArrow(SceneObject& archer, Warrior& warrior) {
    SceneObject& arrow = AddChild(archer, "arrowS", models::kBowOffset, models::Arrow());
    warrior.arrowS = arrow.Add<ArrowS>();
}

// Links both ways: the pickup knows its worker through mushroom.warrior, and the worker finds the
// pickup through mushroomS. Leaving out either assignment would break one direction.
void AddMushroom(SceneObject& worker, Warrior& warrior) {
    SceneObject& pickup = AddChild(worker, "mushroomS", models::kMushroomOffset, models::MushroomPickup());
    MushroomS& mushroom = pickup.Add<MushroomS>();  // the first game component: taps find it
    mushroom.warrior = warrior;
    BoxCollider& collider = pickup.Add<BoxCollider>();
    // Half the height minus 0.1 puts the bottom of the box 0.1 below the pickup's origin, whatever
    // the height. A height of 1.0 would give a centre at 0.4 and a box from -0.1 to 0.9.
    collider.center = {0.0f, models::kMushroomColliderSize.y * 0.5f - 0.1f, 0.0f};
    collider.size = models::kMushroomColliderSize;
    SoundCue& cue = pickup.Add<SoundCue>();
    // The cue reference is still in use after another component joins the same object, so this
    // depends on Add leaving existing components where they are. The explosion and the barrel's
    // flame do the same.
    cue.audioSource = AddEffectSource(pickup, GetSceneSound(SceneSound::MushroomReady));
    warrior.mushroomS = mushroom;
}

// Draws on two tables for one kind: the battle values and the looks, the latter used here for the
// sounds. Shared parts come first, then the switch adds the child that certain kinds need.
Warrior& BuildDefender(SceneBuild& build, const DefenderEntry& entry, EnergyBar& energyBar) {
    const DefenderValues& values = GetDefenderValues(entry.kind);
    const DefenderLooks& looks = GetDefenderLooks(entry.kind);
    SceneObject& object = build.world.CreateObject(std::string(entry.templateName), &build.templates);
    // Facing the creatures (-z); a copy keeps this rotation.
    object.GetTransform().SetPositionAndRotation(kTemplatePosition, YawRotation(180.0f));
    Warrior& warrior = object.Add<Warrior>();
    warrior.energyBar = energyBar;
    warrior.canvasUI = build.canvasUI;
    warrior.defenseRateForPaw = values.defenseRateForPaw;
    warrior.defenseRateForAx = values.defenseRateForAx;
    warrior.defenseRateForArrow = values.defenseRateForArrow;
    warrior.defenseRateForFires = values.defenseRateForFires;
    warrior.power = values.power;
    warrior.warriorType = values.warriorType;
    warrior.energy = values.energy;
    warrior.clipAttack = SoundOf(looks.attackSound);
    warrior.clipDead = SoundOf(looks.deathSound);
    // Left without a clip, since the attack and death sounds sit on the Warrior as clipAttack and
    // clipDead.
    AddEffectSource(object);
    // A defender kind with no states gets no Animator, whereas BuildCreature adds one in every
    // case.
    if (!values.states.empty()) AddStates(object, values.states);
    Model& model = object.Add<Model>();
    model.shapes = models::Defender(values.warriorType);
    AddPoses(object, models::DefenderPoses(values.warriorType));

    // These helpers both create the child and store it on the warrior, so the component has to
    // exist by now. A new kind with an effect of its own needs a case here.
    switch (values.warriorType) {
        case EWarriorType::Archer: AddArrow(object, warrior); break;
        case EWarriorType::Worker: AddMushroom(object, warrior); break;
        case EWarriorType::Rifle:
            // Must stay hidden on the template: a shown fireEffect turns blows aside.
            warrior.fireEffect = AddChild(object, "fireEffect", models::kMuzzleOffset, models::MuzzleFlash());
            break;
        // Shares the fireEffect field with the rifle, but this flame has its own sound source. The
        // sound therefore belongs to the child and not to the barrel, whose two clips are null.
        case EWarriorType::Barrel: {
            SceneObject& flame = AddChild(object, "fireEffect", models::kBarrelFlameOffset, models::BarrelFlame());
            SoundCue& cue = flame.Add<SoundCue>();  // heard as the torch girl lights it
            cue.audioSource = AddEffectSource(flame, GetSceneSound(SceneSound::BarrelLit));
            warrior.fireEffect = flame;
            break;
        }
        // Kinds such as Knife and Fence have no child effect.
        default: break;
    }
    return warrior;
}

// Unlike the unit templates, this one is switched off itself as well as sitting under the holder,
// so a copy has to be activated before it shows.
SceneObject& BuildBigExplosion(SceneBuild& build) {
    SceneObject& object = build.world.CreateObject("bigExplotion", &build.templates);
    object.GetTransform().SetPosition(kTemplatePosition);
    // It swells and sinks away over the three seconds it is shown.
    const StateClip blast[] = {{"blast", kExplosionSeconds, false}};
    AddStates(object, blast);
    Model& model = object.Add<Model>();
    model.shapes = models::BigExplosion();
    AddPoses(object, models::ExplosionPoses());
    // Made with CreateObject and not AddChild, so it is not hidden separately: it appears and
    // disappears together with the explosion.
    SceneObject& reach = build.world.CreateObject("blastReach", &object);
    reach.Add<Model>().shapes = models::BlastReach();
    SoundCue& cue = object.Add<SoundCue>();
    cue.audioSource = AddEffectSource(object, GetSceneSound(SceneSound::Explosion));
    object.SetActive(false);
    return object;
}

}  // namespace

// Fills the template fields of the CanvasUI, which must exist before this runs. The bar is built
// first because every unit takes a reference to it.
void BuildUnits(SceneBuild& build) {
    CanvasUI& ui = build.canvasUI;
    EnergyBar& energyBar = BuildEnergyBar(build);

    // Each catalogue entry holds a pointer to the CanvasUI member that receives its template, so a
    // new entry needs no new line here. Two entries naming the same member would leave only the
    // later template in it.
    for (const CreatureEntry& entry : CreatureCatalogue())
        ui.*entry.creatureTemplate = BuildCreature(build, entry, energyBar);
    for (const DefenderEntry* entry : DefendersInShopOrder())
        ui.*entry->warriorTemplate = BuildDefender(build, *entry, energyBar);

    ui.bigExplotion = BuildBigExplosion(build);
}

}  // namespace sg
