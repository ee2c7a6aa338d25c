// SPDX-License-Identifier: MIT
// The application of scripts and tests.
#pragma once

#include <string>
#include <vector>

#include "platform/Application.h"

namespace sg {

// Scripts and tests: remembers what was opened and shared.
class RecordingApplication final : public Application {
public:
    void OpenAddress(const std::string& url) override { urls.push_back(url); }
    void Share(const std::string& text) override { shares.push_back(text); }

    std::vector<std::string> urls;
    std::vector<std::string> shares;
};

}  // namespace sg
