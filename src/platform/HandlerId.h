// SPDX-License-Identifier: MIT
// The identity of one subscription to an event.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace sg {

// Identifies one subscription so it can be removed again. A member handler is
// identified by its object and method (as a delegate is); a free handler by the id
// that Subscribe returned.
class HandlerId {
public:
    HandlerId() = default;
    template <class T, class Method>
    static HandlerId Of(const T* target, Method method) {
        static_assert(sizeof(Method) <= kMethodBytes, "HandlerId: member pointer too large");
        HandlerId id;
        id.target_ = target;
        std::memcpy(id.method_.data(), &method, sizeof(Method));
        return id;
    }
    static HandlerId Unique();
    bool operator==(const HandlerId& other) const = default;

private:
    static constexpr std::size_t kMethodBytes = 16;
    const void* target_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
    unsigned long serial_ = 0;
};

}  // namespace sg
