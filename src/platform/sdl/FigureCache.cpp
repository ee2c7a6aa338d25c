// SPDX-License-Identifier: MIT
// Drawing, keeping and freeing the figures' pictures.
#include "platform/sdl/FigureCache.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Animator.h"
#include "platform/Model.h"
#include "platform/SceneObject.h"
#include "platform/sdl/Hashing.h"

namespace sg {
namespace {

constexpr int kStepsPerCycle = 16;
constexpr float kHeightStep = 0.05f;  // a sinking body is drawn anew this often
constexpr std::uint64_t kKeepFrames = 600;   // a picture not used for this long is freed
constexpr std::uint64_t kSweepFrames = 120;  // how often that is looked for
constexpr std::size_t kMaxBytes = 8u << 20;  // of pictures; the least recently used go beyond it
constexpr float kMarginPoints = 1.0f;

float Snap(float value, float step, float origin = 0.0f) {
    if (step <= 0.0f) return value;
    return origin + step * std::round((value - origin) / step);
}

// The phase as drawn: the middle of its step in a cycle, or, for a one-shot state that
// has run out, its last frame.
float StepPhase(float phase, bool loop) {
    if (!loop) return std::round(phase * kStepsPerCycle) / kStepsPerCycle;
    const float step = std::min(std::floor(phase * kStepsPerCycle), static_cast<float>(kStepsPerCycle - 1));
    return (step + 0.5f) / kStepsPerCycle;
}

}  // namespace

// The grid's line nearest 0 stands for all of them, so the rounding is the same
// whichever line the style names.
FigureCache::FigureCache(SDL_Renderer* renderer, const FigureStyle& style)
    : renderer_(renderer),
      poser_(style.poser),
      gridStepZ_(style.gridStepZ),
      gridOriginZ_(style.gridStepZ > 0.0f ? std::fmod(style.gridOriginZ, style.gridStepZ) : 0.0f) {}

bool FigureCache::Get(const SceneObject& object, const Model& model, const Animator& animator, const View& view,
                      std::uint64_t viewKey, float pixelsPerPoint, FieldGeometry& geometry, Picture& picture) {
    if (failed_) return false;
    const Transform& transform = object.GetTransform();
    const Vector3 position = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();
    const Vector3 drawnAt{position.x, Snap(position.y, kHeightStep), Snap(position.z, gridStepZ_, gridOriginZ_)};
    const float phase = StepPhase(animator.GetShownPhase(), animator.IsCurrentStateLooping());

    std::uint64_t key = HashOf(viewKey, kHashSeed);
    key = HashOf(pixelsPerPoint, key);
    key = HashOf(drawnAt, key);
    key = HashOf(rotation, key);
    if (poser_) key = HashOf(poser_->GetPoseKey(object, animator), key);
    key = HashOf(phase, key);
    key = HashShapes(model.shapes, key);

    const Vector3 feet = view.Project(position);
    picture.depth = feet.z;
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        ModelPlacement placement;
        placement.matrix = glm::translate(glm::mat4(1.0f), drawnAt) * glm::mat4_cast(rotation);
        if (poser_) {
            poser_->PoseShapes(object, model, animator, phase, shapeMatrices_);
            placement.shapeMatrices = &shapeMatrices_;
        }
        placement.cutAtGround = true;
        triangles_.clear();
        geometry.Append(model.shapes, placement, view, triangles_);
        Entry entry;
        if (!triangles_.empty()) {
            const Vector3 drawnFeet = view.Project(drawnAt);
            if (!Draw(entry, triangles_, pixelsPerPoint)) return false;
            entry.origin -= Vector2(drawnFeet.x, drawnFeet.y);
        }
        found = entries_.emplace(key, entry).first;
    }
    Entry& entry = found->second;
    entry.lastFrame = frame_;
    picture.texture = entry.texture;
    picture.target = {feet.x + entry.origin.x, feet.y + entry.origin.y, entry.size.x, entry.size.y};
    return true;
}

bool FigureCache::Draw(Entry& entry, std::vector<FieldTriangle>& triangles, float pixelsPerPoint) {
    float left = triangles.front().corners[0].x, right = left;
    float top = triangles.front().corners[0].y, bottom = top;
    for (const FieldTriangle& t : triangles)
        for (const SDL_FPoint& p : t.corners) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    const Vector2 origin{std::floor(left) - kMarginPoints, std::floor(top) - kMarginPoints};
    const int width = std::max(1, static_cast<int>(std::ceil((right + kMarginPoints - origin.x) * pixelsPerPoint)));
    const int height = std::max(1, static_cast<int>(std::ceil((bottom + kMarginPoints - origin.y) * pixelsPerPoint)));

    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture || SDL_SetRenderTarget(renderer_, texture) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        failed_ = true;  // no render targets here: figures are drawn as triangles
        return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderSetScale(renderer_, pixelsPerPoint, pixelsPerPoint);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Opaque throughout: a picture is blended once, when it is copied.
    for (FieldTriangle& t : triangles) t.color.a = 255;
    SortAndDraw(renderer_, triangles, origin, vertices_, scratch_);
    SDL_SetRenderTarget(renderer_, nullptr);
    trianglesDrawn_ += triangles.size();

    entry.texture = texture;
    entry.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    bytes_ += entry.bytes;
    entry.origin = origin;
    // A hair over the pixel size: the copy's size is truncated to whole pixels.
    entry.size = {(static_cast<float>(width) + 0.5f) / pixelsPerPoint, (static_cast<float>(height) + 0.5f) / pixelsPerPoint};
    return true;
}

void FigureCache::EndFrame() {
    ++frame_;
    if (bytes_ <= kMaxBytes && frame_ % kSweepFrames != 0) return;
    // The least recently used go first: the steps of places a walker has left behind,
    // not those of a figure that stands and repeats its cycle. Past the cap, down to
    // three quarters of it, so the sweep does not come back every frame.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ages;  // last use, key
    ages.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) ages.emplace_back(entry.lastFrame, key);
    std::sort(ages.begin(), ages.end());
    const std::size_t target = bytes_ > kMaxBytes ? kMaxBytes / 4 * 3 : kMaxBytes;
    for (const auto& [lastFrame, key] : ages) {
        const bool old = frame_ - lastFrame > kKeepFrames;
        if (!old && bytes_ <= target) break;
        auto it = entries_.find(key);
        Free(it->second);
        entries_.erase(it);
    }
}

void FigureCache::Free(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    bytes_ -= entry.bytes;
    entry = Entry{};
}

void FigureCache::Clear() {
    for (auto& [key, entry] : entries_) Free(entry);
    entries_.clear();
}

}  // namespace sg
