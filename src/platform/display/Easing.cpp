/*
 * Turns an easing's name, matched exactly and with regard to case, into a pointer to its function.
 */
#include "platform/display/Easing.h"

#include "platform/base/Error.h"

namespace platform {

Easing easingNamed(std::string_view name) {
    if (name == "linear")
        return linear;
    if (name == "easeIn")
        return easeIn;
    if (name == "easeOut")
        return easeOut;
    throw Error(std::string(name), "No such easing");
}

} // namespace platform
