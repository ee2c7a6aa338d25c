// The units' models. Each kind has its own silhouette and a main colour from a
// colour-blind safe palette, so no two kinds are told apart by red against green.
#include "scene/UnitModels.h"

#include <initializer_list>

namespace sg::models {

namespace {

constexpr Color kOrange{0.90f, 0.62f, 0.0f, 1.0f};
constexpr Color kSky{0.34f, 0.71f, 0.91f, 1.0f};
constexpr Color kBluishGreen{0.0f, 0.62f, 0.45f, 1.0f};
constexpr Color kYellow{0.94f, 0.89f, 0.26f, 1.0f};
constexpr Color kBlue{0.0f, 0.45f, 0.70f, 1.0f};
constexpr Color kVermillion{0.84f, 0.37f, 0.0f, 1.0f};
constexpr Color kPurple{0.80f, 0.47f, 0.65f, 1.0f};
constexpr Color kSkin{0.87f, 0.65f, 0.48f, 1.0f};
constexpr Color kHair{0.20f, 0.13f, 0.08f, 1.0f};
constexpr Color kWood{0.55f, 0.36f, 0.20f, 1.0f};
constexpr Color kLightWood{0.78f, 0.60f, 0.38f, 1.0f};
constexpr Color kSteel{0.72f, 0.74f, 0.78f, 1.0f};
constexpr Color kDark{0.14f, 0.14f, 0.16f, 1.0f};
constexpr Color kWhite{0.96f, 0.95f, 0.92f, 1.0f};
constexpr Color kTrousers{0.36f, 0.26f, 0.18f, 1.0f};
constexpr Color kFlame{1.0f, 0.55f, 0.1f, 0.9f};
constexpr Color kFlameCore{1.0f, 0.92f, 0.35f, 0.95f};

constexpr float kPersonScale = 1.25f;
constexpr float kCreatureScale = 1.2f;

Shape Make(ShapeKind kind, Vector3 offset, Vector3 size, Color color, ShapePart part = ShapePart::Body) {
    return Shape{kind, offset, size, color, part};
}
Shape Box(Vector3 offset, Vector3 size, Color color, ShapePart part = ShapePart::Body) {
    return Make(ShapeKind::Box, offset, size, color, part);
}
Shape Ball(Vector3 offset, Vector3 size, Color color, ShapePart part = ShapePart::Body) {
    return Make(ShapeKind::Sphere, offset, size, color, part);
}
Shape Post(Vector3 offset, Vector3 size, Color color, ShapePart part = ShapePart::Body) {
    return Make(ShapeKind::Cylinder, offset, size, color, part);
}
Shape Spike(Vector3 offset, Vector3 size, Color color, ShapePart part = ShapePart::Body) {
    return Make(ShapeKind::Cone, offset, size, color, part);
}

// A person: legs, trunk, arms and head, `width` across the shoulders. With a skirt the
// legs hide under a cone.
std::vector<Shape> Person(Color clothes, float width, bool skirt) {
    const float half = width * 0.5f;
    std::vector<Shape> shapes{
        Box({-0.13f, 0.33f, 0.0f}, {0.17f, 0.66f, 0.2f}, kTrousers, ShapePart::LegLeft),
        Box({0.13f, 0.33f, 0.0f}, {0.17f, 0.66f, 0.2f}, kTrousers, ShapePart::LegRight),
        Box({0.0f, 0.95f, 0.0f}, {width, 0.6f, 0.3f}, clothes),
        Box({-half - 0.08f, 0.95f, 0.0f}, {0.14f, 0.56f, 0.16f}, kSkin, ShapePart::ArmLeft),
        Box({half + 0.08f, 0.95f, 0.0f}, {0.14f, 0.56f, 0.16f}, kSkin, ShapePart::ArmRight),
        Ball({0.0f, 1.45f, 0.0f}, {0.38f, 0.4f, 0.38f}, kSkin, ShapePart::Head),
        Ball({0.0f, 1.52f, -0.04f}, {0.4f, 0.3f, 0.4f}, kHair, ShapePart::Head),
    };
    if (skirt) shapes.push_back(Spike({0.0f, 0.45f, 0.0f}, {0.75f, 0.8f, 0.75f}, clothes));
    return shapes;
}

void Append(std::vector<Shape>& shapes, std::initializer_list<Shape> more) { shapes.insert(shapes.end(), more); }

std::vector<Shape> Warrior() {
    std::vector<Shape> shapes = Person(kBlue, 0.62f, false);
    Append(shapes, {
        Box({0.0f, 1.56f, 0.0f}, {0.42f, 0.07f, 0.42f}, kWhite, ShapePart::Head),  // headband
        Box({-0.08f, 1.85f, -0.15f}, {0.05f, 0.4f, 0.08f}, kOrange, ShapePart::Head),
        Box({0.08f, 1.8f, -0.15f}, {0.05f, 0.32f, 0.08f}, kWhite, ShapePart::Head),
        Box({0.0f, 0.7f, 0.0f}, {0.64f, 0.1f, 0.32f}, kOrange),  // belt
        Box({0.47f, 1.0f, 0.25f}, {0.07f, 0.95f, 0.07f}, kWood, ShapePart::Weapon),
        Box({0.47f, 1.38f, 0.4f}, {0.06f, 0.34f, 0.32f}, kSteel, ShapePart::Weapon),
    });
    return shapes;
}

std::vector<Shape> Archer() {
    std::vector<Shape> shapes = Person(kBluishGreen, 0.46f, false);
    Append(shapes, {
        Box({0.0f, 1.56f, 0.0f}, {0.42f, 0.06f, 0.42f}, kYellow, ShapePart::Head),
        Box({0.0f, 1.82f, -0.16f}, {0.05f, 0.36f, 0.08f}, kYellow, ShapePart::Head),
        // The bow is held before the chest, where the arrow leaves from.
        Box({-0.06f, 1.05f, 0.36f}, {0.06f, 1.25f, 0.08f}, kWood, ShapePart::Weapon),
        Box({-0.06f, 1.05f, 0.3f}, {0.02f, 1.15f, 0.02f}, kWhite, ShapePart::Weapon),
        Post({0.12f, 1.1f, -0.22f}, {0.16f, 0.6f, 0.16f}, kLightWood),  // quiver
        Box({0.12f, 1.45f, -0.22f}, {0.12f, 0.12f, 0.12f}, kWhite),
    });
    return shapes;
}

std::vector<Shape> Worker() {
    std::vector<Shape> shapes = Person(kYellow, 0.44f, true);
    Append(shapes, {
        Box({0.0f, 1.3f, -0.2f}, {0.34f, 0.55f, 0.08f}, kHair, ShapePart::Head),  // long hair
        Box({0.0f, 1.6f, 0.0f}, {0.42f, 0.07f, 0.42f}, kVermillion, ShapePart::Head),
        Post({0.34f, 0.72f, 0.22f}, {0.36f, 0.26f, 0.36f}, kLightWood, ShapePart::Weapon),  // basket
        Ball({0.34f, 0.86f, 0.22f}, {0.22f, 0.14f, 0.22f}, kVermillion, ShapePart::Weapon),
    });
    return shapes;
}

std::vector<Shape> Knife() {
    std::vector<Shape> shapes = Person(kSky, 0.44f, false);
    Append(shapes, {
        Ball({0.0f, 1.55f, -0.02f}, {0.42f, 0.2f, 0.42f}, kOrange, ShapePart::Head),  // bandana
        Box({0.0f, 1.5f, -0.26f}, {0.08f, 0.12f, 0.18f}, kOrange, ShapePart::Head),
        Box({0.0f, 0.95f, 0.16f}, {0.05f, 0.5f, 0.02f}, kDark),                       // strap of knives
        Box({0.38f, 0.78f, 0.2f}, {0.04f, 0.05f, 0.34f}, kSteel, ShapePart::Weapon),
        Box({0.38f, 0.72f, 0.18f}, {0.04f, 0.05f, 0.28f}, kSteel, ShapePart::Weapon),
    });
    return shapes;
}

std::vector<Shape> Rifle() {
    std::vector<Shape> shapes = Person({0.32f, 0.32f, 0.38f, 1.0f}, 0.54f, false);
    Append(shapes, {
        Post({0.0f, 1.62f, 0.0f}, {0.8f, 0.06f, 0.8f}, kDark, ShapePart::Head),  // brim
        Post({0.0f, 1.74f, 0.0f}, {0.38f, 0.22f, 0.38f}, kDark, ShapePart::Head),
        Box({0.0f, 1.05f, 0.16f}, {0.56f, 0.08f, 0.02f}, kOrange),               // bandolier
        Box({0.2f, 1.05f, 0.4f}, {0.09f, 0.12f, 0.55f}, kWood, ShapePart::Weapon),
        Box({0.2f, 1.08f, 0.85f}, {0.05f, 0.05f, 0.45f}, kSteel, ShapePart::Weapon),
    });
    return shapes;
}

std::vector<Shape> TorchGirl() {
    std::vector<Shape> shapes = Person(kPurple, 0.44f, true);
    Append(shapes, {
        Box({0.0f, 1.38f, -0.24f}, {0.14f, 0.45f, 0.12f}, kOrange, ShapePart::Head),  // plait
        Box({0.34f, 1.05f, 0.22f}, {0.06f, 0.62f, 0.06f}, kWood, ShapePart::Weapon),
        Ball({0.34f, 1.42f, 0.22f}, {0.24f, 0.3f, 0.24f}, kFlame, ShapePart::Weapon),
        Ball({0.34f, 1.4f, 0.22f}, {0.12f, 0.16f, 0.12f}, kFlameCore, ShapePart::Weapon),
    });
    return shapes;
}

std::vector<Shape> Barrel() {
    const Color staves{0.58f, 0.35f, 0.17f, 1.0f};
    const Color hoops{0.3f, 0.3f, 0.32f, 1.0f};
    return {
        Post({0.0f, 0.6f, 0.0f}, {0.95f, 1.2f, 0.95f}, staves),
        Post({0.0f, 0.6f, 0.0f}, {0.97f, 0.24f, 0.97f}, kVermillion),  // the "keep away" band
        Post({0.0f, 0.17f, 0.0f}, {0.98f, 0.07f, 0.98f}, hoops),
        Post({0.0f, 1.03f, 0.0f}, {0.98f, 0.07f, 0.98f}, hoops),
        Post({0.0f, 1.21f, 0.0f}, {0.8f, 0.03f, 0.8f}, kWood),
        Post({0.0f, 1.3f, 0.0f}, {0.05f, 0.18f, 0.05f}, kDark),  // fuse
    };
}

// A barricade across the lane: two rows of sharpened stakes on a plank wall, thick
// enough along the lane to read from the camera, which looks across it.
std::vector<Shape> Fence() {
    std::vector<Shape> shapes{
        Box({0.0f, 0.5f, 0.0f}, {1.8f, 0.7f, 0.36f}, kLightWood),
        Box({0.0f, 0.62f, -0.2f}, {1.84f, 0.12f, 0.06f}, kWood),  // the binding rope
        Box({0.0f, 0.3f, -0.2f}, {1.84f, 0.12f, 0.06f}, kWood),
    };
    for (float x : {-0.72f, -0.24f, 0.24f, 0.72f}) {
        for (float z : {-0.16f, 0.16f}) {
            const float lift = z < 0.0f ? 0.0f : 0.12f;
            shapes.push_back(Post({x, 0.6f + lift, z}, {0.22f, 1.2f, 0.22f}, kWood));
            shapes.push_back(Spike({x, 1.32f + 2.0f * lift, z}, {0.22f, 0.26f, 0.22f}, kLightWood));
        }
    }
    return shapes;
}

std::vector<Shape> Slug() {
    const Color body{0.74f, 0.80f, 0.40f, 1.0f};
    return {
        Ball({0.0f, 0.28f, -0.1f}, {0.8f, 0.55f, 1.7f}, body),
        Ball({0.0f, 0.15f, -0.2f}, {0.95f, 0.2f, 1.9f}, {0.62f, 0.68f, 0.32f, 1.0f}),  // foot
        Ball({0.0f, 0.5f, 0.7f}, {0.55f, 0.5f, 0.55f}, body, ShapePart::Head),
        Post({-0.13f, 0.85f, 0.82f}, {0.05f, 0.35f, 0.05f}, body, ShapePart::Head),
        Post({0.13f, 0.85f, 0.82f}, {0.05f, 0.35f, 0.05f}, body, ShapePart::Head),
        Ball({-0.13f, 1.05f, 0.82f}, {0.13f, 0.13f, 0.13f}, kDark, ShapePart::Head),
        Ball({0.13f, 1.05f, 0.82f}, {0.13f, 0.13f, 0.13f}, kDark, ShapePart::Head),
    };
}

std::vector<Shape> Insect() {
    const Color wing{0.75f, 0.88f, 0.97f, 0.6f};
    std::vector<Shape> shapes{
        Ball({0.0f, 0.55f, 0.05f}, {0.45f, 0.42f, 0.45f}, kDark),
        Ball({0.0f, 0.62f, -0.45f}, {0.56f, 0.5f, 0.78f}, kOrange),
        Box({0.0f, 0.62f, -0.45f}, {0.58f, 0.52f, 0.1f}, kDark),  // stripes
        Box({0.0f, 0.62f, -0.7f}, {0.5f, 0.42f, 0.08f}, kDark),
        Ball({0.0f, 0.62f, 0.4f}, {0.36f, 0.34f, 0.34f}, kDark, ShapePart::Head),
        Ball({-0.13f, 0.68f, 0.52f}, {0.15f, 0.15f, 0.15f}, kWhite, ShapePart::Head),
        Ball({0.13f, 0.68f, 0.52f}, {0.15f, 0.15f, 0.15f}, kWhite, ShapePart::Head),
        Box({-0.08f, 0.92f, 0.58f}, {0.03f, 0.36f, 0.03f}, kDark, ShapePart::Head),
        Box({0.08f, 0.92f, 0.58f}, {0.03f, 0.36f, 0.03f}, kDark, ShapePart::Head),
        Box({-0.32f, 0.92f, -0.2f}, {0.5f, 0.03f, 0.85f}, wing, ShapePart::ArmLeft),
        Box({0.32f, 0.92f, -0.2f}, {0.5f, 0.03f, 0.85f}, wing, ShapePart::ArmRight),
    };
    for (float z : {-0.2f, 0.05f, 0.3f}) {
        shapes.push_back(Box({-0.33f, 0.3f, z}, {0.38f, 0.05f, 0.05f}, kDark, ShapePart::LegLeft));
        shapes.push_back(Box({0.33f, 0.3f, z}, {0.38f, 0.05f, 0.05f}, kDark, ShapePart::LegRight));
    }
    return shapes;
}

std::vector<Shape> Reptile() {
    const Color spines{0.55f, 0.22f, 0.0f, 1.0f};
    std::vector<Shape> shapes{
        Box({0.0f, 0.45f, 0.0f}, {0.6f, 0.4f, 1.2f}, kVermillion),
        Box({0.0f, 0.3f, 0.0f}, {0.5f, 0.14f, 1.1f}, {0.95f, 0.78f, 0.5f, 1.0f}),  // belly
        Box({0.0f, 0.55f, 0.8f}, {0.46f, 0.32f, 0.56f}, kVermillion, ShapePart::Head),
        Ball({-0.17f, 0.72f, 0.92f}, {0.11f, 0.11f, 0.11f}, kYellow, ShapePart::Head),
        Ball({0.17f, 0.72f, 0.92f}, {0.11f, 0.11f, 0.11f}, kYellow, ShapePart::Head),
        Box({0.0f, 0.4f, -0.95f}, {0.26f, 0.22f, 0.8f}, kVermillion),  // tail
        Box({0.0f, 0.36f, -1.45f}, {0.12f, 0.12f, 0.4f}, kVermillion),
        Box({-0.36f, 0.2f, 0.4f}, {0.16f, 0.4f, 0.16f}, kVermillion, ShapePart::LegLeft),
        Box({0.36f, 0.2f, 0.4f}, {0.16f, 0.4f, 0.16f}, kVermillion, ShapePart::LegRight),
        Box({-0.36f, 0.2f, -0.4f}, {0.16f, 0.4f, 0.16f}, kVermillion, ShapePart::LegRight),
        Box({0.36f, 0.2f, -0.4f}, {0.16f, 0.4f, 0.16f}, kVermillion, ShapePart::LegLeft),
    };
    for (float z : {-0.4f, 0.0f, 0.4f}) shapes.push_back(Spike({0.0f, 0.75f, z}, {0.14f, 0.22f, 0.14f}, spines));
    return shapes;
}

std::vector<Shape> Cockroach() {
    const Color shell{0.40f, 0.23f, 0.11f, 1.0f};
    const Color head{0.25f, 0.14f, 0.07f, 1.0f};
    std::vector<Shape> shapes{
        Ball({0.0f, 0.35f, -0.05f}, {1.0f, 0.45f, 1.5f}, shell),
        Box({0.0f, 0.5f, -0.15f}, {0.04f, 0.2f, 1.2f}, head),  // the seam of the wings
        Box({0.0f, 0.5f, 0.45f}, {0.72f, 0.1f, 0.3f}, {0.72f, 0.52f, 0.3f, 1.0f}),
        Ball({0.0f, 0.3f, 0.75f}, {0.45f, 0.3f, 0.36f}, head, ShapePart::Head),
        Box({-0.14f, 0.45f, 1.2f}, {0.03f, 0.03f, 0.8f}, head, ShapePart::Head),
        Box({0.14f, 0.45f, 1.2f}, {0.03f, 0.03f, 0.8f}, head, ShapePart::Head),
    };
    for (float z : {-0.4f, 0.0f, 0.4f}) {
        shapes.push_back(Box({-0.55f, 0.15f, z}, {0.38f, 0.05f, 0.05f}, head, ShapePart::LegLeft));
        shapes.push_back(Box({0.55f, 0.15f, z}, {0.38f, 0.05f, 0.05f}, head, ShapePart::LegRight));
    }
    return shapes;
}

std::vector<Shape> Juggernaut() {
    const Color hide{0.42f, 0.46f, 0.55f, 1.0f};
    const Color darker{0.28f, 0.30f, 0.36f, 1.0f};
    const Color bone{0.93f, 0.88f, 0.75f, 1.0f};
    return {
        Box({-0.36f, 0.5f, 0.0f}, {0.46f, 1.0f, 0.5f}, darker, ShapePart::LegLeft),
        Box({0.36f, 0.5f, 0.0f}, {0.46f, 1.0f, 0.5f}, darker, ShapePart::LegRight),
        Box({0.0f, 1.55f, 0.0f}, {1.3f, 1.1f, 0.8f}, hide),
        Ball({-0.75f, 2.05f, 0.0f}, {0.55f, 0.55f, 0.55f}, darker),
        Ball({0.75f, 2.05f, 0.0f}, {0.55f, 0.55f, 0.55f}, darker),
        Box({-0.88f, 1.35f, 0.1f}, {0.36f, 1.1f, 0.4f}, hide, ShapePart::ArmLeft),
        Box({0.88f, 1.35f, 0.1f}, {0.36f, 1.1f, 0.4f}, hide, ShapePart::ArmRight),
        Ball({-0.88f, 0.72f, 0.15f}, {0.46f, 0.46f, 0.46f}, darker, ShapePart::ArmLeft),
        Ball({0.88f, 0.72f, 0.15f}, {0.46f, 0.46f, 0.46f}, darker, ShapePart::ArmRight),
        Box({0.0f, 2.35f, 0.12f}, {0.6f, 0.5f, 0.56f}, hide, ShapePart::Head),
        Spike({-0.33f, 2.72f, 0.1f}, {0.15f, 0.42f, 0.15f}, bone, ShapePart::Head),
        Spike({0.33f, 2.72f, 0.1f}, {0.15f, 0.42f, 0.15f}, bone, ShapePart::Head),
        Ball({-0.14f, 2.4f, 0.4f}, {0.11f, 0.09f, 0.08f}, kYellow, ShapePart::Head),
        Ball({0.14f, 2.4f, 0.4f}, {0.11f, 0.09f, 0.08f}, kYellow, ShapePart::Head),
    };
}

// The shapes are drawn at life size; on the field a figure should about fill its cell.
std::vector<Shape> Scaled(std::vector<Shape> shapes, float scale) {
    for (Shape& shape : shapes) {
        shape.offset *= scale;
        shape.size *= scale;
    }
    return shapes;
}

}  // namespace

std::vector<Shape> Creature(std::string_view field) {
    if (field == "cockroach") return Scaled(Cockroach(), kCreatureScale);
    if (field == "insect") return Scaled(Insect(), kCreatureScale);
    if (field == "juggernaut") return Juggernaut();  // big enough as it is
    if (field == "reptile") return Scaled(Reptile(), kCreatureScale);
    return Scaled(Slug(), kCreatureScale);
}

std::vector<Shape> Defender(EWarriorType warriorType) {
    switch (warriorType) {
        case EWarriorType::Warrior: return Scaled(Warrior(), kPersonScale);
        case EWarriorType::Archer: return Scaled(Archer(), kPersonScale);
        case EWarriorType::Worker: return Scaled(Worker(), kPersonScale);
        case EWarriorType::Knife: return Scaled(Knife(), kPersonScale);
        case EWarriorType::Rifle: return Scaled(Rifle(), kPersonScale);
        case EWarriorType::GirlTorch: return Scaled(TorchGirl(), kPersonScale);
        case EWarriorType::Barrel: return Barrel();
        case EWarriorType::Fence: return Fence();
    }
    return Warrior();
}

std::vector<Shape> CreatureFlame(float height) {
    return {
        Spike({0.0f, height * 0.55f, 0.0f}, {0.7f, height * 0.7f, 0.7f}, kFlame, ShapePart::Effect),
        Spike({0.22f, height * 0.45f, -0.15f}, {0.35f, height * 0.5f, 0.35f}, kVermillion, ShapePart::Effect),
        Spike({0.0f, height * 0.5f, 0.0f}, {0.35f, height * 0.45f, 0.35f}, kFlameCore, ShapePart::Effect),
    };
}

std::vector<Shape> Arrow() {
    return {
        Box({0.0f, 0.0f, 0.0f}, {0.04f, 0.04f, 0.8f}, kLightWood),
        Box({0.0f, 0.0f, 0.45f}, {0.09f, 0.09f, 0.14f}, kSteel),   // head, in front
        Box({0.0f, 0.0f, -0.36f}, {0.02f, 0.14f, 0.14f}, kWhite),  // fletching
    };
}

std::vector<Shape> MushroomPickup() {
    const Color cap{0.84f, 0.30f, 0.10f, 1.0f};
    return {
        Post({0.0f, 0.2f, 0.0f}, {0.24f, 0.4f, 0.24f}, {0.95f, 0.92f, 0.82f, 1.0f}),
        Ball({0.0f, 0.45f, 0.0f}, {0.72f, 0.4f, 0.72f}, cap),
        Ball({0.16f, 0.58f, 0.12f}, {0.12f, 0.08f, 0.12f}, kWhite),
        Ball({-0.18f, 0.56f, 0.02f}, {0.1f, 0.07f, 0.1f}, kWhite),
        Ball({0.02f, 0.6f, -0.18f}, {0.1f, 0.07f, 0.1f}, kWhite),
    };
}

std::vector<Shape> MuzzleFlash() {
    return {
        Ball({0.0f, 0.0f, 0.18f}, {0.2f, 0.2f, 0.5f}, kFlame, ShapePart::Effect),
        Ball({0.0f, 0.0f, 0.1f}, {0.3f, 0.3f, 0.24f}, kFlameCore, ShapePart::Effect),
    };
}

std::vector<Shape> BarrelFlame() {
    return {
        Spike({0.0f, 0.3f, 0.0f}, {0.55f, 0.65f, 0.55f}, kFlame, ShapePart::Effect),
        Spike({0.18f, 0.2f, 0.1f}, {0.26f, 0.4f, 0.26f}, kVermillion, ShapePart::Effect),
        Spike({-0.15f, 0.22f, -0.1f}, {0.24f, 0.42f, 0.24f}, kVermillion, ShapePart::Effect),
        Spike({0.0f, 0.25f, 0.0f}, {0.26f, 0.45f, 0.26f}, kFlameCore, ShapePart::Effect),
    };
}

std::vector<Shape> BigExplosion() {
    const Color smoke{0.55f, 0.52f, 0.50f, 0.7f};
    return {
        // The blast's reach on the ground, so the player sees which lanes it caught.
        Post({0.0f, 0.05f, 0.0f}, {9.0f, 0.06f, 9.0f}, {1.0f, 0.55f, 0.1f, 0.35f}, ShapePart::Effect),
        Ball({0.0f, 1.0f, 0.0f}, {3.0f, 2.4f, 3.0f}, kFlame, ShapePart::Effect),
        Ball({0.0f, 1.1f, 0.0f}, {1.8f, 1.6f, 1.8f}, kFlameCore, ShapePart::Effect),
        // Smoke rising off the top of the fireball.
        Ball({0.7f, 2.7f, 0.7f}, {1.3f, 1.0f, 1.3f}, smoke, ShapePart::Effect),
        Ball({-0.6f, 2.9f, -0.6f}, {1.1f, 0.9f, 1.1f}, smoke, ShapePart::Effect),
    };
}

}  // namespace sg::models
