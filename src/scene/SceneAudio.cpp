// The scene's clips of effects and music (to be filled in).
#include "scene/SceneBuild.h"

namespace sg {

void BuildAudio(SceneBuild&) {}

}  // namespace sg
