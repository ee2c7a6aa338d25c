// SPDX-License-Identifier: MIT
// Text through SDL2_ttf: one texture per string, size and style, kept while it is drawn.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/UI.h"
#include "platform/sdl/Painter.h"

namespace sg {

class TextCache {
public:
    explicit TextCache(std::string fontFile);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // Draws a label inside a box in logical points; `pixelsPerPoint` is the window's
    // scale, so text is rasterised at the size it is seen and stays sharp.
    void Draw(SDL_Renderer* renderer, const Text& text, const Box2& box, float alpha, float pixelsPerPoint);
    // The text's size in points, unwrapped.
    [[nodiscard]] Vector2 Measure(const std::string& text, float points, bool bold, float pixelsPerPoint);

    // Frees the textures that were not drawn for a while; called once per frame.
    void EndFrame();
    void Clear();
    [[nodiscard]] std::size_t CountTextures() const noexcept { return textures_.size(); }

private:
    // The colour is applied when drawing (colour and alpha mod), so a fading or
    // recoloured label keeps its texture. Keyed by the box's width rather than by the
    // wrap that it leads to, so a label that is found needs no layout at all.
    using Key = std::tuple<std::string, int, bool, int, int>;  // text, pixel size, bold, box pixels, alignment
    using MeasureKey = std::tuple<std::string, int, bool>;    // text, pixel size, bold
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };

    TTF_Font* GetFont(int pixelSize, bool bold);

    std::string fontFile_;
    bool ready_ = false;
    bool warned_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> textures_;
    std::map<MeasureKey, Vector2> measures_;  // in pixels
    std::uint64_t frame_ = 0;
};

}  // namespace sg
