#pragma once

#include "platform/display/Container.h"

namespace platform {
class ScreenNavigator;
}

namespace engine {

class IBaseScreen;

/// The root of the display list. The first desk is the current one for as long as it lives, and owns the navigator.
class SBaseDesk : public platform::Sprite {
public:
    SBaseDesk();
    ~SBaseDesk() override;

    /// Null while there is none.
    static SBaseDesk* CURRENT_DESK() { return _CURRENT_DESK; }
    /// Throws while there is no desk.
    static platform::ScreenNavigator& CURRENT_NAVIGATOR();

    /// The screen was made with `std::make_shared`; the navigator keeps it.
    void addScreen(const IBaseScreen& screen);
    void showScreen(const IBaseScreen& screen);

private:
    static inline SBaseDesk* _CURRENT_DESK = nullptr;
    static inline platform::ScreenNavigator* _CURRENT_NAVIGATOR = nullptr;
};

} // namespace engine
