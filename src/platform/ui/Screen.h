#pragma once

#include "platform/ui/Control.h"

#include <any>

namespace platform {

class ScreenNavigator;

/// One page of an application. It is as large as the stage unless it is given a size.
class Screen : public Control {
public:
    /// The navigator that shows the screen, or null.
    ScreenNavigator* owner() const;

    /// Takes one of the properties of the screen's navigator item. Throws for a name that the screen does not know.
    virtual void setProperty(const std::string& name, const std::any& value);

    /// The device's dots per inch in stage units, as the theme worked it out.
    int originalDPI() const { return _originalDPI; }
    void setOriginalDPI(int dpi) { _originalDPI = dpi; }

protected:
    Size measure() const override;

private:
    int _originalDPI = 0;
};

} // namespace platform
