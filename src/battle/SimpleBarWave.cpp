// SPDX-License-Identifier: MIT
// The wave bar.
#include "battle/SimpleBarWave.h"

#include "platform/SceneObject.h"

namespace sg {

void SimpleBarWave::SetVisibility(bool isVisible) {
    if (lblWave) lblWave->GetObject().SetActive(isVisible);
    GetObject().SetActive(isVisible);
}

}  // namespace sg
