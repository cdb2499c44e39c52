// Plays through the whole game by finger events, and writes a picture of everything that a player can see.

#include "engine/game/timer/Timer.h"
#include "harness/Devices.h"
#include "harness/GameDriver.h"
#include "platform/base/Error.h"
#include "platform/sdl/Launch.h"
#include "platform/ui/PageIndicator.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/screens/data/GameModes.h"

#include <filesystem>
#include <iostream>

namespace harness {
namespace {

using platform::Point;

/// One edition on one device.
class Tour {
public:
    // Both editions of a device write to the same folder, and the edition at the head of each file
    // name keeps their pictures apart. A folder that exists already is no error.
    Tour(const Device& device, const std::filesystem::path& out, bool isPaid)
        : _game({.isPaid = isPaid, .host = {.device = device.facts, .draws = true}}), _folder(out / device.name),
          _edition(isPaid ? "paid" : "free") {
        std::filesystem::create_directories(_folder);
    }

    // One game runs through all the visits, so their order matters. The first match and the slow
    // motion come before the change of layout, the brawls after it because they need the stick,
    // and the draw last because it does not leave its match.
    void visitPaidEdition() {
        shoot("menu");
        visitTutorials();
        visitAbout();
        visitSettings();
        visitModes();
        visitSetUp("Team Battle 2-2-2", {"Mystic Jungle", "Dimension-T", "Planet KA-52U", "Random"});
        visitFirstMatch();
        visitSlowMotion();
        _game.chooseLayout("Traditional");
        visitBrawl("Lonely Heroes ", "Dimension-T");
        visitBrawl("Team Battle 3-3", "Planet KA-52U");
        visitDraw();
    }

    void visitFreeEdition() {
        _game.tapPicture("UIIcons2_Stop");
        shoot("Battle Mode");
        _game.tapText("Battlefield");
        shoot("Battlefield");
        visitSetUp("Lonely Heroes", {"Mystic Jungle"});
    }

private:
    void visitTutorials() {
        _game.tapPicture("UIIcons_Instruction");
        shoot("Controllor Guide");
        for (const std::string tutorial : {"Instinctive", "Traditional"}) {
            _game.tapText(tutorial);
            // The number of pages is read from the screen, so a longer tutorial needs no change
            // here. Without an indicator, at(0) throws.
            const int pages = findAll<platform::PageIndicator>().at(0)->pageCount();
            // Each page is shot before the swipe to the left that leaves it. No picture follows
            // the last swipe.
            for (int page = 1; page <= pages; ++page) {
                shoot(tutorial + " page " + std::to_string(page));
                _game.drag(at(0.85, 0.5), at(0.15, 0.5));
            }
            _game.tapText("Back");
        }
        _game.goToMenu();
    }

    void visitAbout() {
        _game.tapPicture("UIIcons_Report");
        for (const std::string tab : {"Credits", "EULA", "Troubleshooting"}) {
            _game.tapText(tab);
            shoot("about " + tab);
            // The finger travels up nine tenths of the stage, which pulls the later text into
            // view.
            _game.drag(at(0.9, 0.95), at(0.9, 0.05));
            shoot("about " + tab + " scrolled");
        }
        _game.goToMenu();
    }

    void visitSettings() {
        _game.tapPicture("UIIcons_Setting");
        shoot("settings");
        _game.tapText("Instinctive");
        shoot("settings pop-up");
        _game.tapText("Instinctive");
        _game.goToMenu();
    }

    void visitModes() {
        _game.tapPicture("UIIcons2_Stop");
        shoot("Battle Mode");
        for (const torvane::ModeGroup& group : torvane::MODE_GROUPS) {
            _game.tapText(group.id);
            shoot(group.id);
            // "Wait" has to lead back to the group, where the next kind is tapped, and "Back" to
            // the list of groups for the next round of the outer loop.
            for (const torvane::MatchKind& kind : torvane::MATCH_KINDS)
                if (kind.group == group.id) {
                    _game.tapText(kind.id);
                    shoot("set-up " + std::string(kind.id));
                    _game.tapText("Wait");
                }
            _game.tapText("Back");
        }
    }

    void visitSetUp(std::string_view kind, std::initializer_list<std::string> arenas) {
        _game.openSetUp(kind);
        _game.openHeroPicker(0);
        shoot("hero pop-up");
        // The pop-up is shot a second time with the None picture scrolled into view, to show the
        // part of the list that the first picture may miss.
        _game.scrollTo(findPicture("UICharIcons_None"));
        shoot("hero pop-up scrolled");
        _game.tapPicture("UICharIcons_Faith");
        for (const std::string& arena : arenas) {
            _game.chooseArena(arena);
            shoot("map " + arena);
        }
        _game.tapPicture("UIIcons_Setting");
        shoot("coming soon");
    }

