/*
 * Builds one of two on-screen layouts for a fighter and the controllers that turn touches, tilt
 * and keys into entries in the fighter's key recorder. The constructor reads the stage size, lays
 * out the pictures and touch areas on grids below the top band, and adds the keyboard in either
 * layout. Pictures are shown before the touch areas that go with them. The pictures belong to this
 * object, while the controllers are made as children of the fighter and are remembered here so
 * that disconnect can reach them.
 */
#include "torvane/controller/GameControls.h"

#include "engine/boxset/visualize/QuickVisualize.h"
#include "platform/display/DisplayEngine.h"
#include "torvane/controller/TVNAccelerometer.h"
#include "torvane/controller/TVNCtrlEnable.h"
#include "torvane/controller/TVNKeyboardController.h"
#include "torvane/controller/TVNLeapController.h"
#include "torvane/controller/TVNTouchDirectionController.h"
#include "torvane/controller/TVNTouchKeyDownController.h"
#include "torvane/setting/Setting.h"
#include "torvane/ui/InterfaceImage.h"

namespace torvane {

using engine::GridUtil;

namespace {

/// The height kept free at the top for the player's bars.
constexpr double BAND = 60;
/// From an arrow or a button's picture to the edge of its cell.
constexpr double INSET = 60;

constexpr int SKILL_ROW = 0;
constexpr int RUN_ROW = 1;
constexpr int ATTACK_ROW = 2;
constexpr int SKILL_COLUMNS = 6;

/// The skill row has the three buttons twice, the right half a mirror image of the left.
constexpr std::size_t buttonInColumn(int column) {
    // Columns 0 to 5 give buttons 0, 1, 2, 2, 1, 0.
    return column < SKILL_COLUMNS / 2 ? column : SKILL_COLUMNS - 1 - column;
}

} // namespace

template <typename Controller, typename... Arguments>
void GameControls::addController(Arguments&&... arguments) {
    // The list holds bare pointers to children that the fighter made, so it must not be used once
    // they are gone.
    _controllers.push_back(&_fighter.makeChild<Controller>(std::forward<Arguments>(arguments)...));
}

GameControls::GameControls(BaseCharacterPack& fighter)
    : _fighter(fighter), _stageWidth(platform::DisplayEngine::current().stage().stageWidth()),
      _stageHeight(platform::DisplayEngine::current().stage().stageHeight()) {
    addGameControls();
    addController<TVNKeyboardController>(*fighter.kRecorder);
}

void GameControls::addGameControls() {
    if (Setting::controlType() == Setting::TRADITIONAL)
        addTraditionalGameControls();
    else
        addInstinctiveGameControls();
}

// Ends the listening and nothing more: the pictures stay in place and the controllers stay in the
// list.
void GameControls::disconnect() {
    for (engine::IController* controller : _controllers)
        controller->disconnect();
}

// Each half of the screen acts towards its own side, and tilt jumps.
void GameControls::addInstinctiveGameControls() {
    addInstinctivePictures();

    constexpr double FAINT = 0.2;
    // Puts two controllers on one area. The first presses the turn key and leaves it down, and the
    // second presses and releases the key itself, so a touch also turns the fighter towards that
    // half.
    const auto addAimedButton = [this](const Picture& area, bool isOnLeft, engine::Key key) {
        addController<TVNTouchKeyDownController>(area, *_fighter.kRecorder,
                                                 isOnLeft ? KEYCODE_TURN_LEFT : KEYCODE_TURN_RIGHT);
        addButton(area, key);
    };
    for (int column = 0; column < SKILL_COLUMNS; ++column)
        addAimedButton(addTouchArea(grid(SKILL_COLUMNS), column, SKILL_ROW, FAINT), column < SKILL_COLUMNS / 2,
                       SKILL_KEYS[buttonInColumn(column)]);
    // Columns 0 and 2 of three are used, which leaves the middle third of these rows without a
    // touch area.
    for (const bool isOnLeft : {true, false}) {
        const int column = isOnLeft ? 0 : 2;
        addButton(addTouchArea(grid(3), column, RUN_ROW, FAINT), isOnLeft ? KEY_LEFT : KEY_RIGHT);
        addAimedButton(addTouchArea(grid(3), column, ATTACK_ROW, FAINT), isOnLeft, KEY_ATTACK);
    }
    addController<TVNAccelerometer>(_fighter);
}

void GameControls::addInstinctivePictures() {
    const Picture runLeft = show("UIIcons_LeftRun_Up");
    const Picture runRight = show("UIIcons_RightRun_Up");
    const Picture attackLeft = show("UIIcons_LeftAttack_Up");
    const Picture attackRight = show("UIIcons_RightAttack_Up");

    std::array<Picture, SKILL_COLUMNS> icons;
    for (int column = 0; column < SKILL_COLUMNS; ++column) {
        icons[column] = showSkillIcon(buttonInColumn(column));
        grid(SKILL_COLUMNS).snapToGridlineCenter(*icons[column], column, SKILL_ROW);
    }
    // Pairs each button with its mirror image, so both dim together: button 0 has the icons in
    // columns 0 and 5, button 1 those in 1 and 4, button 2 those in 2 and 3.
    for (std::size_t button = 0; button < SKILL_KEYS.size(); ++button)
        addDimmer(button, icons[button], icons[SKILL_COLUMNS - 1 - button]);

    // Measures from the first skill icon, so it must run after the loop has snapped the icons. On
    // a stage 660 high the rows are (660 - 60) / 3 = 200 apart, which puts the attack row 400
    // below the icon's top.
    const auto topOfRow = [&](int row) { return icons[0]->y() + row * (_stageHeight - BAND) / 3; };
    const double rightX = _stageWidth - INSET - runRight->width();
    runLeft->setPosition({INSET, topOfRow(RUN_ROW)});
    runRight->setPosition({rightX, topOfRow(RUN_ROW)});
    attackLeft->setPosition({INSET, topOfRow(ATTACK_ROW)});
    attackRight->setPosition({rightX, topOfRow(ATTACK_ROW)});
}

// A stick under the left thumb, and buttons under the right.
void GameControls::addTraditionalGameControls() {
    for (int column = SKILL_COLUMNS / 2; column < SKILL_COLUMNS; ++column) {
        const Picture icon = showSkillIcon(buttonInColumn(column));
        grid(SKILL_COLUMNS).snapToGridlineCenter(*icon, column, SKILL_ROW);
        // This layout shows one icon per button, so the same picture fills both places.
        addDimmer(buttonInColumn(column), icon, icon);
    }

    constexpr int ATTACK_COLUMN = 1;
    constexpr int LEAP_COLUMN = 2;
    const auto showButton = [this](std::string_view name, int column) {
        const Picture picture = show(name);
        grid(3).snapToGridlineCenter(*picture, column, ATTACK_ROW);
        // Overrides the horizontal part of the snap and keeps the vertical one, so the picture
        // sits INSET from its cell's right edge. On a stage 900 wide, a picture 100 wide in column
        // 1 gets 2 * 900 / 3 - 60 - 100 = 440.
        picture->setX((column + 1) * _stageWidth / 3 - INSET - picture->width());
    };
    showButton("UIIcons_RightAttack_Up", ATTACK_COLUMN);
    showButton("UIIcons_RightRun_Up", LEAP_COLUMN);

    for (int column = SKILL_COLUMNS / 2; column < SKILL_COLUMNS; ++column)
        addButton(addTouchArea(grid(SKILL_COLUMNS), column, SKILL_ROW), SKILL_KEYS[buttonInColumn(column)]);
    addController<TVNLeapController>(addTouchArea(grid(3), LEAP_COLUMN, ATTACK_ROW), _fighter, LEAP_LEFT, LEAP_RIGHT);
    addButton(addTouchArea(grid(3), ATTACK_COLUMN, ATTACK_ROW), KEY_ATTACK);
    addStick();
}

void GameControls::addStick() {
    const Picture ring = show("UIDirectionBG_BG");
    const Picture knob = show("UIDirectionAnchor_Anchor");
    for (const Picture& part : {ring, knob}) {
        // Enlarged before the snap, so that the centring works on the final size.
        part->setScale(2);
        grid(2, 1).snapToGridlineCenter(*part, 0, 0);
    }
    ring->setX(30);
    const engine::DirectionKeys keys{.left = KEY_LEFT, .right = KEY_RIGHT, .up = KEY_JUMP};
    addController<TVNTouchDirectionController>(knob, ring, *_fighter.kRecorder, keys);
}

GridUtil GameControls::grid(unsigned columns, unsigned rows) const {
    GridUtil cells(_stageWidth, _stageHeight, 0, 0, BAND);
    cells.setNumColumn(columns);
    cells.setNumRow(rows);
    return cells;
}

GameControls::Picture GameControls::show(std::string_view picture) {
    Picture image = interfaceImage(picture);
    // The wrapper is held by a unique_ptr, so the reference given to the plane stays valid when
    // the vector grows.
    Torvane::InterfacePlane->addVisualize(*_pictures.emplace_back(std::make_unique<engine::QuickVisualize>(image)));
    return image;
}

GameControls::Picture GameControls::showSkillIcon(std::size_t button) {
    // Buttons count from 0 and picture names from 1, so button 0 asks for a name ending in Combo1.
    return show("UIIcons_" + _fighter.name() + "Combo" + std::to_string(button + 1));
}

GameControls::Picture GameControls::addTouchArea(const GridUtil& cells, int column, int row, double alpha) {
    Picture area = show("UIIcons_Empty");
    area->setAlpha(alpha);
    cells.snapToGridlineBorder(*area, column, row, true, true, true, 1, true, 1);
    return area;
}

void GameControls::addButton(const Picture& area, engine::Key key) {
    addController<engine::TouchController>(area, *_fighter.kRecorder, key);
}

void GameControls::addDimmer(std::size_t button, const Picture& icon1, const Picture& icon2) {
    // The index must follow the order of SKILL_KEYS, or an icon would dim for another skill. The
    // condition keeps a pointer to the combo and asks it anew at each call.
    const engine::State* combo = _fighter.buttonCombos()[button];
    _fighter.makeChild<TVNCtrlEnable>(icon1, icon2, [combo] { return combo->isReady(); });
}

} // namespace torvane
