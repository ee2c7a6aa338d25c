// The scene's creature and defender templates (to be filled in).
#include "scene/SceneBuild.h"

namespace sg {

void BuildUnits(SceneBuild&) {}

}  // namespace sg
