#pragma once

#include "engine/desk/screens/BaseScreen.h"
#include "platform/ui/ProgressBar.h"

namespace engine {

class LoadingSetting;

/// A progress bar to look at while a loading procedure runs: once at each showing, as soon as the screen can be seen.
class LoadingScreen : public BaseScreen {
public:
    using BaseScreen::BaseScreen;

    const std::shared_ptr<platform::ProgressBar> progressBar = std::make_shared<platform::ProgressBar>();

    LoadingSetting* loadingSetting() const { return _loadingSetting; }
    void setLoadingSetting(LoadingSetting* setting) { _loadingSetting = setting; }
    /// Knows "loadingSetting", a `LoadingSetting*`.
    void setProperty(const std::string& name, const std::any& value) override;

protected:
    void initialize() override;
    void draw() override;
    void addedToStageHandler() override;
    void removedFromStageHandler() override;

private:
    LoadingSetting* _loadingSetting = nullptr;
    platform::Handle _transition;
};

} // namespace engine
