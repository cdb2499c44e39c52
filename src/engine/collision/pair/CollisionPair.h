#pragma once

namespace engine {

class QuadTreeColliderBrick;

/// Two colliders that meet, in the order in which they were reported.
struct CollisionPair {
    QuadTreeColliderBrick* unit1 = nullptr;
    QuadTreeColliderBrick* unit2 = nullptr;
};

} // namespace engine
