// The scene's main, levels and shop screens, message box, loading panel (to be filled in).
#include "scene/SceneBuild.h"

namespace sg {

void BuildMenus(SceneBuild&) {}

}  // namespace sg
