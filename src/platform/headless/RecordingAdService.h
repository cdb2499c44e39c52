#pragma once

#include "platform/runtime/IAdService.h"

#include <vector>

namespace platform {

/// Writes down what an advertising service is asked: "create TOKEN SECRET", "opened", "preload ID" and "show ID".
struct RecordingAdService final : IAdService {
    bool claimsSupport = false;
    std::vector<std::string> calls;

    bool isSupported() const override { return claimsSupport; }
    void create(const std::string& token, const std::string& secret) override {
        calls.push_back("create " + token + ' ' + secret);
    }
    void reportGameOpened() override { calls.emplace_back("opened"); }
    void preloadContent(const std::string& placementId) override { calls.push_back("preload " + placementId); }
    void showContent(const std::string& placementId) override { calls.push_back("show " + placementId); }
};

} // namespace platform
