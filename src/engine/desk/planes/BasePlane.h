#pragma once

#include "engine/desk/planes/IBasePlane.h"

#include <vector>

namespace engine {

/// Updates its visuals once per step and takes off those whose packs have ended. One plane serves match after match:
/// dispose empties it and init brings it back.
class BasePlane final : public IBasePlane {
public:
    explicit BasePlane(double hScrollRatio = 1, double vScrollRatio = 1);
    ~BasePlane() override;

    bool isDisposed() const override { return _isDisposed; }
    void init() override;
    void update() override;
    void dispose() override;

    IGameScreen* showIn() const override { return _showIn; }
    void setShowIn(IGameScreen* screen) override { _showIn = screen; }
    double hScrollSpeed() const override { return _hScrollSpeed; }
    void setHScrollSpeed(double ratio) override { _hScrollSpeed = ratio; }
    double vScrollSpeed() const override { return _vScrollSpeed; }
    void setVScrollSpeed(double ratio) override { _vScrollSpeed = ratio; }
    bool isShowed() const override { return _isShowed; }
    void setShowed(bool isShowed) override { _isShowed = isShowed; }

    IBaseVisualize* addVisualize(IBaseVisualize& visualize) override;
    IBaseVisualize* removeVisualize(IBaseVisualize& visualize) override;

private:
    void takeOff(std::size_t slot);

    bool _isDisposed = false;
    IGameScreen* _showIn = nullptr;
    double _hScrollSpeed = 1;
    double _vScrollSpeed = 1;
    bool _isShowed = true;
    std::vector<IBaseVisualize*> _visualizeList;
};

} // namespace engine
