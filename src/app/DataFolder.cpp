// Data folder resolution.
#include "app/DataFolder.h"

#include <cstdlib>

namespace sg {

namespace {
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

std::optional<std::string> DataFolderFromOptions(const std::optional<std::string>& dataDirOption) {
    if (dataDirOption && !dataDirOption->empty()) return WithoutTrailingSlash(*dataDirOption);
    if (const char* variable = std::getenv("SHROOMGUARD_DATA_DIR"); variable && *variable)
        return WithoutTrailingSlash(variable);
    return std::nullopt;
}

// The same folder SDL_GetPrefPath("", "Shroomguard") names on this desktop, worked
// out without SDL so the tools need no display library.
std::optional<std::string> PlayDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return WithoutTrailingSlash(xdg) + "/Shroomguard";
    if (const char* home = std::getenv("HOME"); home && *home == '/') return WithoutTrailingSlash(home) + "/.local/share/Shroomguard";
    return std::nullopt;
}

}  // namespace sg
