// The unit templates: five creatures, eight defenders with their child effects, the
// health bar and the big explosion, all under the inactive template holder.
#include <string>

#include "battle/CanvasUI.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/BoxCollider.h"
#include "platform/Model.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "scene/SceneAudio.h"
#include "scene/SceneBuild.h"
#include "scene/SceneUi.h"
#include "scene/SoundCue.h"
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
constexpr Vector2 kBarSize{54.0f, 8.0f};
constexpr float kEffectVolume = 0.8f;
constexpr float kExplosionSeconds = 3.0f;  // as long as the controller shows it

void AddStates(SceneObject& object, std::span<const StateClip> states) {
    Animator& animator = object.Add<Animator>();
    for (const StateClip& state : states) animator.states.push_back({std::string(state.name), state.seconds, state.loop});
}

SceneObject& AddChild(SceneObject& parent, std::string name, Vector3 localPosition, std::vector<Shape> shapes) {
    SceneObject& child = parent.GetWorld().CreateObject(std::move(name), &parent);
    child.GetTransform().SetLocalPosition(localPosition);
    child.Add<Model>().shapes = std::move(shapes);
    child.SetActive(false);  // the code that copies or uses it shows it
    return child;
}

AudioSource& AddEffectSource(SceneObject& object, std::shared_ptr<const AudioClip> clip = nullptr) {
    AudioSource& source = object.Add<AudioSource>();
    source.volume = kEffectVolume;
    source.clip = std::move(clip);
    return source;
}

EnergyBar& BuildEnergyBar(SceneBuild& build) {
    SceneObject& object = MakeElement(build.templates, "energyBar", {0.0f, 0.0f}, kBarSize);
    FillBar& fill = object.Add<FillBar>();
    fill.fillColor = {0.35f, 0.85f, 0.40f, 1.0f};
    fill.backColor = {0.08f, 0.08f, 0.08f, 0.85f};
    EnergyBar& bar = object.Add<EnergyBar>();
    bar.fillBar = fill;
    return bar;
}

EnemyS& BuildCreature(SceneBuild& build, const CreatureValues& values, EnergyBar& energyBar) {
    SceneObject& object = build.world.CreateObject(std::string(values.field), &build.templates);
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
    model.shapes = models::Creature(values.field);
    model.poses = models::CreaturePoses(values.field);
    enemy.flameEffect = AddChild(object, "flameEffect", {0.0f, 0.0f, 0.0f}, models::CreatureFlame(values.energyHeight));
    return enemy;
}

