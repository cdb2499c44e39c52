#pragma once

#include "engine/ai/stateMachine/IState.h"
#include "engine/boxset/bricks/rect/IVisible.h"

namespace engine {

/// Shows or hides a picture.
class SetVisibleScript final : public IScript {
public:
    SetVisibleScript(IVisible& targetTexture, bool isVisible) : _targetTexture(targetTexture), _isVisible(isVisible) {}

    void update() override { _targetTexture.setVisible(_isVisible); }

    /// Shows the picture at one frame: the cure for a blink that was cut short in the dark.
    static void showTextureIn(IVisible& targetTexture, IState& state, int frameIndex);

    /// Hides the picture and shows it again, switching every `frequency` frames, and ends with it shown.
    static void flashTextureInFrames(IVisible& targetTexture, int frequency, IState& state, int fromFrameIndex,
                                     int toFrameIndex);

private:
    IVisible& _targetTexture;
    bool _isVisible = true;
};

} // namespace engine
