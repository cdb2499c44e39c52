/*
 * Converts a touch's stage position into the space of a given object.
 */
#include "platform/display/InputEvents.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

} // namespace platform
