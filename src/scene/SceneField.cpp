// The scene's ground, rows of cells and spawn markers (to be filled in).
#include "scene/SceneBuild.h"

namespace sg {

void BuildField(SceneBuild&) {}

}  // namespace sg
