// SPDX-License-Identifier: MIT
// The units' models. Each kind has a silhouette of its own (a crested helmet and an
// axe, a tall bow, a wide hat and a long rifle, a skirt and a basket, a skirt and a
// flame, a bandana and knives; a fence, a barrel; a slug, a wasp, a lizard, a beetle,
// a brute) and the main colour of its looks (UnitLooks.cpp), which its pictures share.
//
// The camera looks at a defender's right side (+x) and a creature's left side, so what
// a defender holds is modelled on its right.
#include "scene/UnitModels.h"

#include <cmath>
#include <initializer_list>

#include "scene/UnitLooks.h"

namespace sg::models {

namespace {

// --- Palette ---
// Each kind's own colour is in its looks (UnitLooks.cpp); these are the details.
constexpr Color kOrange{0.90f, 0.62f, 0.0f, 1.0f};
constexpr Color kYellow{0.94f, 0.89f, 0.26f, 1.0f};
constexpr Color kVermillion{0.84f, 0.37f, 0.0f, 1.0f};
constexpr Color kSkin{0.87f, 0.65f, 0.48f, 1.0f};
constexpr Color kHair{0.20f, 0.13f, 0.08f, 1.0f};
constexpr Color kWood{0.55f, 0.36f, 0.20f, 1.0f};
constexpr Color kLightWood{0.78f, 0.60f, 0.38f, 1.0f};
constexpr Color kLeather{0.45f, 0.28f, 0.15f, 1.0f};
constexpr Color kSteel{0.76f, 0.78f, 0.82f, 1.0f};
constexpr Color kDark{0.14f, 0.14f, 0.16f, 1.0f};
constexpr Color kWhite{0.96f, 0.95f, 0.92f, 1.0f};
constexpr Color kTrousers{0.36f, 0.26f, 0.18f, 1.0f};
constexpr Color kCap{0.84f, 0.30f, 0.10f, 1.0f};  // a mushroom's
// Fire is opaque: a translucent face costs a scratch surface in the software renderer.
constexpr Color kFlame{1.0f, 0.55f, 0.1f, 1.0f};
constexpr Color kFlameCore{1.0f, 0.92f, 0.35f, 1.0f};

constexpr float kPersonScale = 1.25f;
constexpr float kKnifeScale = 1.15f;  // the knife thrower is small and quick
constexpr float kCreatureScale = 1.2f;
constexpr float kCreatureStrike = 0.5f;  // creatures deal their blow half way through a cycle

Shape Box(Vector3 offset, Vector3 size, Color color, ShapePart part = ShapePart::Body) {
    return MakeShape(ShapeKind::Box, offset, size, color, part);
}
Shape Ball(Vector3 offset, Vector3 size, Color color, ShapePart part = ShapePart::Body) {
    return MakeShape(ShapeKind::Sphere, offset, size, color, part);
}
Shape Post(Vector3 offset, Vector3 size, Color color, ShapePart part = ShapePart::Body) {
    return MakeShape(ShapeKind::Cylinder, offset, size, color, part);
}
Shape Spike(Vector3 offset, Vector3 size, Color color, ShapePart part = ShapePart::Body) {
    return MakeShape(ShapeKind::Cone, offset, size, color, part);
}

void Append(std::vector<Shape>& shapes, std::initializer_list<Shape> more) { shapes.insert(shapes.end(), more); }

// Turns a group of shapes rigidly about `pivot`, tipping their tops towards +z.
std::vector<Shape> Tipped(std::vector<Shape> group, Vector3 pivot, float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    for (Shape& shape : group) {
        const Vector3 d = shape.offset - pivot;
        shape.offset = pivot + Vector3(d.x, d.y * c - d.z * s, d.y * s + d.z * c);
        shape.pitchDegrees += degrees;
    }
    return group;
}

void AppendAll(std::vector<Shape>& shapes, const std::vector<Shape>& more) { shapes.insert(shapes.end(), more.begin(), more.end()); }

// --- People ---

// A person: legs, trunk, arms and head, `width` across the shoulders; the right hand
// hangs at (HandX(width), kHandY, 0). With a skirt the legs hide under a cone.
constexpr float kHandY = 0.70f;
float HandX(float width) { return width * 0.5f + 0.08f; }

std::vector<Shape> Person(Color clothes, float width, bool skirt) {
    const float half = width * 0.5f;
    std::vector<Shape> shapes{
        Box({-0.13f, 0.33f, 0.0f}, {0.17f, 0.66f, 0.2f}, kTrousers, ShapePart::LegLeft),
        Box({0.13f, 0.33f, 0.0f}, {0.17f, 0.66f, 0.2f}, kTrousers, ShapePart::LegRight),
        Box({0.0f, 0.95f, 0.0f}, {width, 0.6f, 0.3f}, clothes),
        Box({-half - 0.08f, 0.95f, 0.0f}, {0.14f, 0.56f, 0.16f}, clothes, ShapePart::ArmLeft),
        Box({half + 0.08f, 0.95f, 0.0f}, {0.14f, 0.56f, 0.16f}, clothes, ShapePart::ArmRight),
        Box({-half - 0.08f, 0.7f, 0.0f}, {0.13f, 0.1f, 0.15f}, kSkin, ShapePart::ArmLeft),  // hands
        Box({half + 0.08f, 0.7f, 0.0f}, {0.13f, 0.1f, 0.15f}, kSkin, ShapePart::ArmRight),
        Ball({0.0f, 1.45f, 0.0f}, {0.38f, 0.4f, 0.38f}, kSkin, ShapePart::Head),
        Ball({0.0f, 1.52f, -0.04f}, {0.4f, 0.3f, 0.4f}, kHair, ShapePart::Head),
    };
    if (skirt) shapes.push_back(Spike({0.0f, 0.45f, 0.0f}, {0.78f, 0.82f, 0.78f}, clothes));
    return shapes;
}

std::vector<Shape> Warrior(Color main) {
    constexpr float kWidth = 0.66f;
    std::vector<Shape> shapes = Person(main, kWidth, false);
    Append(shapes, {
        Ball({0.0f, 1.56f, 0.0f}, {0.44f, 0.3f, 0.44f}, kSteel, ShapePart::Head),       // helmet
        Box({0.0f, 1.76f, -0.02f}, {0.08f, 0.22f, 0.46f}, kOrange, ShapePart::Head),    // its crest
        Box({0.0f, 0.7f, 0.0f}, {0.7f, 0.1f, 0.33f}, kOrange),                          // belt
        Box({-0.2f, 1.05f, 0.16f}, {0.08f, 0.36f, 0.02f}, kWhite),                      // a stripe
    });
    // The axe hangs from the hand along the arm, tipped forward, its blade behind the
    // handle's end: raised over the head it points back, brought down it points at
    // the creature.
    const float x = HandX(kWidth);
    AppendAll(shapes, Tipped({
        Box({x, 0.36f, 0.0f}, {0.08f, 0.9f, 0.08f}, kWood, ShapePart::Weapon),
        Box({x, 0.02f, -0.14f}, {0.06f, 0.36f, 0.3f}, kSteel, ShapePart::Weapon),
        Box({x, 0.02f, 0.05f}, {0.05f, 0.12f, 0.1f}, kSteel, ShapePart::Weapon),
    }, {x, kHandY, 0.0f}, -35.0f));
    return shapes;
}

std::vector<Shape> Archer(Color main) {
    constexpr float kWidth = 0.46f;
    const Color hood{0.0f, 0.38f, 0.31f, 1.0f};
    std::vector<Shape> shapes = Person(main, kWidth, false);
    Append(shapes, {
        Spike({0.0f, 1.68f, -0.04f}, {0.44f, 0.5f, 0.44f}, hood, ShapePart::Head),  // pointed hood
        Box({0.0f, 0.7f, 0.0f}, {0.5f, 0.08f, 0.32f}, kLeather),                    // belt
        Post({0.08f, 1.1f, -0.22f}, {0.17f, 0.6f, 0.17f}, kLeather),                // quiver
        Box({0.05f, 1.46f, -0.22f}, {0.05f, 0.16f, 0.05f}, kWhite),
        Box({0.12f, 1.44f, -0.2f}, {0.05f, 0.14f, 0.05f}, kOrange),
    });
    // The bow, taller than its archer, stands before the chest where the arrow leaves
    // (kBowOffset, before scaling): a grip and two limbs curving back to the string.
    constexpr float kBowX = 0.04f;
    const Vector3 grip = Vector3(kBowX, kBowOffset.y / kPersonScale, kBowOffset.z / kPersonScale);
    shapes.push_back(Box(grip, {0.07f, 0.26f, 0.09f}, kLeather, ShapePart::Offhand));
    AppendAll(shapes, Tipped({Box(grip + Vector3(0.0f, 0.44f, 0.0f), {0.06f, 0.64f, 0.07f}, kWood, ShapePart::Offhand)},
                             grip + Vector3(0.0f, 0.13f, 0.0f), -20.0f));
    AppendAll(shapes, Tipped({Box(grip - Vector3(0.0f, 0.44f, 0.0f), {0.06f, 0.64f, 0.07f}, kWood, ShapePart::Offhand)},
                             grip - Vector3(0.0f, 0.13f, 0.0f), 20.0f));
    const float stringZ = grip.z - 0.22f;
    Append(shapes, {
        Box({kBowX, grip.y, stringZ}, {0.02f, 1.32f, 0.02f}, kWhite, ShapePart::String),
        // The next arrow, nocked on the string while the archer draws.
        Box({kBowX, grip.y, stringZ + 0.3f}, {0.035f, 0.035f, 0.62f}, kLightWood, ShapePart::Nock),
        Box({kBowX, grip.y, stringZ + 0.63f}, {0.07f, 0.07f, 0.1f}, kSteel, ShapePart::Nock),
    });
    return shapes;
}

std::vector<Shape> Worker(Color main) {
    constexpr float kWidth = 0.44f;
    std::vector<Shape> shapes = Person(main, kWidth, true);
    Append(shapes, {
        Ball({0.0f, 1.55f, -0.02f}, {0.43f, 0.26f, 0.43f}, kOrange, ShapePart::Head),  // headscarf
        Ball({0.0f, 1.5f, -0.24f}, {0.2f, 0.2f, 0.16f}, kOrange, ShapePart::Head),     // its knot
        // The basket on her hip, full of caps.
        Post({0.38f, 0.72f, 0.04f}, {0.38f, 0.3f, 0.38f}, kLightWood),
        Post({0.38f, 0.88f, 0.04f}, {0.4f, 0.04f, 0.4f}, kWood),
        Ball({0.34f, 0.92f, 0.0f}, {0.2f, 0.12f, 0.2f}, kCap),
        Ball({0.44f, 0.92f, 0.1f}, {0.17f, 0.1f, 0.17f}, kCap),
    });
    return shapes;
}

std::vector<Shape> Knife(Color main) {
    constexpr float kWidth = 0.42f;
    std::vector<Shape> shapes = Person(main, kWidth, false);
    Append(shapes, {
        Ball({0.0f, 1.55f, -0.02f}, {0.42f, 0.22f, 0.42f}, kVermillion, ShapePart::Head),  // bandana
        Box({0.0f, 1.48f, -0.27f}, {0.06f, 0.24f, 0.14f}, kVermillion, ShapePart::Head),  // its tails
        Box({0.0f, 0.95f, 0.16f}, {0.06f, 0.56f, 0.02f}, kDark),                          // strap of knives
        Box({-0.08f, 1.08f, 0.17f}, {0.05f, 0.16f, 0.03f}, kSteel),
        Box({0.08f, 0.95f, 0.17f}, {0.05f, 0.16f, 0.03f}, kSteel),
        Box({-0.08f, 0.82f, 0.17f}, {0.05f, 0.16f, 0.03f}, kSteel),
    });
    // The knife to throw, blade out beyond the fist.
    const float x = HandX(kWidth);
    AppendAll(shapes, Tipped({
        Box({x, 0.62f, 0.0f}, {0.06f, 0.12f, 0.07f}, kDark, ShapePart::Ammo),
        Box({x, 0.4f, 0.0f}, {0.035f, 0.34f, 0.09f}, kSteel, ShapePart::Ammo),
    }, {x, kHandY, 0.0f}, -30.0f));
    return shapes;
}

std::vector<Shape> Rifle(Color main) {
    constexpr float kWidth = 0.54f;
    const Color hat{0.35f, 0.24f, 0.14f, 1.0f};
    std::vector<Shape> shapes = Person(main, kWidth, false);
    Append(shapes, {
        Box({0.0f, 0.54f, -0.02f}, {0.52f, 0.32f, 0.32f}, main),          // coat tails
        Post({0.0f, 1.61f, 0.0f}, {0.92f, 0.05f, 0.92f}, hat, ShapePart::Head),  // wide brim
        Post({0.0f, 1.74f, 0.0f}, {0.42f, 0.26f, 0.42f}, hat, ShapePart::Head),
        Post({0.0f, 1.66f, 0.0f}, {0.44f, 0.05f, 0.44f}, kOrange, ShapePart::Head),
        Box({0.0f, 1.02f, 0.16f}, {0.58f, 0.09f, 0.02f}, kOrange),               // bandolier
    });
    // Held at the aim, the muzzle where the flash appears (kMuzzleOffset, before scaling).
    const Vector3 muzzle = kMuzzleOffset / kPersonScale;
    Append(shapes, {
        Box({muzzle.x, muzzle.y, muzzle.z - 0.3f}, {0.055f, 0.055f, 0.6f}, kSteel, ShapePart::Weapon),
        Box({muzzle.x, muzzle.y - 0.04f, muzzle.z - 0.78f}, {0.1f, 0.14f, 0.52f}, kWood, ShapePart::Weapon),
    });
    return shapes;
}

std::vector<Shape> TorchGirl(Color main) {
    constexpr float kWidth = 0.44f;
    std::vector<Shape> shapes = Person(main, kWidth, true);
    Append(shapes, {
        Box({0.0f, 1.28f, -0.25f}, {0.13f, 0.55f, 0.11f}, kHair, ShapePart::Head),       // plait
        Box({0.0f, 1.57f, 0.0f}, {0.41f, 0.06f, 0.41f}, kVermillion, ShapePart::Head),   // headband
        Box({0.0f, 0.86f, 0.0f}, {0.47f, 0.12f, 0.33f}, kVermillion),                    // sash
    });
    // The torch points forward from the hand; held up, its flame stands high.
    const float x = HandX(kWidth);
    Append(shapes, {
        Box({x, kHandY, 0.24f}, {0.07f, 0.07f, 0.52f}, kWood, ShapePart::Weapon),
        Ball({x, kHandY + 0.02f, 0.56f}, {0.32f, 0.38f, 0.32f}, kFlame, ShapePart::Weapon),
        Ball({x, kHandY + 0.06f, 0.6f}, {0.2f, 0.24f, 0.2f}, kFlameCore, ShapePart::Weapon),
    });
    return shapes;
}

std::vector<Shape> Barrel(Color main) {
    const Color hoops{0.3f, 0.3f, 0.32f, 1.0f};
    return {
        Post({0.0f, 0.6f, 0.0f}, {0.95f, 1.2f, 0.95f}, main),
        Post({0.0f, 0.6f, 0.0f}, {0.97f, 0.24f, 0.97f}, kVermillion),  // the "keep away" band
        Post({0.0f, 0.17f, 0.0f}, {0.98f, 0.07f, 0.98f}, hoops),
        Post({0.0f, 1.03f, 0.0f}, {0.98f, 0.07f, 0.98f}, hoops),
        Post({0.0f, 1.21f, 0.0f}, {0.8f, 0.03f, 0.8f}, kWood),
        Post({0.0f, 1.3f, 0.0f}, {0.05f, 0.18f, 0.05f}, kDark),  // fuse
    };
}

// A barricade filling its cell: a plank wall across the lane on two logs that run
// along it, with sharpened stakes leaning towards the creatures, so it shows its bulk
// to the camera, which looks across the lane.
std::vector<Shape> Fence(Color main) {
    const Color rope{0.42f, 0.30f, 0.18f, 1.0f};
    std::vector<Shape> shapes{
        Box({0.0f, 0.55f, 0.0f}, {1.7f, 0.6f, 0.24f}, main),
        Box({0.0f, 0.7f, 0.14f}, {1.74f, 0.1f, 0.05f}, rope),
        Box({0.0f, 0.4f, 0.14f}, {1.74f, 0.1f, 0.05f}, rope),
    };
    for (float x : {-0.6f, 0.6f}) {
        Shape log = Post({x, 0.17f, 0.0f}, {0.3f, 1.5f, 0.3f}, kWood);
        log.pitchDegrees = 90.0f;  // lying along the lane
        shapes.push_back(log);
    }
    for (float x : {-0.66f, -0.22f, 0.22f, 0.66f}) {
        for (float z : {-0.3f, 0.25f}) {
            const float lean = z < 0.0f ? 18.0f : 38.0f;  // the front row leans out further
            AppendAll(shapes, Tipped({Post({x, 0.75f, z}, {0.2f, 1.1f, 0.2f}, kWood),
                                      Spike({x, 1.45f, z}, {0.2f, 0.3f, 0.2f}, main)},
                                     {x, 0.2f, z}, lean));
        }
    }
    return shapes;
}

// --- Creatures ---

std::vector<Shape> Slug(Color main) {
    const Color foot{0.50f, 0.36f, 0.64f, 1.0f};
    return {
        Ball({0.0f, 0.28f, -0.1f}, {0.8f, 0.55f, 1.7f}, main),
        Ball({0.0f, 0.15f, -0.2f}, {0.95f, 0.2f, 1.9f}, foot),
        Ball({0.0f, 0.38f, -0.35f}, {0.5f, 0.3f, 0.8f}, {0.80f, 0.68f, 0.90f, 1.0f}),  // the mantle's sheen
        Ball({0.0f, 0.5f, 0.7f}, {0.55f, 0.5f, 0.55f}, main, ShapePart::Head),
        Post({-0.13f, 0.85f, 0.82f}, {0.06f, 0.38f, 0.06f}, main, ShapePart::Head),
        Post({0.13f, 0.85f, 0.82f}, {0.06f, 0.38f, 0.06f}, main, ShapePart::Head),
        Ball({-0.13f, 1.06f, 0.82f}, {0.14f, 0.14f, 0.14f}, kDark, ShapePart::Head),
        Ball({0.13f, 1.06f, 0.82f}, {0.14f, 0.14f, 0.14f}, kDark, ShapePart::Head),
    };
}

std::vector<Shape> Insect(Color main) {
    const Color wing{0.74f, 0.84f, 0.92f, 1.0f};
    std::vector<Shape> shapes{
        Ball({0.0f, 0.55f, 0.05f}, {0.45f, 0.42f, 0.45f}, kDark),
        Ball({0.0f, 0.62f, -0.45f}, {0.56f, 0.5f, 0.78f}, main),
        Box({0.0f, 0.62f, -0.4f}, {0.58f, 0.52f, 0.1f}, kDark),  // stripes
        Box({0.0f, 0.62f, -0.65f}, {0.5f, 0.42f, 0.09f}, kDark),
        Spike({0.0f, 0.6f, -0.92f}, {0.12f, 0.26f, 0.12f}, kDark),  // sting, pointing back
        Ball({0.0f, 0.62f, 0.4f}, {0.36f, 0.34f, 0.34f}, kDark, ShapePart::Head),
        Ball({-0.13f, 0.68f, 0.52f}, {0.15f, 0.15f, 0.15f}, kWhite, ShapePart::Head),
        Ball({0.13f, 0.68f, 0.52f}, {0.15f, 0.15f, 0.15f}, kWhite, ShapePart::Head),
        Box({-0.08f, 0.92f, 0.58f}, {0.03f, 0.36f, 0.03f}, kDark, ShapePart::Head),
        Box({0.08f, 0.92f, 0.58f}, {0.03f, 0.36f, 0.03f}, kDark, ShapePart::Head),
        Box({-0.24f, 0.86f, -0.2f}, {0.36f, 0.025f, 0.56f}, wing, ShapePart::Wing),
        Box({0.24f, 0.86f, -0.2f}, {0.36f, 0.025f, 0.56f}, wing, ShapePart::Wing),
    };
    shapes[4] = Tipped({shapes[4]}, shapes[4].offset, -90.0f).front();
    for (float z : {-0.2f, 0.05f, 0.3f}) {
        shapes.push_back(Box({-0.33f, 0.3f, z}, {0.38f, 0.05f, 0.05f}, kDark, ShapePart::LegLeft));
        shapes.push_back(Box({0.33f, 0.3f, z}, {0.38f, 0.05f, 0.05f}, kDark, ShapePart::LegRight));
    }
    return shapes;
}

std::vector<Shape> Reptile(Color main) {
    const Color spines{0.0f, 0.36f, 0.27f, 1.0f};
    const Color belly{0.93f, 0.86f, 0.55f, 1.0f};
    std::vector<Shape> shapes{
        Box({0.0f, 0.45f, 0.0f}, {0.6f, 0.4f, 1.2f}, main),
        Box({0.0f, 0.3f, 0.0f}, {0.5f, 0.14f, 1.1f}, belly),
        Box({0.0f, 0.55f, 0.8f}, {0.46f, 0.32f, 0.56f}, main, ShapePart::Head),
        Box({0.0f, 0.44f, 0.95f}, {0.4f, 0.1f, 0.4f}, belly, ShapePart::Head),  // the jaw
        Ball({-0.17f, 0.72f, 0.92f}, {0.12f, 0.12f, 0.12f}, kYellow, ShapePart::Head),
        Ball({0.17f, 0.72f, 0.92f}, {0.12f, 0.12f, 0.12f}, kYellow, ShapePart::Head),
        Box({0.0f, 0.4f, -0.95f}, {0.26f, 0.22f, 0.8f}, main, ShapePart::Tail),
        Box({0.0f, 0.36f, -1.45f}, {0.12f, 0.12f, 0.4f}, main, ShapePart::Tail),
        Box({-0.36f, 0.2f, 0.4f}, {0.16f, 0.4f, 0.16f}, main, ShapePart::LegLeft),
        Box({0.36f, 0.2f, 0.4f}, {0.16f, 0.4f, 0.16f}, main, ShapePart::LegRight),
        Box({-0.36f, 0.2f, -0.4f}, {0.16f, 0.4f, 0.16f}, main, ShapePart::LegRight),
        Box({0.36f, 0.2f, -0.4f}, {0.16f, 0.4f, 0.16f}, main, ShapePart::LegLeft),
    };
    for (float z : {-0.4f, 0.0f, 0.4f}) shapes.push_back(Spike({0.0f, 0.75f, z}, {0.16f, 0.26f, 0.16f}, spines));
    return shapes;
}

std::vector<Shape> Cockroach(Color main) {
    const Color head{0.25f, 0.14f, 0.07f, 1.0f};
    const Color shield{0.66f, 0.46f, 0.24f, 1.0f};
    std::vector<Shape> shapes{
        Ball({0.0f, 0.35f, -0.05f}, {1.0f, 0.45f, 1.5f}, main),
        Box({0.0f, 0.16f, -0.05f}, {0.6f, 0.06f, 1.1f}, shield),  // the pale belly, seen when it lies on its back
        Box({0.0f, 0.52f, -0.15f}, {0.04f, 0.2f, 1.2f}, head),  // the seam of the wings
        Box({0.0f, 0.5f, 0.45f}, {0.72f, 0.1f, 0.3f}, shield),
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

std::vector<Shape> Juggernaut(Color main) {
    const Color darker{0.28f, 0.30f, 0.36f, 1.0f};
    const Color bone{0.93f, 0.88f, 0.75f, 1.0f};
    return {
        Box({-0.36f, 0.5f, 0.0f}, {0.46f, 1.0f, 0.5f}, darker, ShapePart::LegLeft),
        Box({0.36f, 0.5f, 0.0f}, {0.46f, 1.0f, 0.5f}, darker, ShapePart::LegRight),
        Box({0.0f, 1.55f, 0.0f}, {1.3f, 1.1f, 0.8f}, main),
        Box({0.0f, 1.2f, 0.05f}, {1.0f, 0.16f, 0.76f}, kLeather),  // belt
        Ball({-0.75f, 2.05f, 0.0f}, {0.55f, 0.55f, 0.55f}, darker),
        Ball({0.75f, 2.05f, 0.0f}, {0.55f, 0.55f, 0.55f}, darker),
        Box({-0.88f, 1.35f, 0.1f}, {0.36f, 1.1f, 0.4f}, main, ShapePart::ArmLeft),
        Box({0.88f, 1.35f, 0.1f}, {0.36f, 1.1f, 0.4f}, main, ShapePart::ArmRight),
        Ball({-0.88f, 0.72f, 0.15f}, {0.46f, 0.46f, 0.46f}, darker, ShapePart::ArmLeft),
        Ball({0.88f, 0.72f, 0.15f}, {0.46f, 0.46f, 0.46f}, darker, ShapePart::ArmRight),
        Box({0.0f, 2.35f, 0.12f}, {0.6f, 0.5f, 0.56f}, main, ShapePart::Head),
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

// --- Poses ---
// A blow lands where the rules deal it: half way through a melee cycle, at 0.9 of the
// archer's draw, at 0.6 of the rifleman's; the torch lights a barrel at 0.7.
std::vector<StatePose> WithDeaths(std::vector<StatePose> poses, Motion fallBack) {
    poses.push_back({"fall", Motion::FallForward});
    poses.push_back({"deadback", Motion::FallBackward});
    poses.push_back({"fallback", fallBack});
    return poses;
}

}  // namespace

std::vector<Shape> Creature(CreatureKind kind) {
    const Color main = GetCreatureLooks(kind).color;
    switch (kind) {
        case CreatureKind::Cockroach: return Scaled(Cockroach(main), kCreatureScale);
        case CreatureKind::Insect: return Scaled(Insect(main), kCreatureScale);
        case CreatureKind::Juggernaut: return Juggernaut(main);  // big enough as it is
        case CreatureKind::Reptile: return Scaled(Reptile(main), kCreatureScale);
        case CreatureKind::CreatureSlug: return Scaled(Slug(main), kCreatureScale);
    }
    return {};
}

std::vector<Shape> Defender(EWarriorType warriorType) {
    const Color main = GetDefenderLooks(warriorType).color;
    switch (warriorType) {
        case EWarriorType::Warrior: return Scaled(Warrior(main), kPersonScale);
        case EWarriorType::Archer: return Scaled(Archer(main), kPersonScale);
        case EWarriorType::Worker: return Scaled(Worker(main), kPersonScale);
        case EWarriorType::Knife: return Scaled(Knife(main), kKnifeScale);
        case EWarriorType::Rifle: return Scaled(Rifle(main), kPersonScale);
        case EWarriorType::GirlTorch: return Scaled(TorchGirl(main), kPersonScale);
        case EWarriorType::Barrel: return Barrel(main);
        case EWarriorType::Fence: return Fence(main);
    }
    return {};
}

std::vector<StatePose> CreaturePoses(CreatureKind kind) {
    if (kind == CreatureKind::Juggernaut)
        return {{"walk", Motion::Lumber}, {"Attack(2)", Motion::Punch, kCreatureStrike},
                {"Attack(3)", Motion::Smash, kCreatureStrike}, {"death", Motion::FallForward}};
    const Motion walk = kind == CreatureKind::CreatureSlug ? Motion::Crawl
                        : kind == CreatureKind::Reptile    ? Motion::Slither
                                                           : Motion::Scuttle;
    const Motion death = kind == CreatureKind::CreatureSlug ? Motion::Flatten : Motion::RollOver;
    return {{"walk", walk}, {"Attack(2)", Motion::Lunge, kCreatureStrike}, {"Attack(3)", Motion::Rear, kCreatureStrike},
            {"death", death}};
}

std::vector<StatePose> DefenderPoses(EWarriorType warriorType) {
    switch (warriorType) {
        case EWarriorType::Worker: return WithDeaths({{"idle", Motion::Idle}, {"work", Motion::Work}}, Motion::StumbleBack);
        case EWarriorType::Warrior: return WithDeaths({{"idle2", Motion::Idle}, {"attack", Motion::Chop, 0.5f}}, Motion::StumbleBack);
        case EWarriorType::Archer: return WithDeaths({{"idle2", Motion::Guard}, {"arrow", Motion::DrawBow, 0.9f}}, Motion::StumbleBack);
        case EWarriorType::Knife: return WithDeaths({{"idle2", Motion::Idle}, {"knife", Motion::Throw, 0.5f}}, Motion::StumbleBack);
        case EWarriorType::Rifle: return WithDeaths({{"rifleIdle", Motion::Guard}, {"gun", Motion::Shoot, 0.6f}}, Motion::StumbleBack);
        case EWarriorType::GirlTorch:
            return WithDeaths({{"idleTorch", Motion::Guard},
                               {"attackTorch", Motion::Club, 0.5f},
                               {"torchRun", Motion::Run},
                               {"torchInspect", Motion::Inspect, 0.7f}},
                              Motion::StumbleBack);
        // A broken fence topples one way or the other.
        case EWarriorType::Fence: return WithDeaths({{"idle", Motion::Still}}, Motion::FallBackward);
        case EWarriorType::Barrel: return {};  // it has no animator
    }
    return {};
}

std::vector<Shape> CreatureFlame(float height) {
    return {
        Spike({0.0f, height * 0.55f, 0.0f}, {0.7f, height * 0.7f, 0.7f}, kFlame, ShapePart::Effect),
        Spike({0.22f, height * 0.45f, -0.15f}, {0.35f, height * 0.5f, 0.35f}, kVermillion, ShapePart::Effect),
        Spike({0.0f, height * 0.5f, 0.0f}, {0.35f, height * 0.45f, 0.35f}, kFlameCore, ShapePart::Effect),
    };
}

// Thicker than life, so an arrow in flight shows at the field's size.
std::vector<Shape> Arrow() {
    return {
        Box({0.0f, 0.0f, 0.0f}, {0.07f, 0.07f, 0.9f}, kLightWood),
        Box({0.0f, 0.0f, 0.5f}, {0.14f, 0.14f, 0.16f}, kSteel),    // head, in front
        Box({0.0f, 0.0f, -0.4f}, {0.04f, 0.22f, 0.2f}, kOrange),  // fletching
    };
}

std::vector<Shape> MushroomPickup() {
    return {
        Post({0.0f, 0.2f, 0.0f}, {0.24f, 0.4f, 0.24f}, {0.95f, 0.92f, 0.82f, 1.0f}),
        Ball({0.0f, 0.45f, 0.0f}, {0.72f, 0.4f, 0.72f}, kCap),
        Ball({0.16f, 0.58f, 0.12f}, {0.12f, 0.08f, 0.12f}, kWhite),
        Ball({-0.18f, 0.56f, 0.02f}, {0.1f, 0.07f, 0.1f}, kWhite),
        Ball({0.02f, 0.6f, -0.18f}, {0.1f, 0.07f, 0.1f}, kWhite),
    };
}

std::vector<Shape> MuzzleFlash() {
    return {
        Ball({0.0f, 0.0f, 0.18f}, {0.22f, 0.22f, 0.55f}, kFlame, ShapePart::Effect),
        Ball({0.0f, 0.0f, 0.1f}, {0.32f, 0.32f, 0.26f}, kFlameCore, ShapePart::Effect),
    };
}

// Flames stand tall over the barrel's rim, so a lit barrel reads from across the field.
std::vector<Shape> BarrelFlame() {
    return {
        Spike({0.0f, 0.45f, 0.0f}, {0.8f, 1.0f, 0.8f}, kFlame, ShapePart::Effect),
        Spike({0.26f, 0.3f, 0.12f}, {0.36f, 0.62f, 0.36f}, kVermillion, ShapePart::Effect),
        Spike({-0.22f, 0.32f, -0.14f}, {0.34f, 0.66f, 0.34f}, kVermillion, ShapePart::Effect),
        Spike({-0.14f, 0.3f, 0.22f}, {0.3f, 0.56f, 0.3f}, kFlame, ShapePart::Effect),
        Spike({-0.12f, 0.42f, 0.0f}, {0.4f, 0.72f, 0.4f}, kFlameCore, ShapePart::Effect),
        Ball({0.0f, 0.06f, 0.0f}, {0.7f, 0.14f, 0.7f}, kFlameCore, ShapePart::Effect),  // the glowing rim
    };
}

// A fireball of layered heat, its white-hot heart turned to the camera (at -x, above),
// with tongues of flame bursting out and smoke rising off the top.
std::vector<Shape> BigExplosion() {
    const Color smoke{0.42f, 0.40f, 0.39f, 1.0f};
    const Color scorch{0.16f, 0.12f, 0.10f, 1.0f};
    const Color heart{1.0f, 0.98f, 0.85f, 1.0f};
    std::vector<Shape> shapes{
        Post({0.0f, 0.03f, 0.0f}, {3.4f, 0.04f, 3.4f}, scorch, ShapePart::Effect),
        Ball({0.3f, 1.0f, 0.2f}, {3.0f, 2.3f, 3.0f}, kVermillion, ShapePart::Effect),
        Ball({-0.3f, 1.2f, 0.0f}, {2.6f, 2.2f, 2.6f}, kFlame, ShapePart::Effect),
        Ball({-0.9f, 1.5f, 0.1f}, {1.7f, 1.5f, 1.7f}, kFlameCore, ShapePart::Effect),
        Ball({-1.35f, 1.6f, 0.15f}, {0.9f, 0.8f, 0.9f}, heart, ShapePart::Effect),
        Ball({0.6f, 2.7f, 0.7f}, {1.4f, 1.0f, 1.4f}, smoke, ShapePart::Effect),
        Ball({-0.5f, 2.9f, -0.6f}, {1.2f, 0.9f, 1.2f}, smoke, ShapePart::Effect),
        Ball({0.1f, 3.3f, 0.0f}, {0.9f, 0.7f, 0.9f}, smoke, ShapePart::Effect),
    };
    // Tongues leaning out all round.
    for (int i = 0; i < 8; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / 8.0f;
        const Vector3 at{1.3f * std::cos(angle), 1.2f, 1.3f * std::sin(angle)};
        Shape tongue = Spike(at, {0.5f, 1.4f, 0.5f}, i % 2 == 0 ? kFlameCore : kFlame, ShapePart::Effect);
        tongue.pitchDegrees = 40.0f * std::sin(angle);  // out along the lane, up elsewhere
        shapes.push_back(tongue);
    }
    return shapes;
}

// The blast's reach (5 units, any lane) marked on the ground, so the player sees which
// lanes it caught.
std::vector<Shape> BlastReach() {
    constexpr float kReach = 5.0f;
    constexpr int kTongues = 20;
    std::vector<Shape> shapes;
    for (int i = 0; i < kTongues; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kTongues;
        shapes.push_back(Spike({kReach * std::cos(angle), 0.3f, kReach * std::sin(angle)}, {0.34f, 0.6f, 0.34f},
                               i % 2 == 0 ? kFlame : kVermillion, ShapePart::Effect));
    }
    return shapes;
}

std::vector<StatePose> ExplosionPoses() { return {{"blast", Motion::Burst}}; }

}  // namespace sg::models
