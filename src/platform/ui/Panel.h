#pragma once

#include "platform/ui/Header.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

/// A column of controls under a header.
class Panel final : public LayoutGroup {
public:
    Panel() : LayoutGroup({.direction = Direction::Vertical, .align = Align::Stretch}) {
        _header->setStyleName(Header::PANEL_STYLE);
    }

    Header& header() const { return *_header; }

private:
    const std::shared_ptr<Header> _header = addChild(std::make_shared<Header>());
};

} // namespace platform
