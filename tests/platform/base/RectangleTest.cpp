/*
 * Pins down that a rectangle holds its left and top edges but not its right and bottom ones: x
 * runs from 10 up to, not including, 40.
 */
#include "platform/base/Rectangle.h"

#include <gtest/gtest.h>

namespace platform {

TEST(Rectangle, RightAndBottomEdgesAreOutside) {
    const Rectangle box{10, 20, 30, 40};
    EXPECT_TRUE(box.contains({10, 20}));
    EXPECT_FALSE(box.contains({40, 20}));
    EXPECT_FALSE(box.contains({10, 60}));
    EXPECT_FALSE(box.intersects({40, 20, 5, 5}));
    EXPECT_EQ(box.intersection({35, 0, 50, 25}), (Rectangle{35, 20, 5, 5}));
}

} // namespace platform
