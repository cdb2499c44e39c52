#pragma once

#include "engine/desk/screens/BaseScreen.h"
#include "platform/display/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Header.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/scroll/PagedList.h"

namespace engine {

/// The base of a tutorial: pages to swipe through, each a caption above a picture. A subclass adds its pages and gives
/// the back button its icon, and then calls the base's `initialize`.
class InstructionScreen : public BaseScreen {
public:
    using BaseScreen::BaseScreen;

    const std::shared_ptr<platform::Button> btnPrev = std::make_shared<platform::Button>("Back");

protected:
    void addPage(std::string_view label, const platform::Texture& img);
    void initialize() override;
    void draw() override;
    void removedFromStageHandler() override;

private:
    const std::shared_ptr<platform::Header> _header = std::make_shared<platform::Header>();
    const std::shared_ptr<platform::PagedList> _listInstructions = std::make_shared<platform::PagedList>();
    const std::shared_ptr<platform::PageIndicator> _pagesInstructions = std::make_shared<platform::PageIndicator>();
    std::vector<std::shared_ptr<platform::Image>> _pictures;
};

} // namespace engine
