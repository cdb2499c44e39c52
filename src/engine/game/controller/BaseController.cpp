/*
 * Ties the connection to the cycle through the virtual `connect` and `disconnect`, so a subclass's
 * overrides run.
 */
#include "engine/game/controller/BaseController.h"

namespace engine {

void BaseController::init() {
    LeafCycle::init();
    if (_initConnect)
        connect();
}

void BaseController::dispose() {
    LeafCycle::dispose();
    disconnect();
}

} // namespace engine
