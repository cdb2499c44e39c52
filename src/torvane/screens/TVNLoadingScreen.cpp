/*
 * Shows a random tip in a half-transparent panel above the progress bar. Each showing draws a tip
 * from the list that suits the stored controller type, and draw places the panel and the bar on
 * one grid.
 */
#include "torvane/screens/TVNLoadingScreen.h"

#include "engine/utils/grid/GridUtil.h"
#include "torvane/packs/data/Chance.h"
#include "torvane/setting/Setting.h"

namespace torvane {

TVNLoadingScreen::TVNLoadingScreen(std::string name) : LoadingScreen(std::move(name)) {
    // Two tips of its own and the six general ones make eight to pick from.
    _instinctiveTips.insert(_instinctiveTips.end(), _tips.begin(), _tips.end());
}

void TVNLoadingScreen::initialize() {
    LoadingScreen::initialize();
    addChild(_scrollText)->setBackground(platform::Skin::fill(platform::BLACK, 0.5));
    _scrollText->setScrollBarMode(platform::ScrollBarMode::Fixed);
}

void TVNLoadingScreen::addedToStageHandler() {
    LoadingScreen::addedToStageHandler();
    _scrollText->setText("Tips:\n\n" +
                         anyOf(Setting::controlType() == Setting::TRADITIONAL ? _tips : _instinctiveTips));
}

void TVNLoadingScreen::draw() {
    engine::GridUtil grid(width(), height());
    grid.setNumColumn(4);
    grid.setNumRow(8);
    // Starts at column 1 of 4 and spans two. The text takes rows 1 to 5 and the bar row 6, counted
    // from zero, which leaves rows 0 and 7 free.
    const auto fillMiddleColumns = [&grid](platform::Control& control, int row, int rows) {
        grid.snapToGridlineBorder(control, 1, row, true, true, true, 2, true, rows);
    };
    fillMiddleColumns(*_scrollText, 1, 5);
    fillMiddleColumns(*progressBar, 6, 1);
}

} // namespace torvane
