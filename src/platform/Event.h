// SPDX-License-Identifier: MIT
// Multicast events: handlers run in subscription order and are removed by identity.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/HandlerId.h"

namespace sg {

template <class... Args>
class Event {
public:
    Event() = default;
    // A copied component starts with no subscribers: copies never call back into the
    // handlers that were attached to their template.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    HandlerId Subscribe(std::function<void(Args...)> handler) {
        HandlerId id = HandlerId::Unique();
        handlers_.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(handler))});
        return id;
    }

    template <class T>
    void Subscribe(T* target, void (T::*method)(Args...)) {
        handlers_.push_back({HandlerId::Of(target, method),
                             std::make_shared<std::function<void(Args...)>>(
                                 [target, method](Args... args) { (target->*method)(args...); })});
    }

    // Removes one subscription with this identity, the latest one, as delegates do.
    void Unsubscribe(const HandlerId& id) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->id == id) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    template <class T>
    void Unsubscribe(T* target, void (T::*method)(Args...)) {
        Unsubscribe(HandlerId::Of(target, method));
    }

    [[nodiscard]] bool HasSubscribers() const noexcept { return !handlers_.empty(); }
    [[nodiscard]] std::size_t SubscriberCount() const noexcept { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

    // Calls the handlers subscribed when the raise began, so a handler may change the
    // subscriptions or destroy the raising object safely.
    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) (*entry.handler)(args...);
    }

private:
    struct Entry {
        HandlerId id;
        std::shared_ptr<std::function<void(Args...)>> handler;
    };
    std::vector<Entry> handlers_;
};

}  // namespace sg
