// The scene's the battle screen (to be filled in).
#include "scene/SceneBuild.h"

namespace sg {

void BuildBattleScreen(SceneBuild&) {}

}  // namespace sg
