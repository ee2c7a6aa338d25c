// The renderer: flat-lit shapes sorted back to front (painter's algorithm), then the
// UI in hierarchy order, canvas by canvas.
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Model.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "platform/sdl/Poses.h"
#include "platform/sdl/Sprites.h"
#include "platform/sdl/Tessellation.h"

namespace sg {
namespace {

constexpr Color kBackground{0.47f, 0.69f, 0.86f, 1.0f};  // sky, seen where the field does not reach
const Vector3 kToLight = glm::normalize(Vector3{-0.35f, 1.0f, -0.55f});
constexpr float kAmbient = 0.45f;  // light on faces turned away from the sun
constexpr float kNearDepth = 0.05f;  // world units in front of the camera where triangles are cut
constexpr Color kNoticePlate{0.08f, 0.08f, 0.1f, 0.85f};
constexpr float kNoticePoints = 26.0f;
constexpr int kStillFrames = 30;  // unchanged for this many frames, an object joins the backdrop

glm::mat4 ObjectMatrix(const SceneObject& object);

// FNV-1a over raw bytes: the signature of a placement or a list of shapes.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t hash = 1469598103934665603ull) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

std::uint64_t SignatureOf(const SceneObject& object, const Model& model) {
    const glm::mat4 placement = ObjectMatrix(object);
    std::uint64_t hash = Hash(&placement, sizeof placement);
    for (const Shape& shape : model.shapes) {
        hash = Hash(&shape.kind, sizeof shape.kind, hash);
        hash = Hash(&shape.offset, sizeof shape.offset, hash);
        hash = Hash(&shape.size, sizeof shape.size, hash);
        hash = Hash(&shape.color, sizeof shape.color, hash);
    }
    return hash;
}

Uint8 Lit(float channel, float light) {
    return static_cast<Uint8>(std::lround(std::clamp(channel * light, 0.0f, 1.0f) * 255.0f));
}

glm::mat4 ObjectMatrix(const SceneObject& object) {
    const Transform& t = object.GetTransform();
    return glm::translate(glm::mat4(1.0f), t.GetPosition()) * glm::mat4_cast(t.GetRotation());
}

Box2 BoxOf(const SceneObject& object, Vector2 size) {
    const Vector3 centre = object.GetTransform().GetPosition();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), text_(std::move(fontFile)) {}

SceneRenderer::~SceneRenderer() {
    if (backdrop_) SDL_DestroyTexture(backdrop_);
}

void SceneRenderer::FillSky() {
    const SDL_Color sky = ToSdlColor(kBackground);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, sky.r, sky.g, sky.b, sky.a);
    const SDL_FRect screen{0.0f, 0.0f, World::kScreenWidth, World::kScreenHeight};
    SDL_RenderFillRectF(renderer_, &screen);
}

void SceneRenderer::Draw(const World& world, std::string_view notice) {
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &pixelsPerPoint_, &scaleY);
    if (pixelsPerPoint_ <= 0.0f) pixelsPerPoint_ = 1.0f;

    std::vector<const SceneObject*> canvases;
    for (const SceneObject* root : world.GetRoots())
        if (root->Get<Canvas>() && root->IsActiveInTree()) canvases.push_back(root);
    std::stable_sort(canvases.begin(), canvases.end(), [](const SceneObject* a, const SceneObject* b) {
        return a->Get<Canvas>()->order < b->Get<Canvas>()->order;
    });
    uiItems_.clear();
    for (const SceneObject* canvas : canvases) CollectUi(*canvas, 1.0f);
    // Nothing under the top-most opaque screen-filling panel can be seen (the menus
    // hide the field), and every layer costs its area in the software renderer.
    std::size_t firstItem = uiItems_.size();
    while (firstItem > 0 && !CoversScreen(uiItems_[firstItem - 1])) --firstItem;
    const bool covered = firstItem > 0;
    if (covered) --firstItem;

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars
    ++frame_;
    if (covered) {
        triangles_.clear();
        stillTriangleCount_ = 0;
    } else {
        DrawField(world);
    }
    for (std::size_t i = firstItem; i < uiItems_.size(); ++i) DrawUiItem(uiItems_[i]);
    painter_.SetAlpha(1.0f);
    if (!notice.empty()) DrawNotice(notice);
    painter_.Flush(renderer_);
    text_.EndFrame();
}

