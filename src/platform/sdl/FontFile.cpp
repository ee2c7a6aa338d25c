// SPDX-License-Identifier: MIT
// Asking fontconfig for the font, and opening it once to be sure that it draws.
#include "platform/sdl/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <SDL_ttf.h>

namespace sg {
namespace {

constexpr const char* kFamily = "DejaVu Sans";
constexpr int kProbePixels = 16;

const FcChar8* AsFc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// A configuration of its own, so nothing of fontconfig stays behind once it has answered.
std::optional<std::string> MatchFont(std::string& problem) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        problem = "fontconfig cannot read its configuration";
        return std::nullopt;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, AsFc(kFamily));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);  // the text is drawn at every size
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::optional<std::string> file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path && *path) {
        file = reinterpret_cast<const char*>(path);
    } else {
        problem = std::string("fontconfig finds no font for \"") + kFamily + "\" nor any other";
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

}  // namespace

std::optional<std::string> FindFontFile(std::string& problem) {
    std::optional<std::string> file = MatchFont(problem);
    if (!file) return std::nullopt;
    if (TTF_Init() != 0) {
        problem = std::string("SDL_ttf: ") + TTF_GetError();
        return std::nullopt;
    }
    TTF_Font* font = TTF_OpenFont(file->c_str(), kProbePixels);
    const bool opened = font != nullptr;
    if (opened) {
        TTF_CloseFont(font);
    } else {
        problem = "cannot open the font " + *file + ": " + TTF_GetError();
    }
    TTF_Quit();
    return opened ? file : std::nullopt;
}

}  // namespace sg
