#include "game/view/LoadScreen.h"

#include "core/Debug.h"
#include "core/LoadStat.h"
#include "core/StringHelpers.h"
#include "game/api/IMenuFrame.h"
#include "game/rules/SettingsFolders.h"
#include "game/api/IGameViewHost.h"
#include "game/view/RenderSetup.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/file/File.h"
#include "io/file/SteppedClock.h"
#include "io/file/System.h"
#include "menu/api/IMenuManager.h"
#include "rend/api/IRenderer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

const char kCounterFile[] = "/loadcounter.dat";
// One thirtieth of a second.
constexpr float kUpdatePeriod = 0.033333335f;

// The screen the callback draws; null while none is shown.
LoadScreen* gShown = nullptr;
float gNextUpdate = 0.0f;
// Set while the callback pumps messages, which may load files and so call it again.
bool gBusy = false;

// The load screen's frames keep real time: a load runs within one frame, in which a scripted run's game clock stands
// still.
float now() { return static_cast<float>(io::SteppedClock::realTime()); }

// The counter's bytes; 0 when the file is missing or too short.
unsigned int readCounter(const std::string& path) {
    const auto confined = io::GamePath::confine(path);
    io::File file;
    unsigned int bytes = 0;
    if (!confined || !file.open(*confined, io::FM_OPEN_EXISTING, io::FA_READ) || !file.read(bytes))
        return 0;
    return bytes;
}

void writeCounter(const std::string& path, unsigned int bytes) {
    const auto confined = io::GamePath::confine(path);
    if (!confined || !io::fileManager)
        return;
    // The per-user copy of a level's folder does not exist before its first counter.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    if (const auto confinedFolder = io::GamePath::confine(folder))
        io::fileManager->createDirectory(*confinedFolder);
    io::File file;
    if (!file.open(*confined, io::FM_CREATE, io::FA_WRITE) || !file.write(bytes))
        debugError() << "couldn't write '" << path << "'";
}

}  // namespace

void loadScreenCallBack() {
    if (gShown)
        gShown->update();
}

LoadScreen::~LoadScreen() {
    if (gShown == this) {
        gShown = nullptr;
        if (loadStat->mLoadCallback == &loadScreenCallBack)
            loadStat->mLoadCallback = nullptr;
    }
}

void LoadScreen::resetTiming() {
    gNextUpdate = 0.0f;
    gBusy = false;
}

std::string LoadScreen::counterPath() const {
    const std::string level = mSetup.getGameLevelPath();
    const std::string documents = SettingsFolders::getMyDocumentsFolder();
    if (documents.empty() || gameFileExists(level + kCounterFile))
        return level + kCounterFile;
    return documents + "/Tarvos/" + level + kCounterFile;
}

void LoadScreen::enable(bool on) {
    if (on == mShown)
        return;
    if (on) {
        mShown = true;
        gShown = this;
        loadStat->mExpectedBytes = readCounter(counterPath());
        loadStat->mLoadStartTime = now();
        loadStat->mBytesRead = 0;
        loadStat->mLoadCallback = &loadScreenCallBack;
        mSetup.enableTaskSwitching(false);
        return;
    }
    loadStat->unregisterLoadCallback();
    mShown = false;
    if (gShown == this)
        gShown = nullptr;
    const std::string path = counterPath();
    // A counter once written keeps the byte count of the level's first load.
    if (!gameFileExists(path))
        writeCounter(path, loadStat->mBytesRead);
    mSetup.enableTaskSwitching(true);
    loadStat->resetLoadStats();
}

void LoadScreen::update() {
    const float time = now();
    if (time < gNextUpdate || gBusy)
        return;
    gBusy = true;
    const float late = time - gNextUpdate;
    mSetup.handleWinMessages();
    // Text mode draws into the window's device context, which this platform never gives.
    if (!mSetup.getRendering()) {
        gBusy = false;
        return;
    }
    gNextUpdate = time + kUpdatePeriod;
    if (rend::renderer) {
        rend::renderer->clearSurface(3, rend::Color32(0, 0, 0, 0).deviceValue(), 1.0f, 0);
        rend::renderer->beginFrame();
    }
    if (mSetup.getUseMenu()) {
        if (menuFrame()) {
            if (menu::GwLoadMenu* loading = menu::menuManager ? menu::menuManager->getLoadMenu() : nullptr)
                loading->updateLoadBar(loadStat->getLoadPercent(), late);
            menuFrame()->paint(mRender.getMainFont());
        }
    } else if (mRender.isRenderingPaused()) {
        // The frame begun is never ended: the device is being reset.
        gBusy = false;
        return;
    } else {
        drawProgress();
    }
    if (rend::renderer) {
        rend::renderer->endFrame();
        rend::renderer->update();
    }
    gBusy = false;
}

void LoadScreen::drawProgress() {
    fx::IFont* font = mRender.getMainFont();
    const rend::Color32 colour = font ? font->getColor() : rend::Color32();
    if (font)
        font->setColor(rend::Color32(255, 255, 255, 255));
    mRender.drawText(4, 4,
        formatString("Loaded:%.0f percent %dKB(%dKB)", loadStat->getLoadPercent(),
            static_cast<int>(loadStat->mBytesRead >> 10), static_cast<int>(loadStat->mExpectedBytes >> 10)));
    mRender.drawText(4, 20, formatString("CurrentFile:%s", loadStat->mCurrentFile.c_str()));
    mRender.drawText(4, 36, formatString("Time:%d seconds", static_cast<int>(gNextUpdate - loadStat->mLoadStartTime)));
    if (font)
        font->setColor(colour);
}

}  // namespace quor::gw