// --- The field ---

void SceneRenderer::DrawField(const World& world) {
    triangles_.clear();
    moving_.clear();
    still_.clear();
    const Camera* camera = world.GetMainCamera();
    if (!camera) {
        stillTriangleCount_ = 0;
        FillSky();
        return;
    }
    for (const SceneObject* root : world.GetRoots())
        if (!root->Get<Canvas>()) CollectModels(*root, nullptr);
    std::erase_if(stillness_, [this](const auto& entry) { return entry.second.seenFrame != frame_; });

    if (!RedrawBackdrop(*camera)) {
        // No backdrop texture: everything is drawn every frame, in one depth order.
        FillSky();
        moving_.insert(moving_.end(), still_.begin(), still_.end());
        stillTriangleCount_ = 0;
    }
    for (const ModelDraw& draw : moving_) AppendTriangles(draw, *camera, triangles_);
    SortAndDraw(triangles_);
}

bool SceneRenderer::RedrawBackdrop(const Camera& camera) {
    if (backdropFailed_) return false;
    const int width = static_cast<int>(std::lround(World::kScreenWidth * pixelsPerPoint_));
    const int height = static_cast<int>(std::lround(World::kScreenHeight * pixelsPerPoint_));
    int textureWidth = 0, textureHeight = 0;
    if (backdrop_) SDL_QueryTexture(backdrop_, nullptr, nullptr, &textureWidth, &textureHeight);
    if (!backdrop_ || textureWidth != width || textureHeight != height) {
        if (backdrop_) SDL_DestroyTexture(backdrop_);
        SDL_RendererInfo info;
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0) format = info.texture_formats[0];
        backdrop_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
        backdropKey_ = 0;
        if (!backdrop_) {
            backdropFailed_ = true;  // no render targets here: draw everything directly
            return false;
        }
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    }

    const Transform& view = camera.GetTransform();
    const Vector3 eye = view.GetPosition();
    const Quaternion turn = view.GetRotation();
    std::uint64_t key = Hash(&eye, sizeof eye);
    key = Hash(&turn, sizeof turn, key);
    key = Hash(&camera.fieldOfViewDegrees, sizeof camera.fieldOfViewDegrees, key);
    for (const ModelDraw& draw : still_) {
        key = Hash(&draw.object, sizeof draw.object, key);
        key = Hash(&stillness_[draw.object].signature, sizeof(std::uint64_t), key);
    }
    key |= 1;  // never 0, which means "nothing drawn yet"

    if (key != backdropKey_) {
        stillTriangles_.clear();
        for (const ModelDraw& draw : still_) AppendTriangles(draw, camera, stillTriangles_);
        stillTriangleCount_ = stillTriangles_.size();
        SDL_SetRenderTarget(renderer_, backdrop_);
        // Targets are drawn in their own pixels: scaled so that points land as on the window.
        SDL_RenderSetScale(renderer_, static_cast<float>(width) / World::kScreenWidth,
                           static_cast<float>(height) / World::kScreenHeight);
        FillSky();
        SortAndDraw(stillTriangles_);
        SDL_SetRenderTarget(renderer_, nullptr);
        backdropKey_ = key;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_FRect screen{0.0f, 0.0f, World::kScreenWidth, World::kScreenHeight};
    SDL_RenderCopyF(renderer_, backdrop_, nullptr, &screen);
    return true;
}

void SceneRenderer::SortAndDraw(std::vector<FieldTriangle>& triangles) {
    std::sort(triangles.begin(), triangles.end(),
              [](const FieldTriangle& a, const FieldTriangle& b) { return a.farDepth > b.farDepth; });
    fieldVertices_.clear();
    fieldVertices_.reserve(triangles.size() * 3);
    for (const FieldTriangle& t : triangles)
        for (const SDL_FPoint& p : t.corners) fieldVertices_.push_back({p, t.color, {0.0f, 0.0f}});
    DrawTriangles(renderer_, fieldVertices_.data(), fieldVertices_.size(), bandedVertices_);
}

