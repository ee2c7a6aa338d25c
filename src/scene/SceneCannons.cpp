// The scene's cannon templates, ball and video button (to be filled in).
#include "scene/SceneBuild.h"

namespace sg {

void BuildCannons(SceneBuild&) {}

}  // namespace sg
