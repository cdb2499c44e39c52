/*
 * Shows one of three text files under a row of tabs, with a header button that opens the issues
 * page in the browser. A tab change leads to tabBarChangeHandler, which uses the selected index to
 * find the file in TABS.
 */
#include "torvane/screens/ReportScreen.h"

#include "platform/runtime/Assets.h"
#include "platform/runtime/Runtime.h"
#include "torvane/setting/BuildSettings.h"
#include "torvane/ui/HeaderButtons.h"

namespace torvane {

namespace {

// A row's position is also its tab's index, because initialize adds the tabs in this order. A
// further document needs only a row here.
constexpr struct {
    std::string_view label;
    std::string_view file;
} TABS[] = {
    {"Credits", "texts/credits.txt"},
    {"EULA", "texts/eula.txt"},
    {"Troubleshooting", "texts/troubleshooting.txt"},
};

constexpr double TAB_HEIGHT = 40;

} // namespace

void ReportScreen::initialize() {
    setBackIcon(*btnPrev);
    btnContact->setStyleName(platform::Button::DANGER_STYLE);
    btnContact->onTriggered(openBrowserHandler);
    _header->setTitle("About T.V.N.");
    _header->setLeftItem(btnPrev);
    _header->setRightItem(btnContact);
    addChild(_header);

    for (const auto& tab : TABS)
        _tabBar->addTab(tab.label);
    addChild(_tabBar)->addEventListener(platform::Event::CHANGE, [this] { tabBarChangeHandler(); }).detach();

    addChild(_scrollText)->setBackground(platform::Skin::fill(platform::BLACK));
    _scrollText->setScrollBarMode(platform::ScrollBarMode::Fixed);
    // The tabs were added before the listener, so the first text is loaded by a direct call.
    tabBarChangeHandler();
}

void ReportScreen::draw() {
    layOutHeader(*_header, width(), {btnPrev.get(), btnContact.get()});
    _tabBar->setBounds({0, _header->height(), width(), TAB_HEIGHT});
    // Each part is placed from the one above it: under a header 50 high, the text starts at 50 +
    // 40 = 90 and takes the rest.
    const double top = _tabBar->bounds().bottom();
    _scrollText->setBounds({0, top, width(), height() - top});
}

void ReportScreen::tabBarChangeHandler() {
    _scrollText->setHtml(platform::asset(TABS[_tabBar->selectedIndex()].file));
}

void ReportScreen::openBrowserHandler() {
    platform::runtime().openWebPage(ISSUES_PAGE);
}

} // namespace torvane
