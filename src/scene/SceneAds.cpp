// The scene's the advertising adapter (to be filled in).
#include "scene/SceneBuild.h"

namespace sg {

void BuildAds(SceneBuild&) {}

}  // namespace sg
