/*
 * Starts the application and takes it down again, and runs its advertising. The constructor sets
 * the edition, applies the settings, builds the world and then turns to the ad service. Once there
 * is a world, afterBuildWorld fills the class-wide theme and atlas and hands the first screen to
 * the desk. The destructor clears these values again, as they would otherwise outlast the object.
 */
#include "torvane/Torvane.h"

#include "engine/desk/SBaseDesk.h"
#include "platform/base/Console.h"
#include "platform/display/Quad.h"
#include "platform/runtime/IAdService.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/popup/PopUpManager.h"
#include "platform/ui/skin/TiledImage.h"
#include "torvane/assets/sound/soundEffect/TVNSSoundManager.h"
#include "torvane/assets/source/MobileTheme.h"
#include "torvane/levels/NormalGameLevel.h"
#include "torvane/packs/BaseCharacterPack.h"
#include "torvane/screens/MenuScreen.h"
#include "torvane/screens/TVNLoadingSetting.h"
#include "torvane/setting/BuildSettings.h"
#include "torvane/setting/Setting.h"

namespace torvane {

using platform::runtime;

namespace {

/// Pixels of the interface's pictures per stage unit.
constexpr double INTERFACE_SCALE = 1.5;

std::shared_ptr<platform::DisplayObject> makeModalOverlay() {
    const auto overlay = std::make_shared<platform::Quad>(100, 100, 0x1A1A1A);
    overlay->setAlpha(0.5);
    return overlay;
}

/// One tile spans the stage, so that the wall's torches and banners flank the screens on every device.
void tileBackground(platform::Stage& stage) {
    const platform::Texture& wall = Torvane::UI_TEXTURES->getTexture("BGTile_Texture");
    // The factor is stage width over picture width: a stage of 960 and a wall of 480 give 2.
    const auto tiles = std::make_shared<platform::TiledImage>(wall, stage.stageWidth() / wall.width());
    tiles->setSize(stage.stageWidth(), stage.stageHeight());
    // Index 0 puts the wall beneath the stage's other children.
    stage.addChildAt(tiles, 0);
}

void traceAd(const std::string& line) {
    platform::trace("[AdService] " + line);
}

} // namespace

Torvane::Torvane(bool isPAID) : SBaseWorld(platform::Texture::fromAsset("pictures/splash.png")) {
    // Set before anything else in the body, because launchAdService decides by it.
    isPAID_VERSION = isPAID;
    _setting = std::make_unique<Setting>(runtime());
    _setting->apply();
    buildWorld<engine::SBaseDesk>();
    launchAdService();
}

Torvane::~Torvane() {
    // The match ends first, while the theme and the textures still exist.
    if (NormalGameLevel::CURRENT_LEVEL)
        currentLevel().dispose();
    BaseCharacterPack::restartScanTurns();
    THEME.reset();
    UI_TEXTURES.reset();
    // Back to the value that the header starts with.
    isPAID_VERSION = true;
}

void Torvane::afterBuildWorld() {
    platform::PopUpManager::setOverlayFactory(makeModalOverlay);
    SBaseWorld::afterBuildWorld();
    // addScreen works through this pointer, so it must be set before addScreens runs.
    cDesk = engine::SBaseDesk::CURRENT_DESK();
    THEME = std::make_shared<MobileTheme>(cDesk, INTERFACE_SCALE);
    // Must come before tileBackground, which takes the wall's picture from this atlas.
    UI_TEXTURES = platform::TextureAtlas::fromFiles(UIPNG, UIXML, INTERFACE_SCALE);
    // The sound bank decodes its effects when it is first asked for: better behind the splash than in a count-down.
    TVNSSoundManager::singleTone();
    tileBackground(CURRENT_WORLD()->stage());
    cDesk->showScreen(addScreens());
}

void Torvane::launchAdService() {
    if (isPAID_VERSION)
        return;
    platform::IAdService& service = runtime().host().adService();
    if (!service.isSupported()) {
        traceAd("The extension works on iOS and Android only.");
        return;
    }
    service.create(AD_TOKEN, AD_SECRET);
    service.reportGameOpened();
    // Connected before the preloading below, so that a failure there is traced too.
    _adFailures = service.contentFailed.connect(onContentFailed);
    for (const char* placement : {MAIN_MENU, PAUSE_MENU, LEVEL_COMPLETE})
        service.preloadContent(placement);
}

void Torvane::showAdContent(const std::string& placementID) {
    if (isPAID_VERSION)
        return;
    // Traced before the support check, so the line also appears on platforms where nothing is
    // shown.
    traceAd("Showing content: " + placementID);
    if (platform::IAdService& service = runtime().host().adService(); service.isSupported())
        service.showContent(placementID);
}

void Torvane::onContentFailed(const platform::AdFailure& failure) {
    traceAd("Content failed: " + failure.placementId + ": " + failure.errorMessage);
}

} // namespace torvane
