// SPDX-License-Identifier: MIT
// The renderer: the backdrop (still field and still UI), then what moves on the field
// sorted back to front (painter's algorithm), then the live UI in hierarchy order,
// canvas by canvas.
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Model.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "platform/sdl/Hashing.h"
#include "platform/sdl/Sprites.h"

namespace sg {
namespace {

// Draws a world's field and UI, with the UI of an optional second world on top, while redoing as
// little as it can. Draw gathers models and UI elements and hashes them into one key; if the key
// is unchanged it stops there. Otherwise what has kept still long enough goes into a cached
// backdrop texture, and moving models and live UI are drawn over it. The steps pass their results
// on through member vectors, so their order inside Draw matters. Where no render target can be
// made, the still parts are drawn straight to the window too.
constexpr Color kBackground{0.47f, 0.69f, 0.86f, 1.0f};  // sky, seen where the field does not reach
constexpr Color kNoticePlate{0.08f, 0.08f, 0.1f, 0.85f};
constexpr float kNoticePoints = 26.0f;
constexpr int kStillFrames = 30;       // unchanged for this many frames, an object joins the backdrop
constexpr int kMostStillFrames = 1920;  // what a UI element that keeps changing must wait at most
constexpr float kBoundsMarginPoints = 3.0f;   // outlines and rounding reach a little past an element's box

// The rotation is applied before the translation, so a model turns about its own origin and not
// about the world's.
glm::mat4 ObjectMatrix(const SceneObject& object) {
    const Transform& t = object.GetTransform();
    return glm::translate(glm::mat4(1.0f), t.GetPosition()) * glm::mat4_cast(t.GetRotation());
}

// Changes when the object moves, turns or gets other shapes, which makes it the test for
// stillness. The matrix can be hashed as raw bytes because it is sixteen floats without padding.
std::uint64_t SignatureOf(const SceneObject& object, const Model& model) {
    const glm::mat4 placement = ObjectMatrix(object);
    return HashShapes(model.shapes, Hash(&placement, sizeof placement));
}

// A UI object's position is its centre, while Box2 wants the top-left corner: centre (100, 50)
// with size 40 by 20 gives a box at (80, 40).
Box2 BoxOf(const SceneObject& object, Vector2 size) {
    const Vector3 centre = object.GetTransform().GetPosition();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// The comparisons are strict, so boxes that merely touch do not overlap: one from x 0 to 10 beside
// one from 10 to 20 gives false.
bool Overlap(const Box2& a, const Box2& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Grows the box to take in a point. While `any` is false the box holds nothing, so the first point
// replaces it; otherwise the box would stretch from the origin.
void Include(Box2& box, bool& any, float x, float y) {
    if (!any) {
        box = {x, y, 0.0f, 0.0f};
        any = true;
        return;
    }
    // The far edges are worked out before the corner moves, since they depend on the old one: a
    // box from x 10 to 30 taking in 5 keeps its right edge at 30 and becomes 25 wide.
    const float right = std::max(box.x + box.w, x), bottom = std::max(box.y + box.h, y);
    box.x = std::min(box.x, x);
    box.y = std::min(box.y, y);
    box.w = right - box.x;
    box.h = bottom - box.y;
}

// Measures from `first` to the end of the list, so it belongs right after the append it is meant
// for. An empty range gives a zero box at the origin, which is why callers check that triangles
// were added.
Box2 BoundsOf(const std::vector<FieldTriangle>& triangles, std::size_t first) {
    Box2 box;
    bool any = false;
    for (std::size_t i = first; i < triangles.size(); ++i)
        for (const SDL_FPoint& p : triangles[i].corners) Include(box, any, p.x, p.y);
    return box;
}

}  // namespace

// The renderer is borrowed and not destroyed here. `poser_` may be null; AddFigure then draws a
// figure's own triangles without posing them.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontFile, const FigureStyle& style)
    : renderer_(renderer), text_(std::move(fontFile)), figures_(renderer, style), poser_(style.poser) {}

SceneRenderer::~SceneRenderer() {
    figures_.Clear();
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    if (fieldLayer_) SDL_DestroyTexture(fieldLayer_);
}

// Blending is off so that the sky replaces whatever the target held. The rectangle is in points,
// so the same call fills the window or a texture according to the scale set.
void SceneRenderer::FillSky() {
    const SDL_Color sky = ToSdlColor(kBackground);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, sky.r, sky.g, sky.b, sky.a);
    const SDL_FRect screen{0.0f, 0.0f, World::kScreenWidth, World::kScreenHeight};
    SDL_RenderFillRectF(renderer_, &screen);
}

// True when a new picture was drawn, false when the last one still stands. `overlay` may be null;
// it adds only its UI, as the field and camera come from `world` alone.
bool SceneRenderer::Draw(const World& world, std::string_view notice, const World* overlay) {
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &pixelsPerPoint_, &scaleY);
    // A zero scale would make the painter's snapping divide by zero and leave the backdrop without
    // a size. The horizontal scale stands for both axes.
    if (pixelsPerPoint_ <= 0.0f) pixelsPerPoint_ = 1.0f;
    painter_.SetPixelsPerPoint(pixelsPerPoint_);

