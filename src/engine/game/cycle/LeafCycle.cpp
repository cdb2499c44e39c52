/*
 * Makes a cycle poolable, under a given key or an item's dynamic type name.
 */
#include "engine/game/cycle/LeafCycle.h"

#include <typeinfo>

namespace engine {

void LeafCycle::setRecycle(std::string_view key) {
    _canRecycle = true;
    _recycleKey = key;
}

void LeafCycle::setRecycleByClassName(const IRecycle& item) {
    setRecycle(typeid(item).name());
}

} // namespace engine
