#pragma once

#include "platform/runtime/DeviceFacts.h"

#include <cstdint>
#include <string>

namespace platform {

class IAdService;
class IMixer;
class IRenderer;
class IStorage;
class ITextEntry;
class ITypesetter;

/// The seam: everything that the game asks of the outside world. `SdlHost` answers with a real device, `HeadlessHost`
/// with one that tests and tools turn by hand.
class IHost {
public:
    virtual ~IHost() = default;

    /// Since the start.
    virtual std::int64_t milliseconds() const = 0;
    virtual DeviceFacts device() const = 0;
    /// False when the system's browser could not be asked.
    virtual bool openWebPage(const std::string& address) = 0;

    virtual IRenderer& renderer() = 0;
    virtual ITypesetter& typesetter() = 0;
    virtual IMixer& mixer() = 0;
    virtual IStorage& storage() = 0;
    virtual ITextEntry& textEntry() = 0;
    virtual IAdService& adService() = 0;
};

} // namespace platform
