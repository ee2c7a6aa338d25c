// SPDX-License-Identifier: MIT
// A value or the reason why there is none: how the save codec reports bad input
// without exceptions.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace sg {

struct Failure {
    std::string reason;
};

template <class T>
class Expected {
public:
    Expected(T value) : value_(std::move(value)) {}
    Expected(Failure failure) : error_(std::move(failure.reason)) {}

    [[nodiscard]] bool HasValue() const noexcept { return value_.has_value(); }
    explicit operator bool() const noexcept { return HasValue(); }

    [[nodiscard]] T& Value() & {
        assert(value_ && "Value() of a failure");
        return *value_;
    }
    [[nodiscard]] const T& Value() const& {
        assert(value_ && "Value() of a failure");
        return *value_;
    }
    [[nodiscard]] T&& Value() && {
        assert(value_ && "Value() of a failure");
        return std::move(*value_);
    }
    [[nodiscard]] const std::string& Error() const noexcept { return error_; }

private:
    std::optional<T> value_;
    std::string error_;  // empty when there is a value
};

}  // namespace sg
