// The game application's content steps: the options and the player's name before the menus load, the
// menus' start with its music, the patch check, and the debug
// operations on the local players' soldiers.
#include "game/api/IMenuFrame.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGame.h"
#include "game/api/IMenuPages.h"
#include "game/api/IRenderSetup.h"
#include "game/app/LocalPlayers.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupNametags.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupStartRequests.h"
#include "io/api/Console.h"
#include "platform/mac/TarvosShell.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierKit.h"
#include "world/api/ISoldierView.h"
#include "world/object/ObjectSearch.h"

#include <cstring>

namespace quor::gw {

using namespace quor::tal2;

namespace {

template <class Operation>
void forEachLocalSoldier(const LocalPlayers& players, Operation operation) {
    if (!game)
        return;
    for (int id : players.get()) {
        world::IPlayer* player = game->getPlayer(id);
        if (world::IObject* soldier = player ? world::soldierOf(player->getVehicle()) : nullptr)
            operation(soldier);
    }
}

}  // namespace

int profileMachineClass(const SetupPartsInUse& parts) {
    IRenderSetup* render = parts.renderSetup();
    return render ? render->getMachineClass() : 1;
}

void SetupContent::runProfileScript() { runSettingsScript("Settings/Profile.con"); }

void SetupContent::loadOptions() {
    IMenuFrame* menu = menuFrame();
    if (menu) {
        menu->setMenuMusicFilename(mWorld.getMusicFilename(WorldLoading::MenuMusic));
        menu->setLoadMusicFilename(mWorld.getMusicFilename(WorldLoading::LoadMusic));
        menu->setWinMusicFilename(mWorld.getMusicFilename(WorldLoading::WinMusic));
        menu->setLoseMusicFilename(mWorld.getMusicFilename(WorldLoading::LoseMusic));
        menu->setCampaignLoseMusicFilename(mWorld.getMusicFilename(WorldLoading::CampaignLoseMusic));
        menu->setDebriefingMusicFilename(mWorld.getMusicFilename(WorldLoading::DebriefingMusic));
    }
    if (menuPages) {
        menuPages->loadGeneralOptions();
        if (menu)
            menu->initIngameChat();
        menuPages->loadSoundOptions();
        menuPages->applySoundOptions();
        menuPages->loadVideoOptions();
        menuPages->reApplyAllVideoOptions();
        menuPages->loadAllControls();
        menuPages->saveCommonControls();
        menuPages->saveAirControls();
    } else if (io::mainConsole) {
        // Without the options pages the sound page's load is the index's run alone: the profile's sound settings
        // give the sound engine its voices. The controls index does the same for the control maps.
        for (const char* index : {"Settings/Sound.con", "Settings/Controls.con"})
            io::mainConsole->run(mFolders.getValidLoadSettingsDir(index), "", "", "", "", "", "", "", "",
                io::Console::ignoredString_);
        // The profile's own sound lines are the sound page's commands, which need the page: the voices and the
        // samples' folder are those the page gives a new profile of the lowest class.
        std::string ignored;
        io::mainConsole->executeLine("Sound.maxVoices 16\nSound.addRunTimeDirectory RTD 11kHz\n", ignored, false,
            false, false, false, true);
    }
    // The controls loader has honoured it.
    TARVOS::gUnbindControlKey = false;

    const std::string commandLine = mCommandLine.getText();
    const char* line = commandLine.c_str();
    if (menuPages && (TARVOS::FindCommandLineArg(line, "+GRHost") || TARVOS::FindCommandLineArg(line, "+GRJoin"))) {
        const char kNameOption[] = "+GRPlayerName ";
        if (const char* name = TARVOS::FindCommandLineArg(line, kNameOption)) {
            menuPages->setPlayerName(name + std::strlen(kNameOption));
            menuPages->saveGeneralOptionsFromCode();
        }
    }
    // This run's name, not saved.
    if (menuPages && !mCommandLine.getPlayerNameOverride().empty())
        menuPages->setPlayerName(mCommandLine.getPlayerNameOverride());
    if (menu)
        menu->update();
    if (ThreadedInput* input = mInput.getThreadedInput())
        input->setGameControlMap("defaultGameControlMap");
}

bool SetupContent::initMenu() {
    InputProcessing& input = mInput;
    IMenuFrame* menu = menuFrame();
    // Without a root menu there is no menu to show.
    if (!mMode.getUseMenu() || !menu) {
        if (menu)
            menu->initSound();
        input.setMenuActive(false);
        return true;
    }
    input.setMenuActive(true);
    const bool restarting = mCommandLine.getRestart();
    // Bit 0 asks for the main menu, which a relaunch skips.
    menu->load(restarting ? 6 : 7);
    menu->initSound();
    menu->initMusic();
    if (restarting && mRequests.getInterfaceToOpen() == -1) {
        if (frontEnd)
            frontEnd->setMusicAllowed(true);
        menu->playMusic(2);
    } else {
        menu->playMusic(1);
    }
    return true;
}

void SetupContent::checkForPatch() {
    if (menuFrame() && menuPages)
        menuPages->failedToJoin();
}

void SetupContent::debugShowFullSoldier(bool show) {
    forEachLocalSoldier(mPlayers, [show](world::IObject* soldier) {
        if (world::ISoldierView* view = world::getSoldierView(soldier))
            view->setFirstPerson(!show);
    });
}

void SetupContent::debugAddWeaponToSoldier(const std::string& weaponTemplate) {
    forEachLocalSoldier(mPlayers, [&weaponTemplate](world::IObject* soldier) {
        if (world::ISoldierKit* kit = world::getSoldierKit(soldier))
            kit->debugAddWeapon(weaponTemplate);
    });
}

void SetupContent::debugShowAllVehicleNameTags(bool show) {
    if (INametags* nametags = mNametags.get())
        nametags->setShowAllVehicleNameTags(show);
}

}  // namespace quor::gw