void SceneRenderer::CollectModels(const SceneObject& object, const Animator* animator) {
    if (!object.IsActive() || object.IsDestroyed()) return;
    if (const Animator* own = object.Get<Animator>()) animator = own;
    if (const Model* model = object.Get<Model>(); model && !model->shapes.empty()) {
        // Figures with an animator always move; anything else joins the backdrop once
        // it has kept still for a while.
        bool still = false;
        if (!animator) {
            Stillness& entry = stillness_[&object];
            const std::uint64_t signature = SignatureOf(object, *model);
            entry.stillFrames = signature == entry.signature ? entry.stillFrames + 1 : 0;
            entry.signature = signature;
            entry.seenFrame = frame_;
            still = entry.stillFrames >= kStillFrames;
        }
        (still ? still_ : moving_).push_back({&object, model, animator});
    }
    for (const SceneObject* child : object.GetChildren()) CollectModels(*child, animator);
}

void SceneRenderer::AppendTriangles(const ModelDraw& draw, const Camera& camera, std::vector<FieldTriangle>& out) {
    const Model* model = draw.model;
    {
        const Vector3 eye = camera.GetTransform().GetPosition();
        const glm::mat4 placement = ObjectMatrix(*draw.object);
        const Pose pose = draw.animator ? GetPose(*draw.animator) : Pose{};
        const Skeleton skeleton = GetSkeleton(*model);
        const float focal = camera.FocalLengthPoints();
        for (const Shape& shape : model->shapes) {
            const Vector3 centre = Vector3(placement * glm::vec4(shape.offset, 1.0f));
            const float depth = camera.WorldToScreen(centre).z;
            const float extent = std::max({shape.size.x, shape.size.y, shape.size.z});
            const float onScreen = depth <= kNearDepth ? kFineDetailPoints : extent * focal / depth;
            const MeshDetail detail = onScreen >= kFineDetailPoints     ? MeshDetail::Fine
                                      : onScreen >= kCoarseDetailPoints ? MeshDetail::Coarse
                                                                        : MeshDetail::Tiny;
            const Mesh& mesh = GetUnitMesh(shape.kind, detail);
            const glm::mat4 m = placement * GetPartMatrix(pose, skeleton, shape) *
                                glm::translate(glm::mat4(1.0f), shape.offset) * glm::scale(glm::mat4(1.0f), shape.size);
            worldCorners_.clear();
            screenCorners_.clear();
            for (const Vector3& v : mesh.vertices) {
                const Vector3 w = Vector3(m * glm::vec4(v, 1.0f));
                worldCorners_.push_back(w);
                screenCorners_.push_back(camera.WorldToScreen(w));
            }
            const bool glows = shape.part == ShapePart::Effect;  // flames and flashes are not shaded
            for (const auto& tri : mesh.triangles) {
                const Vector3& a = worldCorners_[tri[0]];
                const Vector3& b = worldCorners_[tri[1]];
                const Vector3& c = worldCorners_[tri[2]];
                Vector3 normal = glm::cross(b - a, c - a);
                const float area = glm::length(normal);
                if (area <= 1e-9f) continue;
                normal /= area;
                if (glm::dot(normal, a - eye) >= 0.0f) continue;  // faces away from the camera

                const float light = glows ? 1.0f : kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(normal, kToLight));
                const SDL_Color color{Lit(shape.color.r, light), Lit(shape.color.g, light), Lit(shape.color.b, light),
                                      Lit(shape.color.a, 1.0f)};

                std::array<Vector3, 3> screen{screenCorners_[tri[0]], screenCorners_[tri[1]], screenCorners_[tri[2]]};
                const int inFront = (screen[0].z >= kNearDepth) + (screen[1].z >= kNearDepth) + (screen[2].z >= kNearDepth);
                if (inFront == 0) continue;
                if (inFront == 3) {
                    out.push_back({std::max({screen[0].z, screen[1].z, screen[2].z}), color,
                                          {{screen[0].x, screen[0].y}, {screen[1].x, screen[1].y}, {screen[2].x, screen[2].y}}});
                    continue;
                }
                // Cut at the near depth: what is left is a triangle or a quad.
                const std::array<Vector3, 3> world{a, b, c};
                std::array<Vector3, 4> kept{};
                int count = 0;
                for (int i = 0; i < 3; ++i) {
                    const int j = (i + 1) % 3;
                    const float di = screen[i].z, dj = screen[j].z;
                    if (di >= kNearDepth) kept[count++] = screen[i];
                    if ((di >= kNearDepth) != (dj >= kNearDepth)) {
                        const float t = (kNearDepth - di) / (dj - di);
                        kept[count++] = camera.WorldToScreen(world[i] + (world[j] - world[i]) * t);
                    }
                }
                float far = 0.0f;
                for (int i = 0; i < count; ++i) far = std::max(far, kept[i].z);
                for (int i = 1; i + 1 < count; ++i)
                    out.push_back({far, color, {{kept[0].x, kept[0].y}, {kept[i].x, kept[i].y}, {kept[i + 1].x, kept[i + 1].y}}});
            }
        }
    }
}

