/*
 * Steps a level that has no heroes twice and checks that it reports a draw on each step.
 */
#include "torvane/MatchFixture.h"

#include <gtest/gtest.h>

namespace torvane {

TEST(Result, AMatchWithoutHeroesIsADraw) {
    Match match;
    int draws = 0;
    const auto listener = match.screen->addEventListener(NormalGameLevel::DRAW_GAME, [&] { ++draws; });
    match.level().init();
    match.step(2);
    EXPECT_EQ(draws, 2);
}

} // namespace torvane
