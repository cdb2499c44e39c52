/*
 * Checks that theme functions join into one function that styles a button, and that unusable parts
 * are refused with an alert and an empty function.
 */
#include "engine/desk/theme/BaseTheme.h"

#include "platform/base/Console.h"
#include "platform/display/Quad.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(BaseTheme, CombinesItsFunctionsInOrder) {
    const auto button = std::make_shared<platform::Button>();
    // Both set the same padding, so the later one wins. Its arguments run top, left, right,
    // bottom.
    BaseTheme::combineFunctions(
        {BaseTheme::setButtonPaddingFunc(9, 9, 9, 9), BaseTheme::setButtonPaddingFunc(1, 2, 3, 4)})(*button);
    EXPECT_EQ(button->padding(), (platform::Padding{.top = 1, .right = 3, .bottom = 4, .left = 2}));
}

TEST(BaseTheme, RefusesWhatIsNoImageOrNoFunction) {
    std::vector<std::string> lines;
    const platform::ConsoleRedirect console([&lines](std::string_view line) { lines.emplace_back(line); });
    const platform::Image image;
    const platform::Quad quad(1, 1);

    EXPECT_TRUE(BaseTheme::setButtonImageFunc(&image, &image, &image));
    // A quad is no image, so the inner call gives an empty function, which combineFunctions
    // refuses in turn: hence two alerts.
    EXPECT_FALSE(BaseTheme::combineFunctions({BaseTheme::setButtonImageFunc(&image, &quad, &image)}));
    EXPECT_THAT(lines,
                testing::ElementsAre("[Alert] Invalid theme buttons images.", "[Alert] Invalid theme skin funcs."));
}

} // namespace
} // namespace engine