    void visitFirstMatch() {
        // The match is set up and started by hand, not by startMatch as in the other visits, so
        // that the loading screen and the count-down can be shot on the way.
        _game.setUp({"One on One", {"Faith", "Lord"}, "Mystic Jungle"});
        _game.tapText("Fight!");
        _game.host.runFor(3);
        shoot("loading");
        _game.runUntil([this] { return _game.screenName() == "GAME"; }, 5);
        _game.host.runFor(2);
        shoot("count-down");
        _game.awaitFight();
        _game.host.runFor(2);
        useSkill(0.92, 0.4);
        shoot("fight Mystic Jungle instinctive");
        _game.pause();
        shoot("pause");
        _game.tapText("Continue!");
        // The fight has to be awaited after a pause just as after the start.
        _game.awaitFight();
        // Nobody would wait for the tour to learn to fight.
        GameDriver::fighters().at(1)->hp.setValue(0);
        // The results do not appear at the moment the HP is gone, so the game runs on until they
        // are shown.
        _game.runUntil([this] { return _game.areResultsShown(); }, 5);
        shoot("results win");
        _game.leaveMatch();
    }

    void visitSlowMotion() {
        _game.startMatch({"Practice", {"Eternal", "Sin"}, "Mystic Jungle"});
        _game.host.runFor(1.5);
        useSkill(0.58, 5);
        // A picture alone would not reveal that the skill failed. If a frame still has its
        // standard duration after the five seconds, the tour stops instead of filing an ordinary
        // fight as slow motion.
        if (torvane::currentLevel().timer().frameDuration() == engine::Timer::FRAME_DURATION)
            throw platform::Error("Eternal", "The slow motion did not come");
        shoot("fight slow motion");
        _game.leaveMatch();
    }

    void visitBrawl(std::string_view kind, const std::string& arena) {
        _game.startMatch({kind, {"Core", "Grave", "Sin", "Faith", "Lord", "Core"}, arena});
        // The stick is found by its picture, so the place is right on every stage size. The finger
        // then rests 50 units to the right of the centre for 2.5 seconds.
        const Point stick = boundsOnStage(findPicture("UIDirectionBG_BG")).center();
        _game.host.fingerDown(stick);
        _game.host.fingerMove(stick + Point{50, 0});
        _game.host.runFor(2.5);
        _game.host.fingerUp(stick);
        _game.host.runFor(2.5);
        shoot("fight " + arena + " traditional");
        _game.host.runFor(5);
        _game.surrender();
        shoot("results loss " + std::string(kind));
        _game.leaveMatch();
    }

    void visitDraw() {
        // With no hero on either side nobody can win, so the match ends in a draw by itself.
        _game.startMatch({"One on One", {"None", "None"}});
        _game.host.runFor(1.5);
        shoot("results draw");
    }

    void useSkill(double across, double seconds) {
        _game.host.tap(at(across, 0.3));
        _game.host.runFor(seconds);
    }

    // Takes fractions of the stage, so one gesture fits all devices: on a stage of 800 by 480,
    // (0.85, 0.5) is the point (680, 240).
    Point at(double across, double down) const {
        return {across * _game.stageSize().width, down * _game.stageSize().height};
    }

    void shoot(std::string_view subject) {
        // Waiting comes first, so that callers can shoot right after a tap.
        _game.awaitScreen();
        ++_count;
        // The count runs through all visits of one tour, and the padding keeps the files in that
        // order up to 99: "paid-09-" sorts before "paid-10-".
        std::string name = _edition + (_count < 10 ? "-0" : "-") + std::to_string(_count) + '-';
        // Cuts spaces at the end, so "results loss Lonely Heroes " does not end in a hyphen.
        name += subject.substr(0, subject.find_last_not_of(' ') + 1);
        std::ranges::replace(name, ' ', '-');
        _game.host.saveScreenshot(_folder / (name + ".png"));
    }

    GameDriver _game;
    std::filesystem::path _folder;
    std::string _edition;
    int _count = 0;
};

} // namespace
} // namespace harness

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::vector<harness::Device> devices(std::begin(harness::DEVICES), std::end(harness::DEVICES));
    // The size is tested first, so that arguments[2] exists when it is read.
    const bool namesDevice = arguments.size() == 4 && arguments[2] == "--device";
    if (namesDevice)
        std::erase_if(devices, [&](const harness::Device& device) { return device.name != arguments[3]; });
    // An unknown device name has emptied the list by now and ends in the usage text, which names
    // the devices there are.
    if ((arguments.size() != 2 && !namesDevice) || arguments[0] != "--out" || devices.empty()) {
        std::cerr << "usage: torvane_tour --out DIR [--device NAME]\ndevices:";
        for (const harness::Device& device : harness::DEVICES)
            std::cerr << ' ' << device.name;
        std::cerr << '\n';
        return 2;
    }

    return platform::exitStatusOf([&] {
        for (const harness::Device& device : devices) {
            // Each tour is a temporary that dies at the end of its statement, so the paid game is
            // gone before the free one starts.
            harness::Tour(device, arguments[1], true).visitPaidEdition();
            harness::Tour(device, arguments[1], false).visitFreeEdition();
            std::cout << device.name << " done" << std::endl;
        }
    });
}
