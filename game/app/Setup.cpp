// The application object: construction, the life of a program (start), the command line's options and the
// start-up requests.
#include "game/app/Setup.h"

#include "core/Debug.h"
#include "core/Tal2Settings.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupLoop.h"
#include "game/api/ISetupMapList.h"
#include "game/api/ISetupServerSettings.h"
#include "game/api/IShell.h"
#include "game/app/ProcessIdFile.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupServerSettings.h"
#include "game/rules/EventLogger.h"
#include "game/rules/GameWords.h"
#include "io/api/Console.h"
#include "io/console/Server.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"

#include <cstdlib>
#include <ctime>

namespace quor::gw {

using namespace quor::tal2;

namespace {

const char kQuitEventName[] = "tarvos_server_quit_event";

unsigned int timeSeed() { return static_cast<unsigned int>(std::time(nullptr)); }

}  // namespace

// The options' working values, recorded as requests once every option has been applied.
struct StartRequests {
    std::string joinAddress;
    bool internet = false;
    bool host = false;
    bool skirmish = false;
    int interfaceToOpen = -1;
    bool campaign = false;
    std::string campaignProfile;
    int campaignId = -1;
    bool newCampaign = false;
};

Setup::Setup(const SetupParts& parts, const SetupHooks& hooks)
    : mParts(parts), mHooks(hooks), mModules(programIsServer()), mConsoleRun(io::remoteConsole, "ConsoleRun"),
      mConsoleMessage(io::remoteConsole, "ConsoleMessage"), mConsoleInfo(io::remoteConsole, "ConsoleInfo") {
    initProgramState();
    mOwnServerSettings = std::make_unique<SetupServerSettings>(*this);
    if (!mParts.serverSettings)
        mParts.serverSettings = mOwnServerSettings.get();
    mOwnLoop = std::make_unique<SetupLoop>(*this);
    if (!mParts.loop)
        mParts.loop = mOwnLoop.get();
    mOwnContent = std::make_unique<SetupContent>(*this);
    if (!mParts.content)
        mParts.content = mOwnContent.get();
    mOwnMapList = std::make_unique<SetupMapList>(*this);
    if (!mParts.mapList)
        mParts.mapList = mOwnMapList.get();
    if (!mParts.renderSetup) {
        mOwnRenderSetup = makeRenderSetup();
        mParts.renderSetup = mOwnRenderSetup.get();
    }
    setup = this;
    soundSetup = this;
    io::archiveIdList = this;
    std::srand(mHooks.seed ? mHooks.seed() : timeSeed());
    mQuitEvent = CreateEventA(nullptr, FALSE, FALSE, kQuitEventName);
    if (!mQuitEvent)
        debugError() << "Couldn't create quit event with name '" << kQuitEventName << "'";
}

Setup::~Setup() {
    mOwnRenderSetup.reset();
    closeQuitEvent();
    mRemoteConsole.reset();
    if (setup == this)
        setup = nullptr;
    if (soundSetup == this)
        soundSetup = nullptr;
    if (io::archiveIdList == this)
        io::archiveIdList = nullptr;
}

bool Setup::start(const std::string& commandLine) {
    storePidToFile(false);
    mCommandLine = commandLine;
    const bool ran = run();
    removePidFile();
    return ran;
}

bool Setup::run() {
    if (applyCommandLine() == OptionsOutcome::Done)
        return true;
    afterOptions();
    if (!initEngine()) {
        reportStop("start-up failed");
        closeEngine(true);
        return false;
    }
    if (!initWorld()) {
        reportStop("start-up failed");
        closeWorld();
        endServices();
        closeEngine(true);
        return false;
    }
    beforeMainLoop();
    while (mParts.loop && mParts.loop->mainLoop())
        afterFrame();
    reportStop(mQuitReason.empty() ? std::string("quit requested") : mQuitReason);
    if (worldLoaded())
        mParts.content->unloadWorld();
    closeWorld();
    endServices();
    closeEngine(true);
    return true;
}

Setup::OptionsOutcome Setup::applyCommandLine() {
    // A relaunch into a server's mod brings the join password beside the command line; a typed +password
    // still counts (it comes later).
    if (std::string inherited = PSL::TakeJoinPassword(); !inherited.empty())
        mJoinPassword = std::move(inherited);
    if (mCommandLine.empty())
        return OptionsOutcome::Start;
    std::vector<ParsedOption> options;
    if (!makeCommandLineParser().parseString(mCommandLine, options))
        return OptionsOutcome::Start;
    mReconnectSlots = 0;
    StartRequests requests;
    for (const ParsedOption& option : options) {
        if (applyOption(option, requests) == OptionsOutcome::Done)
            return OptionsOutcome::Done;
    }
    if (!requests.joinAddress.empty())
        joinServer(requests.joinAddress, requests.internet);
    if (requests.host)
        hostServer(true);
    if (requests.skirmish)
        continueSkirmish(true);
    if (requests.interfaceToOpen != -1)
        goToInterface(requests.interfaceToOpen);
    if (requests.campaign)
        continueCampaign(true, requests.campaignProfile, requests.campaignId, requests.newCampaign);
    return OptionsOutcome::Start;
}

Setup::OptionsOutcome Setup::applyOption(const ParsedOption& option, StartRequests& requests) {
    const auto& [id, value] = option;
    switch (id) {
    case OptRestart:
        mRestart = mRestart || isOn(value);
        break;
    case OptDedicated:
        mDedicated = mDedicated || isOn(value);
        break;
    case OptMakeArchive:
        makeArchive(value);
        return OptionsOutcome::Done;
    case OptRestoreFolder:
        if (auto folder = io::GamePath::confine(value))
            restoreFolder(*folder);
        return OptionsOutcome::Done;
    case OptJoinServer:
        requests.joinAddress = value;
        break;
    case OptIsInternet:
        requests.internet = requests.internet || isOn(value);
        break;
    case OptPlayerName:
        mPlayerNameOverride = value;
        break;
    case OptPassword:
        mJoinPassword = value;
        break;
    case OptCheckForAvailablePatch:
    case OptCheckForPatch:
        if (isOn(value)) {
            if (id == OptCheckForPatch)
                mOwnContent->checkForPatch();
            else
                mOwnContent->checkForAvailablePatch();
            exitProcess(0);
            return OptionsOutcome::Done;
        }
        break;
    case OptHostServer:
        requests.host = requests.host || isOn(value);
        break;
    case OptContinueSkirmish:
        requests.skirmish = requests.skirmish || isOn(value);
        break;
    case OptGoToInterface:
        requests.interfaceToOpen = commandLineInt(value);
        break;
    case OptContinueCampaign:
        requests.campaign = requests.campaign || isOn(value);
        break;
    case OptCampaignProfile:
        requests.campaignProfile = value;
        break;
    case OptCampaignId:
        requests.campaignId = commandLineInt(value);
        break;
    case OptNewCampaign:
        requests.newCampaign = requests.newCampaign || isOn(value);
        break;
    case OptConfig:
        if (confined("Settings/" + value))
            mServerSettingsFile = value;
        break;
    case OptGame:
        if (confined("mods/" + value + "/"))
            setRunningMod(value);
        break;
    case OptReconnectPassword:
        mReconnectPassword = value;
        break;
    case OptReconnectSlots:
        mReconnectSlots = commandLineInt(value);
        break;
    case OptTraceTerrainShadows:
        traceShadows(value, 0);
        return OptionsOutcome::Done;
    case OptMergeTerrainShadows:
        traceShadows(value, 2);
        return OptionsOutcome::Done;
    case OptTraceObjectShadows:
        traceShadows(value, 1);
        return OptionsOutcome::Done;
    case OptWorkingFolder:
        Tal2Settings::m_workingFolder = value;
        break;
    case OptGetContentCrc:
        mGetContentCrc = mGetContentCrc || isOn(value);
        break;
    case OptGamePlayMode:
        mGamePlayMode = stringToGPM(value);
        mCommandLineGamePlayMode = mGamePlayMode;
        break;
    case OptLevel:
        if (confined(value))
            mCommandLineLevel = value;
        break;
    case OptGenerateMapListForCrcContent:
        mGenerateMapListForCrcContent = mGenerateMapListForCrcContent || isOn(value);
        break;
    case OptStatusMonitor:
    case OptOverlayPath:
        applyProgramOption(id, value);
        break;
    default:
        break;  // NoDll, priorityDaemon: accepted, no effect
    }
    return OptionsOutcome::Start;
}

bool Setup::confined(const std::string& path) { return io::GamePath::confine(path).has_value(); }

void Setup::setRunningMod(const std::string& modId) {
    mModId = modId;
    mCurrentModPath = "mods/" + modId + "/";
}

void Setup::setServerGamePlayMode(GamePlayMode mode) {
    if (mGetContentCrc)
        mode = mCommandLineGamePlayMode;
    mGamePlayMode = mode;
    mServerSettings.gamePlayMode = mode;
}

void Setup::resetRestartState() {
    mContinueSkirmish = false;
    mContinueCampaign = false;
    mJoinRequest = false;
    mHostRequest = false;
    mInterfaceToOpen = -1;
}

void Setup::joinServer(const std::string& address, bool internet) {
    mJoinAddress = address;
    mJoinRequest = true;
    mJoinInternet = internet;
}

void Setup::continueCampaign(bool request, const std::string& profile, int campaignId, bool newCampaign) {
    mContinueCampaign = request;
    mCampaignProfile = profile;
    mCampaignId = campaignId;
    mNewCampaign = newCampaign;
}

bool Setup::closeWorld() {
    if (mEventLogger) {
        mEventLogger->endLog();
        mEventLogger.reset();
    }
    mStatusMonitor.reset();
    return true;
}

bool Setup::worldLoaded() { return mParts.content && mParts.content->getWorldLoaded(); }

bool Setup::hasFocus() const {
    void* window = windowHandle();
    return shell && window && shell->getFocus() == window;
}

bool Setup::getConsoleOverlay() const { return mRenderSettings.getConsoleOverlay(); }

void Setup::setConsoleOverlay(bool shown) { mRenderSettings.setConsoleOverlay(shown); }

void Setup::handleWinMessages() {
    if (mParts.loop)
        mParts.loop->handleWinMessages();
}

void Setup::toggleGamePause(bool showMessage) {
    if (mParts.content)
        mParts.content->toggleGamePause(showMessage);
}

int Setup::displayErrorWindow(const std::string& text) {
    const bool shown = mStatusMonitor != nullptr;
    mStatusMonitor.reset();
    const int button = shell ? shell->messageBox(text, std::string(), 0) : 0;
    // Without this the screen would be gone for good after the first error.
    if (shown && mStatusMonitorOn && shell)
        mStatusMonitor = shell->createStatusMonitor();
    return button;
}

void Setup::exitProcess(int code) {
    if (shell)
        shell->exitProcess(code);
    else
        std::exit(code);
}

// The parts' answers, and the program's defaults where a part is missing.

quor::tal2::Pos3 Setup::getBeforeSpawnCameraPosition(int team) {
    return mProperties.getBeforeSpawnCameraPosition(team);
}

void Setup::setDedicatedServer(bool dedicated) {
    mDedicated = dedicated;
    mRendering = false;
}

void Setup::setUseMenu(bool use) {
    if (mRendering)
        mUseMenu = use;
}

void Setup::setEngineSpeed(float speed) { mOwnLoop->frames().setEngineSpeed(speed); }

float Setup::getEngineSpeed() { return mOwnLoop->frames().getEngineSpeed(); }

int Setup::getArchiveId(int index) {
    if (index < 0 || index >= getArchiveIdCount())
        return -1;
    return static_cast<int>(mAcceptedArchiveIds[static_cast<std::size_t>(index)]);
}

void Setup::loadArchives(const std::string& mapId) {
    if (mParts.content)
        mParts.content->loadArchives(mapId);
}

std::string Setup::getMapId() { return mParts.content ? mParts.content->getMapId() : std::string(); }

float Setup::getMipMapBias() { return mParts.renderSetup ? mParts.renderSetup->getMipMapBias() : 0.0f; }

unsigned int Setup::getMipFilter() {
    // Linear filtering (D3DTEXF_LINEAR) without video settings.
    return mParts.renderSetup ? mParts.renderSetup->getMipFilter() : 2u;
}

void Setup::loadAdminSettings() {
    if (mParts.serverSettings)
        mParts.serverSettings->loadAdminSettings();
}

void Setup::setAdminEnableRemoteAdminPassword(const std::string& password) {
    if (mParts.serverSettings)
        mParts.serverSettings->setAdminEnableRemoteAdminPassword(password);
}

void Setup::setAdminEnableRemoteAdmin(bool on) {
    if (mParts.serverSettings)
        mParts.serverSettings->setAdminEnableRemoteAdmin(on);
}

const std::vector<MapListEntry>& Setup::getMapList() { return mParts.mapList->getMapList(); }

std::string Setup::getCurrentLevel() { return mParts.mapList->getCurrentLevel(); }

MapListEntry Setup::nextLevelInMaplist(bool wrap) { return mParts.mapList->nextLevelInMaplist(wrap); }

std::vector<unsigned int> Setup::getCurrentContentCrc32() { return mParts.mapList->getCurrentContentCrc32(); }

void Setup::writeToContentCrc32File(unsigned int checksum) { mParts.mapList->writeToContentCrc32File(checksum); }

std::string Setup::getValidSaveSettingsDir(const std::string& path) {
    return mParts.content->getValidSaveSettingsDir(path);
}

std::string Setup::getValidLoadSettingsDir(const std::string& path) {
    return mParts.content->getValidLoadSettingsDir(path);
}

void Setup::updateBloodStatus() { mOwnContent->updateBloodStatus(); }

int Setup::getServerContentCheck() {
    return mParts.serverSettings ? mParts.serverSettings->getServerContentCheck() : 0;
}

IEventLogger* Setup::getEventLogger() { return mEventLogger.get(); }

void Setup::requestQuit(const std::string& reason) {
    if (!mQuit)
        mQuitReason = reason;
    mQuit = true;
}

void exitCallback() {
    if (setup)
        setup->requestQuit("the console's quit command");
}

}  // namespace quor::gw
