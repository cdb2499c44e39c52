#pragma once

#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"

namespace platform {

/// A screen that one panel fills.
class PanelScreen : public Screen {
public:
    Panel& panel() const { return *_panel; }

protected:
    void draw() override { _panel->fitInto(innerArea()); }

private:
    const std::shared_ptr<Panel> _panel = addChild(std::make_shared<Panel>());
};

} // namespace platform
