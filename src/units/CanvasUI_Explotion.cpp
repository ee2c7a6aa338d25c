// The big explosion of a barrel (to be filled in).
#include "battle/CanvasUI.h"

namespace sg {

void CanvasUI::Explotion(const Warrior&) {}

}  // namespace sg
