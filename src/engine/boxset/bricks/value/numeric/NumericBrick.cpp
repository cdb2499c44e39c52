/*
 * Forwards to a replaceable storage object, and clamps each value before storing it.
 */
#include "engine/boxset/bricks/value/numeric/NumericBrick.h"

#include "platform/base/Error.h"

#include <algorithm>

namespace engine {

INumeric& NumericBrick::type() const {
    if (!_type)
        throw platform::Error("type");
    return *_type;
}

void NumericBrick::setValue(double value) {
    // With bounds 0 to 100, 120 is stored as 100 and -5 as 0. Should the bounds cross, the minimum
    // wins.
    type().setValue(std::max(min(), std::min(value, max())));
}

} // namespace engine
