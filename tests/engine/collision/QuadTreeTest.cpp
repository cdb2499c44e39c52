/*
 * Checks the quadtree that finds overlapping colliders, first with a few named bodies, where the
 * exact order of the contacts matters, then with random scenes compared with a brute-force search.
 * A Body is a pack with one pivot and the head of a collider chain, and RecordingTree writes down
 * each contact it is told of. In each step the live bodies are updated before the tree, which then
 * reads their rectangles. A disposed body drops out at the next step and has to be added again
 * after a revival.
 */
#include "engine/collision/QuadTree.h"

#include "engine/boxset/bricks/pivot/PivotBrick.h"
#include "engine/boxset/packs/PooledPack.h"
#include "engine/utils/Callback.h"
#include "platform/base/Error.h"
#include "platform/runtime/RandomSource.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <deque>
#include <set>

namespace engine {

namespace {

using platform::Rectangle;
using Collider = QuadTreeColliderBrick;
using Contact = std::pair<const Collider*, const Collider*>;

// A node may have children only while it and they together hold more items than this.
constexpr int THRESHOLD = 5;
constexpr Rectangle EVERYWHERE{-5000, -5000, 10'000, 10'000};

// A pack that is ready for the tree once constructed. The pivot is declared before the collider
// because members are initialised in that order and the collider takes the pivot's address.
struct Body : PooledPack {
    Body(std::string_view name, const Rectangle& shape, const ColliderFilters& filters)
        : PooledPack(name, name), collider(makeChild<Collider>(*this, &pivot, shape, filters)) {
        init();
    }

    using PooledPack::revive;

