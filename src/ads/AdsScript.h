// The advertising adapter: drives the two ad services and raises one reward event.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace sg {

class AdsScript final : public Behaviour<AdsScript> {
public:
    Event<Component*> OnRewardedVideo;
    Event<Component*, const std::string&> OnFailed;

    void ShowInterstial();
    void ShowVideo();
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] bool IsLoadedVideo() const;
};

}  // namespace sg
