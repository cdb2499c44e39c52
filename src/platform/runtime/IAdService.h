#pragma once

#include "platform/base/Signal.h"

#include <string>

namespace platform {

struct AdFailure {
    std::string placementId;
    std::string errorMessage;
};

/// The advertising and cross-promotion service. Where it is not supported, nothing else of it may be called.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual bool isSupported() const = 0;
    virtual void create(const std::string& token, const std::string& secret) = 0;
    virtual void reportGameOpened() = 0;
    virtual void preloadContent(const std::string& placementId) = 0;
    virtual void showContent(const std::string& placementId) = 0;

    Signal<const AdFailure&> contentFailed;
};

} // namespace platform
