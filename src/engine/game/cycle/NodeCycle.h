#pragma once

#include "engine/game/cycle/IRegistry.h"
#include "engine/game/cycle/LeafCycle.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace engine {

/// A cycle with an ordered list of children, which it initialises, steps and disposes.
///
/// Being listed and being owned are separate. The list only points at its children; what a node owns stays at its
/// address until the node is destroyed, listed or not, so a pointer to a disposed or pooled child is safe to read.
class NodeCycle : public LeafCycle, public IRegistry {
public:
    ~NodeCycle() override;

    void init() override;

    /// Steps the children in order and drops the disposed ones. A child registered meanwhile is stepped in the same
    /// pass; the child that moves into a freed slot sits this pass out.
    void update() override;

    void dispose() override;

    /// Takes a child off the list, undisposed, and pools it if it is recyclable. Null when it is no child.
    virtual ICycle* unregisterChild(ICycle& child);

    std::span<ICycle* const> children() const { return _children; }

    /// Keeps a cycle for as long as this node exists, without listing it.
    template <std::derived_from<ICycle> Cycle>
    Cycle& adopt(std::unique_ptr<Cycle> cycle) {
        Cycle& adopted = *cycle;
        _owned.push_back(std::move(cycle));
        return adopted;
    }

    /// Builds a cycle and adopts it.
    template <std::derived_from<ICycle> Cycle, typename... Arguments>
    Cycle& make(Arguments&&... arguments) {
        return adopt(std::make_unique<Cycle>(std::forward<Arguments>(arguments)...));
    }

    /// Builds a cycle, adopts it and registers it.
    template <std::derived_from<ICycle> Cycle, typename... Arguments>
    Cycle& makeChild(Arguments&&... arguments) {
        return registerChild(make<Cycle>(std::forward<Arguments>(arguments)...));
    }

protected:
    void appendChild(ICycle& child) final { _children.push_back(&child); }

    /// A null entry is an empty slot and is skipped.
    std::vector<ICycle*> _children;

private:
    std::vector<std::unique_ptr<ICycle>> _owned;
};

} // namespace engine
