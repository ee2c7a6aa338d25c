// SPDX-License-Identifier: MIT
// Rasterising, caching and drawing of labels.
#include "platform/sdl/TextCache.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace sg {
namespace {

// Draws labels from textures that are made once and then reused. Draw looks a label up by its
// text, pixel size, weight, box width and alignment, rasterises it on a miss and stamps it with
// the current frame; EndFrame moves that frame count on and frees what has gone unstamped too
// long. Measure keeps its sizes in a separate map, and both get their fonts from GetFont. The
// renderer is not part of a texture's key, so one cache serves one renderer, and its textures have
// to be freed while that renderer lives.
constexpr std::uint64_t kKeepFrames = 120;  // a texture not drawn for this many frames is freed
// The floor under the rounded size: 5 points at 0.5 pixels per point round to 3 and are raised to
// 4.
constexpr int kMinPixelSize = 4;
constexpr std::size_t kMostMeasures = 2048;  // labels measured; forgotten all at once past this

}  // namespace

TextCache::TextCache(std::string fontFile) : fontFile_(std::move(fontFile)) {
    ready_ = TTF_Init() == 0;  // counted: each cache holds one reference
    if (!ready_) std::fprintf(stderr, "SDL: text is not drawn: %s\n", TTF_GetError());
}

// Fonts have to be closed before TTF_Quit shuts the library down. The map also holds null for
// fonts that did not open, hence the test.
TextCache::~TextCache() {
    Clear();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

// A failed open is stored as null, so a missing file is tried once per size and weight, not for
// every label. The map owns the fonts; callers must not close them.
TTF_Font* TextCache::GetFont(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!font && !warned_) {
        std::fprintf(stderr, "SDL: text is not drawn: cannot open font %s: %s\n", fontFile_.c_str(), TTF_GetError());
        warned_ = true;
    }
    // The style belongs to the font object, so bold and regular need an object each, though both
    // come from the same file.
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[key] = font;
    return font;
}

Vector2 TextCache::Measure(const std::string& text, float points, bool bold, float pixelsPerPoint) {
    if (!ready_ || text.empty()) return {0.0f, 0.0f};
    // Rounded as in Draw, so a label is measured at the pixel size it is drawn at.
    const int pixelSize = std::max(kMinPixelSize, static_cast<int>(std::lround(points * pixelsPerPoint)));
    MeasureKey key{text, pixelSize, bold};
    auto found = measures_.find(key);
    if (found == measures_.end()) {
        TTF_Font* font = GetFont(pixelSize, bold);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {0.0f, 0.0f};
        // Emptied before the insertion, so the iterator that emplace returns stays valid.
        if (measures_.size() >= kMostMeasures) measures_.clear();
        found = measures_.emplace(std::move(key), Vector2(static_cast<float>(w), static_cast<float>(h))).first;
    }
    // Sizes are kept in pixels because the key has no scale: 20 points at scale 1 and 10 points at
    // scale 2 share an entry, and 60 pixels become 60 or 30 points.
    return found->second / pixelsPerPoint;
}

void TextCache::Draw(SDL_Renderer* renderer, const Text& text, const Box2& box, float alpha, float pixelsPerPoint) {
    if (!ready_ || text.text.empty()) return;
    const SDL_Color color = ToSdlColor(text.color, alpha);
    // A fully transparent label is not stamped either, so its texture ages while it stays
    // invisible.
    if (color.a == 0) return;
    const int pixelSize = std::max(kMinPixelSize, static_cast<int>(std::lround(text.size * pixelsPerPoint)));
    // Cut to whole pixels, so tiny changes of the box find the same texture: widths 100.2 and
    // 100.4 at scale 2 both give 200.
    const int boxPixels = static_cast<int>(box.w * pixelsPerPoint);
    const Key key{text.text, pixelSize, text.bold, boxPixels, static_cast<int>(text.alignment)};
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        TTF_Font* font = GetFont(pixelSize, text.bold);
        if (!font) return;
        // Wrap only what does not fit on one line, so short labels are never broken.
        int wrapPixels = 0;
        int oneLineWidth = 0, oneLineHeight = 0;
        TTF_SizeUTF8(font, text.text.c_str(), &oneLineWidth, &oneLineHeight);
        // A line break needs the wrapping renderer even when the text would fit.
        if (text.text.find('\n') != std::string::npos || (boxPixels > 0 && oneLineWidth > boxPixels))
            wrapPixels = std::max(boxPixels, 1);
        SDL_Surface* surface = nullptr;
        // Drawing multiplies the texture by the label's colour, and only white gives that colour
        // back unchanged.
        const SDL_Color white{255, 255, 255, 255};
        if (wrapPixels > 0) {
            // The alignment is a setting of the font, which labels of other alignments share, so
            // it is set before each wrapped rendering.
            TTF_SetFontWrappedAlign(font, text.alignment == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : text.alignment == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                               : TTF_WRAPPED_ALIGN_CENTER);
            surface = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), white, static_cast<Uint32>(wrapPixels));
        } else {
            surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), white);
        }
        if (!surface) return;
        Entry entry;
        entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        // The texture has its own copy of the pixels. Freeing comes before the test below, so the
        // surface is released when no texture was made, too.
        SDL_FreeSurface(surface);
        if (!entry.texture) return;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        found = textures_.emplace(key, entry).first;
    }
    Entry& entry = found->second;
    // New entries need the stamp as well: with lastFrame left at 0, EndFrame would free them at
    // once in a long-running game.
    entry.lastFrame = frame_;

    const float w = static_cast<float>(entry.width) / pixelsPerPoint;
    const float h = static_cast<float>(entry.height) / pixelsPerPoint;
    // Centred unless a line below overrides it. In a box at x 10, 100 wide, a label 60 wide starts
    // at 30, or at 10 for left and 50 for right.
    float x = box.x + (box.w - w) * 0.5f;
    if (text.alignment == TextAlign::Left) x = box.x;
    if (text.alignment == TextAlign::Right) x = box.x + box.w - w;
    const SDL_FRect target{x, box.y + (box.h - h) * 0.5f, w, h};
    SDL_SetTextureColorMod(entry.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(entry.texture, color.a);
    SDL_RenderCopyF(renderer, entry.texture, nullptr, &target);
}

// Fonts stay open, so labels drawn afterwards only need rasterising again.
void TextCache::Clear() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    measures_.clear();
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last drawn in frame 10 survives up to frame 130 and goes at 131. Stamps never
        // exceed frame_, so the unsigned difference cannot wrap.
        if (frame_ - it->second.lastFrame > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sg
