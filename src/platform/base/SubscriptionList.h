#pragma once

#include "platform/base/Handle.h"

#include <memory>
#include <vector>

namespace platform {

/// An ordered list of subscriptions that may be added to, cancelled and walked again in the middle of a walk.
template <typename Entry>
class SubscriptionList {
public:
    Handle add(Entry entry) {
        dropCancelled();
        return Handle(_entries.emplace_back(std::make_shared<Entry>(std::move(entry))));
    }

    /// Visits the active entries, oldest first. Those added meanwhile wait for the next walk.
    template <typename Visit>
    void forEach(Visit visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
            if (Entry& entry = *_entries[i]; entry.isActive)
                visit(entry);
    }

    template <typename Predicate>
    bool anyOf(Predicate predicate) const {
        for (const auto& entry : _entries)
            if (entry->isActive && predicate(*entry))
                return true;
        return false;
    }

private:
    struct Walk {
        explicit Walk(SubscriptionList& walked) : list(walked) { ++list._walks; }
        ~Walk() {
            --list._walks;
            list.dropCancelled();
        }
        SubscriptionList& list;
    };

    void dropCancelled() {
        if (_walks == 0)
            std::erase_if(_entries, [](const auto& entry) { return !entry->isActive; });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    int _walks = 0;
};

} // namespace platform