    uiItems_.clear();
    for (const World* layer : {&world, overlay}) {
        if (!layer) continue;
        std::vector<const SceneObject*> canvases;
        for (const SceneObject* root : layer->GetRoots())
            if (root->Get<Canvas>() && root->IsActiveInTree()) canvases.push_back(root);
        // Canvases of equal order keep the order of their roots. Each world is sorted by itself,
        // so the overlay's canvases come after the world's whatever their order numbers.
        std::stable_sort(canvases.begin(), canvases.end(), [](const SceneObject* a, const SceneObject* b) {
            return a->Get<Canvas>()->order < b->Get<Canvas>()->order;
        });
        for (const SceneObject* canvas : canvases) CollectUi(*canvas, 1.0f);
    }
    // Nothing under the top-most opaque screen-filling panel can be seen (the menus
    // hide the field), and every layer costs its area in the software renderer.
    std::size_t firstItem = uiItems_.size();
    while (firstItem > 0 && !CoversScreen(uiItems_[firstItem - 1])) --firstItem;
    // With ten elements and element 6 covering the screen, the loop stops at 7; stepping back once
    // makes the panel itself the first one drawn. Reaching 0 means that nothing covers the screen.
    const bool covered = firstItem > 0;
    if (covered) --firstItem;

    // Counts calls, including those that end early below. Field stillness therefore advances on
    // each uncovered frame, while UI stillness, updated in ChooseBakedUi, advances only on frames
    // that are drawn.
    ++frame_;
    // A null camera stands for "no field this frame" in all the steps below, whether a panel hides
    // it or the world has none.
    const Camera* camera = covered ? nullptr : world.GetMainCamera();
    if (camera) CollectField(world, *camera);
    for (std::size_t i = firstItem; i < uiItems_.size(); ++i) DescribeUiItem(uiItems_[i]);
    // Nothing on screen would change: the window keeps what it shows.
    const std::uint64_t key = FrameKey(camera != nullptr, firstItem, notice);
    if (key == shownKey_ && !mustDraw_) return false;
    shownKey_ = key;
    mustDraw_ = false;

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars
    trianglesDrawn_ = 0;
    movingItems_.clear();
    movingBounds_.clear();
    // Triangles are built only after the key has called for a redraw. This must also come before
    // ChooseBakedUi, which needs the bounds of what moves.
    if (camera) BuildField();

