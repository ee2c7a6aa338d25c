// A lane's cannon (to be filled in).
#include "cannons/Cannon.h"

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

void Cannon::Start() {}
void Cannon::FixedStep() {}
void Cannon::Hide() { GetObject().SetActive(false); }
void Cannon::Destroy() { GetWorld().Destroy(GetObject()); }
void Cannon::HideButton() {}
void Cannon::FireGun() {}

}  // namespace sg