    PivotBrick& pivot = makeChild<PivotBrick>(*this);
    Collider& collider;
};

struct RecordingTree : QuadTree {
    // The reserve keeps the recording itself from allocating, which would spoil the count in the
    // allocation test.
    RecordingTree() : QuadTree(1000, 1000) { contacts.reserve(10'000); }

    void collision(Collider& unit1, Collider& unit2) override {
        contacts.emplace_back(&unit1, &unit2);
        if (onContact)
            onContact();
    }

    std::vector<Contact> contacts;
    // Runs after each recorded contact, so that a test can change bodies while the tree is still
    // reporting.
    Action onContact;
};

struct QuadTreeTest : testing::Test {
    // With the default filters the body shares no group with others and matches their filters, so
    // overlap alone decides.
    Body& add(std::string_view name, const Rectangle& shape, const ColliderFilters& filters = {0, 1, 1}) {
        Body& body = bodies.emplace_back(name, shape, filters);
        tree.addItem(body.collider);
        return body;
    }

    void step() {
        for (Body& body : bodies)
            if (!body.isDisposed())
                body.update();
        tree.contacts.clear();
        tree.update();
    }

    /// The pairs of one step, by the names of their packs.
    std::string pairsOfStep() {
        step();
        std::string names;
        for (std::size_t i = 0; i < tree.contacts.size(); i += 2) {
            const auto [first, second] = tree.contacts[i];
            // Each meeting is reported twice in a row, once from either side, so entries i and i +
            // 1 must mirror each other. With an odd number of entries, at() would throw.
            EXPECT_EQ(tree.contacts.at(i + 1), Contact(second, first));
            names += (i ? " " : "") + first->packedIn().name() + second->packedIn().name();
        }
        return names;
    }

    std::string namesIn(const Rectangle& area) {
        std::string names;
        // Team 0 shares a bit with no group, so the cast leaves nobody out on that account.
        for (const Collider* collider : tree.performRayCast(0, area))
            names += collider->packedIn().name();
        return names;
    }

    // A deque leaves its elements in place as it grows. The tree and the tests hold references to
    // the bodies and their colliders, which a growing vector would break.
    std::deque<Body> bodies;
    RecordingTree tree;
};

TEST_F(QuadTreeTest, AColliderBelongsToTheSmallestCellThatHoldsItWhole) {
    // Cells halve from 1000 at level 0 to 31.25 at level 5. A width of 31.26 is therefore already
    // a level 4 case, and a collider across the middle line at 500, or partly outside the area,
    // stays at the root. The first shape crosses 125, so it needs a cell of 250: column 0, row 2
    // of four by four, which is segment 8.
    const struct {
        Rectangle shape;
        int level, segment;
    } cases[] = {
        {{100, 600, 40, 80}, 2, 8}, {{0, 0, 31.25, 31.25}, 5, 0},  {{0, 0, 31.26, 31.25}, 4, 0},
        {{490, 10, 20, 5}, 0, 0},   {{990, 990, 10, 10}, 5, 1023}, {{999, 10, 5, 5}, 0, 0},
        {{10, -0.5, 5, 5}, 0, 0},   {{510, 10, 400, 400}, 1, 1},
    };
    for (const auto& [shape, level, segment] : cases) {
        Collider& collider = add("", shape).collider;
        // The first call places the collider, and the second finds that nothing has moved.
        EXPECT_TRUE(tree.isDimensionUpdated(collider));
        EXPECT_FALSE(tree.isDimensionUpdated(collider));
        EXPECT_EQ(std::pair(collider.level(), collider.segment()), std::pair(level, segment)) << shape.x;
    }
}

TEST_F(QuadTreeTest, PairsComeInOneExactOrderThroughSplitAndCollapse) {
    for (const char* name : {"a", "b", "c"})
        add(name, {100, 100, 10, 10});
    add("d", {900, 900, 10, 10});
    add("e", {0, 0, 1000, 1000});
    EXPECT_EQ(pairsOfStep(), "ed ec eb ea cb ca ba");

    // The sixth body takes the count above THRESHOLD and the root splits. Both e and f fill the
    // whole area, so they stay at the root while the small ones move down, which changes the order
    // of the pairs.
    Body& sixth = add("f", {0, 0, 1000, 1000});
    EXPECT_EQ(pairsOfStep(), "ef ae af be bf ce cf de df ab ac bc");
    EXPECT_EQ(namesIn(EVERYWHERE), "efabcd");

    // Back at five items the children are folded into the root again, and the order is the one
    // that this merge leaves, not the order of adding.
    sixth.dispose();
    step();
    EXPECT_EQ(namesIn(EVERYWHERE), "ecbad");

    bodies[2].dispose();
    step();
    // The last item fills the gap of the one taken out: "ecbad" without c becomes "edba".
    EXPECT_EQ(namesIn(EVERYWHERE), "edba");
}

TEST_F(QuadTreeTest, AResponseCannotChangeThePairsOfItsOwnStep) {
    for (const char* name : {"a", "b", "c"})
        add(name, {100, 100, 10, 10});
    tree.onContact = [this] {
        bodies[0].dispose();
        bodies[1].collider.setFilters(0, 0);
    };
    // Disposing a and clearing the filters of b during the first contact changes nothing until the
    // next step. By then a is gone, and b meets nobody but can still be found by a cast.
    EXPECT_EQ(pairsOfStep(), "cb ca ba");
    EXPECT_EQ(pairsOfStep(), "");
    EXPECT_EQ(namesIn(EVERYWHERE), "cb");
}

TEST_F(QuadTreeTest, AChainAddedAgainBeforeItWasDroppedIsInTheTreeOnce) {
    add("a", {100, 100, 10, 10});
    Body& shot = add("b", {100, 100, 10, 10});
    tree.addItem(shot.collider);
    EXPECT_EQ(pairsOfStep(), "ba");

    shot.dispose();
    shot.revive();
    tree.addItem(shot.collider);
    // A chain that was added again waits for the next update, so the cast finds only a until then.
    EXPECT_EQ(namesIn(EVERYWHERE), "a");
    EXPECT_EQ(pairsOfStep(), "ab");

    shot.dispose();
    EXPECT_EQ(pairsOfStep(), "");
    EXPECT_EQ(tree.rootNode().numNodeItems(), 1);
}

TEST_F(QuadTreeTest, RefusesCollidersOfAnotherKind) {
    Body& body = add("a", {});
    RectColliderBrick plain(body, &body.pivot);
    QuadTreeNode node(nullptr, 0, 0, 5, 5);
    const auto refusal = testing::ThrowsMessage<platform::Error>("Only Due with QuadTreeItem");
    EXPECT_THAT([&] { node.addItem(&plain); }, refusal);
    // Null is refused with the same message as a collider of the wrong kind.
    EXPECT_THAT([&] { node.addItem(nullptr); }, refusal);
    EXPECT_THAT([&] { body.collider.setNext(plain.clone()); }, refusal);
}

/// Forty chains that drift, jump, hide, end and come back. Coordinates are whole multiples of a quarter of a deepest
/// cell, so that edges often lie exactly on each other and on the cells' borders.
struct RandomSceneTest : QuadTreeTest, testing::WithParamInterface<int> {
    // This is 7.8125, which a double holds exactly, so edges meant to touch are equal rather than
    // almost equal.
    static constexpr double UNIT = 31.25 / 4;

    RandomSceneTest() {
        for (int i = 0; i < 40; ++i) {
            Body& body = add("", someShape(), {.group = Bits(random.below(8))});
            Collider* link = &body.collider;
            // Zero to two extra links, each cloned from the one before it and then given a shape
            // of its own.
            for (int extra = random.below(3); extra > 0; --extra, link = link->next()) {
                link->setNext(link->clone());
                link->next()->setShape(someShape());
            }
            jump(body);
            refilter(body);
        }
    }

    double units(int from, int to) { return (from + random.below(to - from + 1)) * UNIT; }

    Rectangle someShape() {
        // One shape in six may be up to 50 units wide or high, about 390, so that some stay in
        // large cells. A width or height of zero can occur as well.
        const int largest = random.below(6) == 0 ? 50 : 6;
        return {units(-3, 3), units(-3, 3), units(0, largest), units(0, largest)};
    }

    /// Half of them crowd into one corner, to make the tree deep.
    void jump(Body& body) {
        // A reach of 132 units is 1031.25, so some bodies land beyond the area of 1000.
        const int reach = random.below(2) == 0 ? 20 : 132;
        body.pivot.setPosition({units(-4, reach), units(-4, reach)});
    }

    void refilter(Body& body) {
        for (Collider* link = &body.collider; link; link = link->next())
            link->setFilters(random.below(3), random.below(3));
    }

    void stir(Body& body) {
        body.pivot.addOffsetX(units(-1, 1));
        body.pivot.addOffsetY(units(-1, 1));
        // Most bodies only drift; each special event has a chance of one in 25. The last case also
        // strikes bodies that are still alive, which adds a chain that is in the tree already.
        switch (random.below(25)) {
        case 0:
            return jump(body);
        case 1:
            return refilter(body);
        case 2:
            return body.dispose();
        case 3:
            body.revive();
            return tree.addItem(body.collider);
        }
    }

    void stirAndStep() {
        for (Body& body : bodies)
            stir(body);
        step();
    }

    std::vector<const Collider*> liveColliders() const {
        std::vector<const Collider*> colliders;
        for (const Body& body : bodies)
            for (const Collider* link = &body.collider; link && !body.isDisposed(); link = link->next())
                colliders.push_back(link);
        return colliders;
    }

    static bool overlap(const Rectangle& a, const Rectangle& b) {
        // The comparison is strict, so rectangles that merely touch, or have no width or height,
        // do not overlap.
        return std::max(a.x, b.x) < std::min(a.right(), b.right()) &&
               std::max(a.y, b.y) < std::min(a.bottom(), b.bottom());
    }

    std::multiset<Contact> contactsByBruteForce() const {
        std::multiset<Contact> contacts;
        const auto colliders = liveColliders();
        for (const Collider* a : colliders)
            for (const Collider* b : colliders)
                if (a != b && !(a->group() & b->group()) && overlap(a->rect(), b->rect()) &&
                    ((a->inFilter() & b->outFilter()) || (a->outFilter() & b->inFilter())))
                    contacts.emplace(a, b);
        return contacts;
    }

    /// A hidden collider counts if it has been seen since its chain was last added.
    std::multiset<const Collider*> rayCastByBruteForce(Bits team, const Rectangle& area) const {
        std::multiset<const Collider*> found;
        for (const Collider* collider : liveColliders())
            if ((collider->isVisible() || collider->level() != Collider::NOT_PLACED) && !(collider->group() & team) &&
                overlap(collider->rect(), area))
                found.insert(collider);
        return found;
    }

    static void expectBalanced(const QuadTreeNode& node) {
        auto count = std::ssize(node.items());
        for (const QuadTreeNode& child : node.children()) {
            expectBalanced(child);
            count += child.numNodeItems();
        }
        EXPECT_EQ(node.numNodeItems(), count);
        // A node without children may exceed THRESHOLD only if its nextLevelLength is 0. One with
        // children must exceed it, so a node that has dropped to five items has to have folded up.
        if (node.children().empty())
            EXPECT_TRUE(count <= THRESHOLD || node.nextLevelLength() == 0);
        else
            EXPECT_TRUE(count > THRESHOLD && node.nextLevelLength() == 0);
    }

    // The test parameter is the seed, so a failing scene can be run again unchanged.
    platform::RandomSource random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomSceneTest, AgreesWithABruteForceSearch) {
    std::size_t contactsSeen = 0;
    // Stops at the first frame that fails, since later frames would mostly repeat the same
    // disagreement.
    for (int frame = 0; frame < 300 && !HasFailure(); ++frame) {
        stirAndStep();
        EXPECT_EQ(std::multiset(tree.contacts.begin(), tree.contacts.end()), contactsByBruteForce());
        contactsSeen += tree.contacts.size();

        const Bits team = random.below(8);
        const Rectangle area{units(-30, 100), units(-30, 100), 500, 500};
        const auto found = tree.performRayCast(team, area);
        EXPECT_EQ(std::multiset<const Collider*>(found.begin(), found.end()), rayCastByBruteForce(team, area));
        expectBalanced(tree.rootNode());
    }
    // Without this, scenes in which nothing ever met would pass while proving nothing.
    EXPECT_GT(contactsSeen, 300u);
}

TEST_P(RandomSceneTest, AllocatesNothingFromItsFirstStepOn) {
    // Counting starts after the fixture is built but before the first step, so the tree must have
    // its room by then. Jumps, disposals, revivals and casts all fall under the count.
    const support::AllocationCounter allocations;
    for (int frame = 0; frame < 3000; ++frame) {
        stirAndStep();
        tree.performRayCast(0, EVERYWHERE);
    }
    EXPECT_EQ(allocations.count(), 0u);
}

// The end of the range is excluded, so the seeds are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSceneTest, testing::Range(1, 6));

} // namespace

} // namespace engine
