// SPDX-License-Identifier: MIT
// Subscription identities.
#include "platform/HandlerId.h"

namespace sg {

HandlerId HandlerId::Unique() {
    static unsigned long next = 0;
    HandlerId id;
    id.serial_ = ++next;
    return id;
}

}  // namespace sg
