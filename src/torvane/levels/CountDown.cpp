/*
 * Drops the numbers three, two and one through the stage, each as a pair of chained tweens.
 */
#include "torvane/levels/CountDown.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/Tween.h"
#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/ui/InterfaceImage.h"

namespace torvane {

void CountDown::start() {
    // Each number takes a second to reach the middle and another to fall out. Three starts at 1
    // and lands at 2, just as Two starts; One lands at 4 and is gone at 5.
    showCountMessage("CountDown_Three", 1, 1);
    showCountMessage("CountDown_Two", 1, 2);
    showCountMessage("CountDown_One", 1, 3);
}

void CountDown::showCountMessage(std::string_view picture, double second, double delay) {
    platform::DisplayEngine& display = platform::DisplayEngine::current();
    const double stageHeight = display.stage().stageHeight();
    const auto number = interfaceImage(picture);
    number->setPosition({(display.stage().stageWidth() - number->width()) / 2, -number->height()});
    // The last number is still falling over the controls when the fight begins.
    number->setTouchable(false);
    // The callback below keeps this reference, which stays valid as the vector grows because the
    // object is held by a unique_ptr.
    auto& visual = *_numbers.emplace_back(std::make_unique<engine::QuickVisualize>(number));
    Torvane::InterfacePlane->addVisualize(visual);

    const auto show = std::make_shared<platform::Tween>(second, platform::easeOut, delay);
    show->moveTo(number, {number->x(), (stageHeight - number->height()) / 2}).onComplete([] { play(ECHO); });
    const auto hide = std::make_shared<platform::Tween>(second);
    hide->moveTo(number, {number->x(), stageHeight}).fadeTo(number, 0).onComplete([&visual] { visual.dispose(); });
    // Chained, so the fall begins when the number has reached the middle.
    show->setNext(hide);
    _animations.push_back(display.scheduler().play(show));
}

} // namespace torvane
