#include "engine/utils/pool/RecycleUtil.h"

#include "engine/utils/NameTable.h"

#include <vector>

namespace engine {

namespace {

using Pool = std::vector<IRecycle*>;

NameTable<Pool> pools;

} // namespace

void RecycleUtil::init() {
    isStacking = false;
}

void RecycleUtil::dispose() {
    isStacking = true;
    pools.clear();
}

int RecycleUtil::recycleItem(IRecycle& item) {
    if (!item.canRecycle())
        return NOT_RECYCLABLE;
    Pool& pool = entryOf(pools, item.recycleKey());
    pool.push_back(&item);
    return static_cast<int>(pool.size());
}

IRecycle* RecycleUtil::takeNewest(std::string_view key) {
    Pool& pool = entryOf(pools, key);
    if (isStacking || pool.empty()) {
        // The caller is about to build one more: make room now, so that the step that pools it allocates nothing.
        pool.reserve(pool.capacity() + 1);
        return nullptr;
    }
    IRecycle* newest = pool.back();
    pool.pop_back();
    return newest;
}

} // namespace engine