// --- The UI ---

void SceneRenderer::CollectUi(const SceneObject& object, float alpha) {
    if (!object.IsActive() || object.IsDestroyed()) return;
    if (const CanvasGroup* group = object.Get<CanvasGroup>()) alpha *= group->GetAlpha();
    if (alpha <= 0.0f) return;
    uiItems_.push_back({&object, alpha});
    for (const SceneObject* child : object.GetChildren()) CollectUi(*child, alpha);
}

bool SceneRenderer::CoversScreen(const UiItem& item) const {
    const Image* image = item.object->Get<Image>();
    const UIRect* rect = item.object->Get<UIRect>();
    if (!image || !rect || !image->sprite || image->sprite->shape != SpriteShape::Rectangle) return false;
    if (ToSdlColor(image->sprite->color, image->tint.a * item.alpha).a < 255) return false;
    const Box2 box = BoxOf(*item.object, rect->size);
    return box.x <= 0.0f && box.y <= 0.0f && box.x + box.w >= World::kScreenWidth &&
           box.y + box.h >= World::kScreenHeight;
}

void SceneRenderer::DrawUiItem(const UiItem& item) {
    const SceneObject& object = *item.object;
    const UIRect* rect = object.Get<UIRect>();
    if (rect) {
        const Box2 box = BoxOf(object, rect->size);
        painter_.SetAlpha(item.alpha);
        if (const Image* image = object.Get<Image>(); image && image->sprite) DrawSprite(painter_, *image->sprite, box, image->tint);
        if (const FillBar* bar = object.Get<FillBar>()) {
            painter_.FillRect(box, bar->backColor);
            painter_.FillRect({box.x, box.y, box.w * bar->GetFraction(), box.h}, bar->fillColor);
        }
    }
    const Text* text = object.Get<Text>();
    if (text && !text->text.empty()) {
        // A label without a rect is centred on its position at its natural size.
        const Box2 box = rect ? BoxOf(object, rect->size)
                              : BoxOf(object, text_.Measure(text->text, text->size, text->bold, pixelsPerPoint_));
        painter_.Flush(renderer_);
        text_.Draw(renderer_, *text, box, item.alpha, pixelsPerPoint_);
    }
}

void SceneRenderer::DrawNotice(std::string_view notice) {
    Text label;
    label.text = std::string(notice);
    label.size = kNoticePoints;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    const Vector2 size = text_.Measure(label.text, label.size, false, pixelsPerPoint_) + Vector2(48.0f, 22.0f);
    const Box2 plate{(World::kScreenWidth - size.x) * 0.5f, World::kScreenHeight * 0.82f, size.x, size.y};
    painter_.FillRoundedRect(plate, size.y * 0.5f, kNoticePlate);
    painter_.Flush(renderer_);
    text_.Draw(renderer_, label, plate, 1.0f, pixelsPerPoint_);
}

}  // namespace sg
