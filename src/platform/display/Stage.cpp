/*
 * Keeps the stage's size above 0 and answers hit tests: null outside its rectangle, and the stage
 * itself where no child is hit.
 */
#include "platform/display/Stage.h"

#include "platform/base/Error.h"

namespace platform {

Stage::Stage(double stageWidth, double stageHeight) {
    setStageSize(stageWidth, stageHeight);
    _isOnStage = true;
}

void Stage::setStageSize(double stageWidth, double stageHeight) {
    // Written as a negation so that NaN is refused too.
    if (!(stageWidth > 0 && stageHeight > 0))
        throw Error("stage", "Its size must be above 0");
    _stageWidth = stageWidth;
    _stageHeight = stageHeight;
}

DisplayObject* Stage::hitTest(Point point) {
    if (!Rectangle{0, 0, _stageWidth, _stageHeight}.contains(point))
        return nullptr;
    DisplayObject* hit = Container::hitTest(point);
    return hit ? hit : this;
}

} // namespace platform
