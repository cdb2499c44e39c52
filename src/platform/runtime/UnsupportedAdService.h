/*
 * Answers no to isSupported() and throws the same Error from the other overrides, whatever their
 * arguments, so a caller has to ask first and leave the rest alone when the answer is no.
 */
#pragma once

#include "platform/base/Error.h"
#include "platform/runtime/IAdService.h"

namespace platform {

/// The service of a device that no advertising network reaches.
class UnsupportedAdService final : public IAdService {
public:
    bool isSupported() const override { return false; }
    void create(const std::string&, const std::string&) override { refuse(); }
    void reportGameOpened() override { refuse(); }
    void preloadContent(const std::string&) override { refuse(); }
    void showContent(const std::string&) override { refuse(); }

private:
    [[noreturn]] static void refuse() { throw Error({}, "Advertising is not supported"); }
};

} // namespace platform