    const bool canBake = EnsureBackdrop();
    // Decides which elements UpdateBackdrop paints into the texture and which the loop further
    // down draws live, so it has to run before both.
    ChooseBakedUi(firstItem, canBake);
    // Without a backdrop the still field goes straight to the window. A covered screen needs no
    // sky, because the panel paints over all of it.
    if (canBake) {
        UpdateBackdrop(camera != nullptr, firstItem);
    } else if (!covered) {
        FillSky();
        if (camera) DrawStillField();
    }
    if (camera) DrawMoving();
    for (std::size_t i = firstItem; i < uiItems_.size(); ++i)
        if (uiItems_[i].draws && !uiItems_[i].baked) DrawUiItem(uiItems_[i]);
    // DrawUiItem leaves the last element's alpha in the painter; without this reset the notice's
    // plate would be faded by it.
    painter_.SetAlpha(1.0f);
    if (!notice.empty()) DrawNotice(notice);
    painter_.Flush(renderer_);
    text_.EndFrame();
    trianglesDrawn_ += figures_.TakeTrianglesDrawn();
    figures_.EndFrame();
    return true;
}

// Everything that decides the picture: the window's scale and size, whether the field
// shows and from where, each model as placed and posed, each UI element's look, the notice.
std::uint64_t SceneRenderer::FrameKey(bool fieldShown, std::size_t firstItem, std::string_view notice) const {
    // The output size is hashed beside the scale because a window can grow along one side with its
    // scale unchanged, and then the letterbox bars differ.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::uint64_t key = HashOf(pixelsPerPoint_, HashOf(width, HashOf(height, kHashSeed)));
    key = HashOf(fieldShown, HashOf(firstItem, key));
    if (fieldShown) {
        key = HashOf(viewKey_, key);
        for (const std::vector<ModelDraw>* draws : {&still_, &moving_, &figureDraws_})
            for (const ModelDraw& draw : *draws) {
                key = HashOf(draw.object, HashOf(SignatureOf(*draw.object, *draw.model), key));
                // An animated figure can change while its placement and shapes stay the same, so
                // its pose and phase have to count as well.
                if (draw.animator && draw.figure >= 0 && poser_) key = HashOf(poser_->GetPoseKey(*draw.object, *draw.animator), key);
                if (draw.animator) key = HashOf(draw.animator->GetShownPhase(), key);
            }
    }
    // Starts at the covering panel, so changes hidden beneath it cause no redraw.
    for (std::size_t i = firstItem; i < uiItems_.size(); ++i)
        key = HashOf(uiItems_[i].signature, HashOf(uiItems_[i].draws, key));
    return Hash(notice.data(), notice.size(), key);
}

// --- The field ---

void SceneRenderer::CollectField(const World& world, const Camera& camera) {
    view_ = View::Of(camera);
    viewKey_ = view_.Key();
    moving_.clear();
    still_.clear();
    figureDraws_.clear();
    for (const SceneObject* root : world.GetRoots())
        if (!root->Get<Canvas>()) CollectModels(*root, nullptr, -1);
    // Objects not met this frame lose their entry and start counting afresh when they return. It
    // also keeps the map from holding on to pointers of objects that are gone.
    std::erase_if(stillness_, [this](const auto& entry) { return entry.second.seenFrame != frame_; });
}

void SceneRenderer::BuildField() {
    triangles_.clear();
    pictures_.clear();
    // One list per figure, indexed by the number CollectModels gave it, so that what a figure
    // carries can be drawn together with it.
    std::vector<std::vector<ModelDraw>> carried(figureDraws_.size());
    for (const ModelDraw& draw : moving_) {
        if (draw.figure >= 0) {
            carried[static_cast<std::size_t>(draw.figure)].push_back(draw);
        } else {
            AddLooseTriangles(draw);
        }
    }
    for (std::size_t i = 0; i < figureDraws_.size(); ++i) AddFigure(figureDraws_[i], carried[i]);
    trianglesDrawn_ += triangles_.size();
}

// Walks the tree, handing down the nearest animator and the index of the figure it belongs to, or
// -1 for none. An inactive or destroyed object hides its whole subtree.
void SceneRenderer::CollectModels(const SceneObject& object, const Animator* animator, int figure) {
    if (!object.IsActive() || object.IsDestroyed()) return;
    const Model* model = object.Get<Model>();
    const bool hasShapes = model && !model->shapes.empty();
    if (const Animator* own = object.Get<Animator>()) {
        animator = own;
        if (hasShapes) {
            // An object with both an animator and shapes starts a figure, and its index is its
            // place in `figureDraws_`. An animator without shapes starts none: its children are
            // animated but keep the figure index passed in.
            figure = static_cast<int>(figureDraws_.size());
            figureDraws_.push_back({&object, model, animator, figure});
            for (const SceneObject* child : object.GetChildren()) CollectModels(*child, animator, figure);
            return;
        }
    }
    if (hasShapes) {
        // What a figure carries moves with it; anything else joins the backdrop once it
        // has kept still for a while.
        bool still = false;
        if (!animator) {
            Stillness& entry = stillness_[&object];
            const std::uint64_t signature = SignatureOf(object, *model);
            // A change sets the count back to 0, and the 30th unchanged frame after it moves the
            // model to the still list. The next change brings it back to the moving list at once.
            entry.stillFrames = signature == entry.signature ? entry.stillFrames + 1 : 0;
            entry.signature = signature;
            entry.seenFrame = frame_;
            still = entry.stillFrames >= kStillFrames;
        }
        (still ? still_ : moving_).push_back({&object, model, animator, figure});
    }
    for (const SceneObject* child : object.GetChildren()) CollectModels(*child, animator, figure);
}

void SceneRenderer::AddFigure(const ModelDraw& draw, std::vector<ModelDraw>& carried) {
    FigureCache::Picture picture;
    if (!figures_.Get(*draw.object, *draw.model, *draw.animator, view_, viewKey_, pixelsPerPoint_, geometry_, picture)) {
        // No pictures here: the figure's own triangles, posed, go into the painter's sort.
        ModelPlacement placement{ObjectMatrix(*draw.object), nullptr, true};
        if (poser_) {
            const float phase = draw.animator->GetShownPhase();
            poser_->PoseShapes(*draw.object, *draw.model, *draw.animator, phase, shapeMatrices_);
            placement.shapeMatrices = &shapeMatrices_;
        }
        const std::size_t first = triangles_.size();
        geometry_.Append(draw.model->shapes, placement, view_, triangles_);
        // Each triangle becomes its own item, so a figure without a picture can interleave with
        // other models by depth.
        for (std::size_t i = first; i < triangles_.size(); ++i) movingItems_.push_back({triangles_[i].farDepth, -1, i, 1});
        if (triangles_.size() > first) movingBounds_.push_back(BoundsOf(triangles_, first));
        for (const ModelDraw& piece : carried) AddLooseTriangles(piece);
        return;
    }
    // A figure's picture and what it carries form one item at the picture's depth, so other models
    // sort in front of or behind the whole. The item holds an index and a count, not pointers,
    // because `triangles_` may move as it grows.
    MovingItem item{picture.depth, -1, triangles_.size(), 0};
    if (picture.texture) {
        item.picture = static_cast<int>(pictures_.size());
        pictures_.push_back(picture);
        movingBounds_.push_back({picture.target.x, picture.target.y, picture.target.w, picture.target.h});
    }
    for (const ModelDraw& piece : carried)
        geometry_.Append(piece.model->shapes, ModelPlacement{ObjectMatrix(*piece.object)}, view_, triangles_);
    item.triangleCount = triangles_.size() - item.firstTriangle;
    if (item.triangleCount > 0) movingBounds_.push_back(BoundsOf(triangles_, item.firstTriangle));
    // A figure without a texture and with nothing carried adds no item. One without a texture
    // still shows what it carries.
    if (item.picture >= 0 || item.triangleCount > 0) movingItems_.push_back(item);
}

void SceneRenderer::AddLooseTriangles(const ModelDraw& draw) {
    const std::size_t first = triangles_.size();
    geometry_.Append(draw.model->shapes, ModelPlacement{ObjectMatrix(*draw.object)}, view_, triangles_);
    for (std::size_t i = first; i < triangles_.size(); ++i) movingItems_.push_back({triangles_[i].farDepth, -1, i, 1});
    if (triangles_.size() > first) movingBounds_.push_back(BoundsOf(triangles_, first));
}

void SceneRenderer::DrawMoving() {
    // Larger depth is farther away and goes first. The stable sort keeps equal depths in the order
    // they were built, so they do not swap places between frames.
    std::stable_sort(movingItems_.begin(), movingItems_.end(),
                     [](const MovingItem& a, const MovingItem& b) { return a.depth > b.depth; });
    // Neighbouring triangles are gathered across items and drawn in one call, which is cut short
    // only where a picture has to come between them.
    auto drawBatch = [this] {
        if (batch_.empty()) return;
        fieldVertices_.clear();
        for (const FieldTriangle& t : batch_)
            for (const SDL_FPoint& p : t.corners) fieldVertices_.push_back({p, t.color, {0.0f, 0.0f}});
        DrawTriangles(renderer_, fieldVertices_.data(), fieldVertices_.size(), bandedVertices_);
        batch_.clear();
    };
    for (const MovingItem& item : movingItems_) {
        if (item.picture >= 0) {
            // A picture is copied at once, so the farther triangles still waiting must be drawn
            // first or they would land on top of it.
            drawBatch();
            const FigureCache::Picture& picture = pictures_[static_cast<std::size_t>(item.picture)];
            SDL_RenderCopyF(renderer_, picture.texture, nullptr, &picture.target);
        }
        const auto first = triangles_.begin() + static_cast<std::ptrdiff_t>(item.firstTriangle);
        const auto last = first + static_cast<std::ptrdiff_t>(item.triangleCount);
        // Items have ranges of their own that do not overlap, so sorting one in place leaves the
        // others intact. The sorted triangles join the batch after the figure's picture and so
        // appear over it.
        std::sort(first, last, [](const FieldTriangle& a, const FieldTriangle& b) { return a.farDepth > b.farDepth; });
        batch_.insert(batch_.end(), first, last);
    }
    drawBatch();
}

SDL_Texture* SceneRenderer::MakeScreenTexture() const {
    const int width = static_cast<int>(std::lround(World::kScreenWidth * pixelsPerPoint_));
    const int height = static_cast<int>(std::lround(World::kScreenHeight * pixelsPerPoint_));
    SDL_RendererInfo info;
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    // Uses the first format the renderer lists and falls back to ARGB8888 when it lists none.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0) format = info.texture_formats[0];
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    // These textures fill the screen, so copying one replaces the pixels beneath it and needs no
    // blending.
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

bool SceneRenderer::EnsureBackdrop() {
    // A failure is remembered, so creating the texture is not tried again on later frames.
    if (backdropFailed_) return false;
    const int width = static_cast<int>(std::lround(World::kScreenWidth * pixelsPerPoint_));
    const int height = static_cast<int>(std::lround(World::kScreenHeight * pixelsPerPoint_));
    int textureWidth = 0, textureHeight = 0;
    if (backdrop_) SDL_QueryTexture(backdrop_, nullptr, nullptr, &textureWidth, &textureHeight);
    if (backdrop_ && textureWidth == width && textureHeight == height) return true;
    if (backdrop_) SDL_DestroyTexture(backdrop_);
    if (fieldLayer_) SDL_DestroyTexture(fieldLayer_);
    // New textures hold nothing useful yet; clearing both keys makes UpdateBackdrop paint them
    // even if the scene itself is unchanged.
    backdropKey_ = 0;
    fieldLayerKey_ = 0;
    backdrop_ = MakeScreenTexture();
    if (!backdrop_) {
        backdropFailed_ = true;  // no render targets here: draw everything directly
        return false;
    }
    fieldLayer_ = MakeScreenTexture();  // without it the field is drawn into the backdrop each time
    return true;
}

void SceneRenderer::SetScreenTarget(SDL_Texture* texture) {
    // The scale comes from the texture's real size, which was rounded to whole pixels and so can
    // differ slightly from `pixelsPerPoint_`.
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_SetRenderTarget(renderer_, texture);
    // Targets are drawn in their own pixels: scaled so that points land as on the window.
    SDL_RenderSetScale(renderer_, static_cast<float>(width) / World::kScreenWidth,
                       static_cast<float>(height) / World::kScreenHeight);
}

void SceneRenderer::DrawStillField() {
    // Keeps the projected triangles for as long as the view and the still models are the same. The
    // window's scale is left out because Append is not given it: a resize repaints the field but
    // reuses the triangles.
    std::uint64_t key = viewKey_;
    for (const ModelDraw& draw : still_) {
        key = HashOf(draw.object, key);
        key = HashOf(stillness_[draw.object].signature, key);
    }
    if (key != stillFieldKey_ || stillTriangles_.empty()) {
        stillTriangles_.clear();
        for (const ModelDraw& draw : still_)
            geometry_.Append(draw.model->shapes, ModelPlacement{ObjectMatrix(*draw.object)}, view_, stillTriangles_);
        stillFieldKey_ = key;
    }
    SortAndDraw(renderer_, stillTriangles_, {0.0f, 0.0f}, fieldVertices_, bandedVertices_);
}

// The backdrop is the field layer (sky and still field, which seldom change) with the
// still UI drawn over it; so a label that changes costs a copy and the UI, not the field.
void SceneRenderer::UpdateBackdrop(bool fieldShown, std::size_t firstItem) {
    std::uint64_t fieldKey = HashOf(pixelsPerPoint_, kHashSeed);
    if (fieldShown) {
        fieldKey = HashOf(viewKey_, fieldKey);
        for (const ModelDraw& draw : still_) {
            fieldKey = HashOf(draw.object, fieldKey);
            fieldKey = HashOf(stillness_[draw.object].signature, fieldKey);
        }
    }
    fieldKey |= 1;  // never 0, which means "nothing drawn yet"
    // While the field is hidden the layer and its key are left alone, so closing a menu over an
    // unchanged view finds the layer ready to use.
    if (fieldShown && fieldLayer_ && fieldKey != fieldLayerKey_) {
        SetScreenTarget(fieldLayer_);
        FillSky();
        DrawStillField();
        SDL_SetRenderTarget(renderer_, nullptr);
        fieldLayerKey_ = fieldKey;
    }

    // Holds which elements are baked as well as their looks, so an element joining or leaving the
    // backdrop repaints it.
    std::uint64_t key = HashOf(fieldShown, fieldKey);
    for (std::size_t i = firstItem; i < uiItems_.size(); ++i)
        if (uiItems_[i].baked) {
            key = HashOf(uiItems_[i].object, key);
            key = HashOf(uiItems_[i].signature, key);
        }
    key |= 1;
    const SDL_FRect screen{0.0f, 0.0f, World::kScreenWidth, World::kScreenHeight};
    if (key != backdropKey_) {
        SetScreenTarget(backdrop_);
        if (fieldShown && fieldLayer_) {
            SDL_RenderCopyF(renderer_, fieldLayer_, nullptr, &screen);
        } else {
            FillSky();
            if (fieldShown) DrawStillField();
        }
        for (std::size_t i = firstItem; i < uiItems_.size(); ++i)
            if (uiItems_[i].baked) DrawUiItem(uiItems_[i]);
        painter_.SetAlpha(1.0f);
        // The painter draws into whatever target is current, so its queue must be emptied before
        // the target goes back to the window.
        painter_.Flush(renderer_);
        SDL_SetRenderTarget(renderer_, nullptr);
        backdropKey_ = key;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, backdrop_, nullptr, &screen);
}

// --- The UI ---

void SceneRenderer::CollectUi(const SceneObject& object, float alpha) {
    // Appends a parent before its children, which puts children on top. Group alphas multiply on
    // the way down: 0.5 inside 0.5 gives 0.25, and at 0 the whole subtree is skipped.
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
    // Opacity is judged after rounding to a byte, as it will be drawn: an alpha of 0.999 becomes
    // 255 and covers, while 0.99 becomes 252 and does not.
    if (ToSdlColor(image->sprite->color, image->tint.a * item.alpha).a < 255) return false;
    const Box2 box = BoxOf(*item.object, rect->size);
    return box.x <= 0.0f && box.y <= 0.0f && box.x + box.w >= World::kScreenWidth &&
           box.y + box.h >= World::kScreenHeight;
}

// Works out an element's signature, whether it shows at all and the area it may touch. What
// DrawUiItem reads has to be hashed here, or a change to it would leave an old picture on screen.
void SceneRenderer::DescribeUiItem(UiItem& item) {
    const SceneObject& object = *item.object;
    const Vector3 position = object.GetTransform().GetPosition();
    std::uint64_t hash = HashOf(item.alpha, HashOf(position, Hash(&item.object, sizeof item.object)));
    bool any = false;
    Box2 bounds;
    const UIRect* rect = object.Get<UIRect>();
    if (rect) {
        hash = HashOf(rect->size, hash);
        const Box2 box = BoxOf(object, rect->size);
        if (const Image* image = object.Get<Image>(); image && image->sprite) {
            const Sprite& sprite = *image->sprite;
            hash = HashOf(image->sprite.get(), hash);
            hash = HashOf(sprite.shape, hash);
            hash = HashOf(sprite.color, hash);
            hash = HashOf(sprite.detail, hash);
            hash = HashOf(sprite.variant, hash);
            hash = HashOf(sprite.glyph.get(), hash);
            hash = HashOf(image->tint, hash);
            // Plates and plain shapes show their outline only along with their fill.
            const bool plain = sprite.shape == SpriteShape::Rectangle || sprite.shape == SpriteShape::RoundedRectangle ||
                               sprite.shape == SpriteShape::Circle;
            if (image->tint.a * item.alpha > 0.0f && (sprite.color.a > 0.0f || (!plain && sprite.detail.a > 0.0f))) {
                bounds = box;
                any = true;
            }
        }
        if (const FillBar* bar = object.Get<FillBar>()) {
            hash = HashOf(bar->GetFraction(), hash);
            hash = HashOf(bar->fillColor, hash);
            hash = HashOf(bar->backColor, hash);
            bounds = box;
            any = true;
        }
    }
    const Text* text = object.Get<Text>();
    if (text && !text->text.empty()) {
        hash = Hash(text->text.data(), text->text.size(), hash);
        hash = HashOf(text->color, hash);
        hash = HashOf(text->size, hash);
        hash = HashOf(text->alignment, hash);
        hash = HashOf(text->bold, hash);
        if (text->color.a * item.alpha > 0.0f) {
            Box2 box = rect ? BoxOf(object, rect->size)
                            : BoxOf(object, text_.Measure(text->text, text->size, text->bold, pixelsPerPoint_));
            // Glyphs may stand a little above and below a tight box.
            const float spill = text->size * 0.3f;
            box = {box.x, box.y - spill, box.w, box.h + 2.0f * spill};
            if (any) {
                Include(bounds, any, box.x, box.y);
                Include(bounds, any, box.x + box.w, box.y + box.h);
            } else {
                bounds = box;
                any = true;
            }
        }
    }
    item.signature = hash;
    item.draws = any;
    // A negative inset grows the box: 100 by 40 becomes 106 by 46. For an element that draws
    // nothing the bounds mean nothing, and ChooseBakedUi skips it.
    item.bounds = bounds.Inset(-kBoundsMarginPoints);
}

void SceneRenderer::ChooseBakedUi(std::size_t firstItem, bool canBake) {
    // Begins with the areas of moving models and gains each element left live, so an element is
    // tested against everything drawn after the backdrop and before it. This depends on visiting
    // elements in drawing order.
    liveBounds_ = movingBounds_;
    for (std::size_t i = firstItem; i < uiItems_.size(); ++i) {
        UiItem& item = uiItems_[i];  // described already, for the frame's key
        // An element that shows nothing is not marked as seen, so the sweep at the end drops its
        // history.
        if (!item.draws) continue;
        UiStillness& still = uiStillness_[item.object];
        still.seenFrame = frame_;
        if (still.neededFrames == 0) still.neededFrames = kStillFrames;
        if (still.signature != item.signature) {
            // Each departure from the backdrop costs a repaint, so an element that was baked and
            // then changed waits twice as long: 30 frames, then 60, 120 and so on up to 1920. One
            // that was not baked keeps its wait.
            if (still.wasBaked) still.neededFrames = std::min(still.neededFrames * 2, kMostStillFrames);
            still.wasBaked = false;
            still.stillFrames = 0;
            still.signature = item.signature;
        } else {
            ++still.stillFrames;
            // Long calm earns a shorter wait: at 120 needed frames, 960 unchanged ones bring it
            // down to 60. The count has then passed 60 times 8, so the wait is halved once per
            // calm stretch, and it does not go below 30.
            if (still.stillFrames == still.neededFrames * 8) still.neededFrames = std::max(kStillFrames, still.neededFrames / 2);
        }
        bool bake = canBake && still.stillFrames >= still.neededFrames;
        // Whatever is drawn after the backdrop and before this element would end up on
        // top of it: the element stays live while anything of that lies under it, and,
        // like one that changes, waits longer each time that happens.
        if (bake && std::any_of(liveBounds_.begin(), liveBounds_.end(),
                                [&item](const Box2& live) { return Overlap(live, item.bounds); })) {
            bake = false;
            if (still.wasBaked) still.neededFrames = std::min(still.neededFrames * 2, kMostStillFrames);
            still.wasBaked = false;
            // Starting over spaces out the attempts: the element tries again only after another
            // full wait.
            still.stillFrames = 0;
        }
        item.baked = bake;
        if (bake) {
            still.wasBaked = true;
        } else {
            // Elements above this one must now stay live too wherever they overlap it, or it would
            // be drawn over them.
            liveBounds_.push_back(item.bounds);
        }
    }
    std::erase_if(uiStillness_, [this](const auto& entry) { return entry.second.seenFrame != frame_; });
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
            // The filled part lies over the back from the left: a fraction of 0.25 on a bar 80
            // wide fills 20. At 0 the painter drops the empty rectangle.
            painter_.FillRect({box.x, box.y, box.w * bar->GetFraction(), box.h}, bar->fillColor);
        }
    }
    const Text* text = object.Get<Text>();
    if (text && !text->text.empty()) {
        // A label without a rect is centred on its position at its natural size.
        const Box2 box = rect ? BoxOf(object, rect->size)
                              : BoxOf(object, text_.Measure(text->text, text->size, text->bold, pixelsPerPoint_));
        // Text goes straight to the renderer while shapes wait in the painter's queue. Without
        // this flush the element's own plate, and those queued before it, would be drawn over the
        // text.
        painter_.Flush(renderer_);
        text_.Draw(renderer_, *text, box, item.alpha, pixelsPerPoint_);
    }
}

void SceneRenderer::DrawNotice(std::string_view notice) {
    Text label;
    label.text = std::string(notice);
    label.size = kNoticePoints;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    // Leaves 24 points on either side and 11 above and below: a label of 200 by 30 gets a plate of
    // 248 by 52.
    const Vector2 size = text_.Measure(label.text, label.size, false, pixelsPerPoint_) + Vector2(48.0f, 22.0f);
    const Box2 plate{(World::kScreenWidth - size.x) * 0.5f, World::kScreenHeight * 0.82f, size.x, size.y};
    // A radius of half the height makes the plate's ends half circles. It is flushed before the
    // text for the same reason as in DrawUiItem.
    painter_.FillRoundedRect(plate, size.y * 0.5f, kNoticePlate);
    painter_.Flush(renderer_);
    text_.Draw(renderer_, label, plate, 1.0f, pixelsPerPoint_);
}

}  // namespace sg
