// SPDX-License-Identifier: MIT
// A floating label that fades out and then hides itself.
#include "battle/CountTextS.h"

namespace sg {

void CountTextS::Start() { lbl = Get<Text>(); }

void CountTextS::FixedStep() {
    if (!lbl) return;
    const float alpha = lbl->color.a - kFadePerStep;
    if (alpha <= 0.0f) {
        GetObject().SetActive(false);
        return;
    }
    lbl->color.a = alpha;
}

}  // namespace sg
