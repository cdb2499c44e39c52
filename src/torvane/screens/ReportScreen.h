#pragma once

#include "engine/desk/screens/BaseScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Header.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/scroll/ScrollText.h"

namespace torvane {

/// The about screen: the credits, the licence agreement and help with common problems, from the files in texts/.
class ReportScreen final : public engine::BaseScreen {
public:
    using BaseScreen::BaseScreen;

    const std::shared_ptr<platform::Button> btnPrev = std::make_shared<platform::Button>("Back");
    const std::shared_ptr<platform::Button> btnContact = std::make_shared<platform::Button>("Got Issues?");

private:
    void initialize() override;
    void draw() override;
    void tabBarChangeHandler();
    static void openBrowserHandler();

    const std::shared_ptr<platform::Header> _header = std::make_shared<platform::Header>();
    const std::shared_ptr<platform::TabBar> _tabBar = std::make_shared<platform::TabBar>();
    const std::shared_ptr<platform::ScrollText> _scrollText = std::make_shared<platform::ScrollText>();
};

} // namespace torvane
