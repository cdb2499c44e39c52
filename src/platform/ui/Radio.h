#pragma once

#include "platform/ui/Button.h"

namespace platform {

/// One of several choices. A tap selects it and clears the other radios of its parent.
class Radio final : public Button {
public:
    using Button::Button;

    void trigger() override {
        if (parent())
            for (const auto& sibling : parent()->children())
                if (auto* radio = dynamic_cast<Radio*>(sibling.get()))
                    radio->setSelected(radio == this);
        Button::trigger();
    }
};

} // namespace platform
