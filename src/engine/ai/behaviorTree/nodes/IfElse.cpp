/*
 * Finds the successor by asking the branches in list order, so an earlier ready branch hides the
 * later ones, and null means none was ready.
 */
#include "engine/ai/behaviorTree/nodes/IfElse.h"

namespace engine {

IfElse::IfElse(double weight, Condition readyCondition, Behaviors branch)
    : BaseBehaviorNode(weight, 1, std::move(readyCondition)), _branchList(std::move(branch)) {}

IBehaviorNode* IfElse::next() {
    for (const Behavior& branch : _branchList)
        if (branch->isReady())
            return branch.get();
    return nullptr;
}

} // namespace engine