std::shared_ptr<const AudioClip> AttackClipOf(EWarriorType warriorType) {
    switch (warriorType) {
        case EWarriorType::Warrior: return GetSceneSound(SceneSound::AxeChop);
        case EWarriorType::Archer: return GetSceneSound(SceneSound::BowShot);
        case EWarriorType::Knife: return GetSceneSound(SceneSound::KnifeThrow);
        case EWarriorType::Rifle: return GetSceneSound(SceneSound::RifleShot);
        case EWarriorType::GirlTorch: return GetSceneSound(SceneSound::TorchSwing);
        case EWarriorType::Worker:
        case EWarriorType::Barrel:
        case EWarriorType::Fence: return nullptr;  // they strike nothing
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> DeathClipOf(EWarriorType warriorType) {
    switch (warriorType) {
        case EWarriorType::Fence: return GetSceneSound(SceneSound::FenceBreak);
        // A beaten barrel vanishes at once, and its source with it: no sound would be heard.
        case EWarriorType::Barrel: return nullptr;
        case EWarriorType::Warrior:
        case EWarriorType::Rifle: return GetSceneSound(SceneSound::DefenderDeathDeep);
        case EWarriorType::Worker:
        case EWarriorType::GirlTorch: return GetSceneSound(SceneSound::DefenderDeathHigh);
        default: return GetSceneSound(SceneSound::DefenderDeath);
    }
}

void AddArrow(SceneObject& archer, Warrior& warrior) {
    SceneObject& arrow = AddChild(archer, "arrowS", models::kBowOffset, models::Arrow());
    warrior.arrowS = arrow.Add<ArrowS>();
}

void AddMushroom(SceneObject& worker, Warrior& warrior) {
    SceneObject& pickup = AddChild(worker, "mushroomS", models::kMushroomOffset, models::MushroomPickup());
    MushroomS& mushroom = pickup.Add<MushroomS>();  // the first game component: taps find it
    mushroom.warrior = warrior;
    BoxCollider& collider = pickup.Add<BoxCollider>();
    collider.center = {0.0f, models::kMushroomColliderSize.y * 0.5f - 0.1f, 0.0f};
    collider.size = models::kMushroomColliderSize;
    SoundCue& cue = pickup.Add<SoundCue>();
    cue.audioSource = AddEffectSource(pickup, GetSceneSound(SceneSound::MushroomReady));
    warrior.mushroomS = mushroom;
}

Warrior& BuildDefender(SceneBuild& build, const DefenderValues& values, EnergyBar& energyBar) {
    SceneObject& object = build.world.CreateObject(std::string(values.field), &build.templates);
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
    warrior.clipAttack = AttackClipOf(values.warriorType);
    warrior.clipDead = DeathClipOf(values.warriorType);
    AddEffectSource(object);
    if (!values.states.empty()) AddStates(object, values.states);
    Model& model = object.Add<Model>();
    model.shapes = models::Defender(values.warriorType);
    model.poses = models::DefenderPoses(values.warriorType);

    switch (values.warriorType) {
        case EWarriorType::Archer: AddArrow(object, warrior); break;
        case EWarriorType::Worker: AddMushroom(object, warrior); break;
        case EWarriorType::Rifle:
            // Must stay hidden on the template: a shown fireEffect turns blows aside.
            warrior.fireEffect = AddChild(object, "fireEffect", models::kMuzzleOffset, models::MuzzleFlash());
            break;
        case EWarriorType::Barrel: {
            SceneObject& flame = AddChild(object, "fireEffect", models::kBarrelFlameOffset, models::BarrelFlame());
            SoundCue& cue = flame.Add<SoundCue>();  // heard as the torch girl lights it
            cue.audioSource = AddEffectSource(flame, GetSceneSound(SceneSound::BarrelLit));
            warrior.fireEffect = flame;
            break;
        }
        default: break;
    }
    return warrior;
}

SceneObject& BuildBigExplosion(SceneBuild& build) {
    SceneObject& object = build.world.CreateObject("bigExplotion", &build.templates);
    object.GetTransform().SetPosition(kTemplatePosition);
    // It swells and sinks away over the three seconds it is shown.
    const StateClip blast[] = {{"blast", kExplosionSeconds, false}};
    AddStates(object, blast);
    Model& model = object.Add<Model>();
    model.shapes = models::BigExplosion();
    model.poses = models::ExplosionPoses();
    SceneObject& reach = build.world.CreateObject("blastReach", &object);
    reach.Add<Model>().shapes = models::BlastReach();
    SoundCue& cue = object.Add<SoundCue>();
    cue.audioSource = AddEffectSource(object, GetSceneSound(SceneSound::Explosion));
    object.SetActive(false);
    return object;
}

}  // namespace

void BuildUnits(SceneBuild& build) {
    CanvasUI& ui = build.canvasUI;
    EnergyBar& energyBar = BuildEnergyBar(build);

    Ref<EnemyS>* creatures[] = {&ui.cockroach, &ui.insect, &ui.juggernaut, &ui.reptile, &ui.creatureSlug};
    for (std::size_t i = 0; i < CreatureTable().size(); ++i) *creatures[i] = BuildCreature(build, CreatureTable()[i], energyBar);

    for (const DefenderValues& values : DefenderTable()) {
        Warrior& warrior = BuildDefender(build, values, energyBar);
        switch (values.warriorType) {
            case EWarriorType::Worker: ui.indianGirl = warrior; break;
            case EWarriorType::Warrior: ui.indianWarrior = warrior; break;
            case EWarriorType::Archer: ui.indianArcher = warrior; break;
            case EWarriorType::Knife: ui.indianKnife = warrior; break;
            case EWarriorType::Fence: ui.fence = warrior; break;
            case EWarriorType::Barrel: ui.barrels = warrior; break;
            case EWarriorType::GirlTorch: ui.indianGirlTorch = warrior; break;
            case EWarriorType::Rifle: ui.baddyRifle = warrior; break;
        }
    }

    ui.bigExplotion = BuildBigExplosion(build);
}

}  // namespace sg
