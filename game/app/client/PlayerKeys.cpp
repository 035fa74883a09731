// The game application's player keys: one player-input sample per tick and local player acts on the chat,
// the score board and votes, the map, kits, items, the fire keys' menus and the radio, and then goes to the
// game.
#include "game/api/IMenuChat.h"
#include "game/api/IMenuFrame.h"
#include "game/api/IGame.h"
#include "game/api/IRenderSetup.h"
#include "game/app/InputProcessing.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupRenderSettings.h"
#include "game/app/client/InputKeys.h"
#include "io/api/IInputDevice.h"
#include "world/api/ICameraObject.h"
#include "world/api/IPlayer.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;
using io::PlayerInput;

namespace {

// Upper bound of the mouse guard, and so of how long samples are still dropped after the button is
// released.
constexpr int kMaxMouseGuard = 5;
// The keyboard's Enter key.
constexpr int kEnterScanCode = 28;

// Answers false when the device manager, the mouse or its advanced interface is absent, so callers
// need no checks of their own.
bool mouseButtonDown(unsigned int buttons) {
    io::IInputDevice* device = io::inputDeviceManager ? io::inputDeviceManager->getInputDevice(io::IDFMouse) : nullptr;
    auto* mouse =
        device ? static_cast<io::IAdvancedInputDevice*>(device->queryInterface(io::IID_IAdvancedInputDevice)) : nullptr;
    return mouse && mouse->buttonDown(static_cast<io::InputDeviceButtons>(buttons));
}

bool enterKeyDown() {
    io::IInputDevice* device =
        io::inputDeviceManager ? io::inputDeviceManager->getInputDevice(io::IDFKeyboard) : nullptr;
    auto* keyboard =
        device ? static_cast<io::IKeyboardDevice*>(device->queryInterface(io::IID_IKeyboardDevice)) : nullptr;
    return keyboard && keyboard->isKeyDown(kEnterScanCode);
}

void clearInputs(PlayerInput& input, std::initializer_list<int> ids) {
    for (int id : ids)
        input.setInput(id, 0.0f);
}

bool voteRunning() {
    IVoteFeedback* votes = hudManager ? hudManager->getVoteFeedback() : nullptr;
    return votes && votes->isRunning();
}

}  // namespace

void InputProcessing::processPlayerInput(PlayerInput& input, int playerId) {
    // A suppressed sample is not passed to the game at all, not even emptied, and the input time
    // stands still for it.
    if (mSuppressCount > 0) {
        input.clearAllInput();
        --mSuppressCount;
        return;
    }
    if (!mRenderSettings.getConsoleOverlay() && !playerKeys(input))
        return;
    mouseLook(input, playerId);
    if (game)
        game->addPlayerInput(playerId, input);
}

// False means the sample must not reach the game. The order of steps matters: earlier ones clear
// inputs that later ones would otherwise act on, and the stamps are compared before the input time
// moves on.
bool InputProcessing::playerKeys(PlayerInput& input) {
    if (menuChat() && menuChat()->isChatBoxOpen())
        clearAllInputExceptMotion(input);
    if (mouseGuardDrops())
        return false;
    IBriefingMenu* briefing = hudManager ? hudManager->getBriefingMenu() : nullptr;
    // The info menu takes all input, but the steps below still run on the emptied sample, so their
    // held flags keep up to date.
    if (briefing && briefing->isInfoMenuActive()) {
        if (enterKeyDown())
            briefing->deActivateInfoMenu();
        input.clearAllInput();
    }
    scoreBoardAndVoteKeys(input);
    if (menuFrame() && input.testInput(io::PIZoomMap))
        menuFrame()->toggleMapZoomLevel();
    if (menuFrame() && input.testInput(io::PIMap))
        menuFrame()->toggleFullscreenMap();
    kitKeys(input);
    if (input.testInput(io::PIToolTip))
        toolTipKey();
    if (input.testInput(io::PIScreenShot) && mParts.renderSetup())
        mParts.renderSetup()->createBackBufferImage();
    chatKeys(input);
    itemKeys(input);
    fireKeys(input);
    const bool inGameBoard = hudManager && (hudManager->getScoreboardIngame() || hudManager->getMapVoteIngame());
    // Mouse button 2 puts the visible board into mode 2, the score board before the map vote.
    // Clearing the sample afterwards also keeps the alternate fire test below from selecting a
    // camera with the same press.
    if (inGameBoard && mouseButtonDown(2)) {
        if (hudManager->getScoreboardIngame())
            keys::showScoreboard(2);
        else
            keys::showMapVote(2);
        clearAllInputExceptMotion(input);
    }
    if (input.testInput(io::PIAltFire)) {
        mAltFireStamp = mInputTime;
        // Selects once per press: as long as the key stays down the stamp is renewed and the held
        // flag stays set.
        if (menuFrame() && menuFrame()->isSelectingCamera() && !mAltFireHeld)
            menuFrame()->selectCamera();
    }
    mAltFireHeld = mAltFireStamp == mInputTime;
    radioKeys(input);
    // Must follow all the stamp comparisons. If the time did not move, a stamp from this sample
    // would still match on the next one and a released key would count as held.
    mInputTime += mMode.getTickLength();
    return true;
}

bool InputProcessing::mouseGuardDrops() {
    // The guard and its stamp start at 0 with the input time, so the first sample is always dropped.
    if (mMouseGuard > 0 && mouseButtonDown(1))
        mMouseGuardStamp = mInputTime;
    // Counts up while the button is down and down after its release. Held long enough the guard
    // stays at 5; after the release it goes 4, 3, 2, 1, dropping those four samples, and the fifth
    // reaches 0 and passes. At 0 the button no longer raises it.
    mMouseGuard += mMouseGuardStamp == mInputTime ? 1 : -1;
    mMouseGuard = std::clamp(mMouseGuard, 0, kMaxMouseGuard);
    if (mMouseGuard == 0)
        return false;
    mInputTime += mMode.getTickLength();
    return true;
}

void InputProcessing::scoreBoardAndVoteKeys(PlayerInput& input) {
    if (keys::loadingTextShown())
        return;
    const bool board = input.testInput(io::PIShowScoreBoard);
    keys::showScoreboard(board ? 1 : 0);
    const bool vote = input.testInput(io::PIShowMapVote);
    keys::showMapVote(vote ? 1 : 0);
    // Marks alternate fire as already held, so that pressing it with a board shown neither
    // confirms a choice in fireKeys nor selects a camera. The flag is worked out anew later in the
    // same sample.
    if (board || vote)
        mAltFireHeld = true;
    IVoteFeedback* votes = hudManager ? hudManager->getVoteFeedback() : nullptr;
    // voteRunning() has checked the same feedback object, so the pointer is not null here. The
    // sample is cleared so that a key bound to a second input does nothing more.
    if (input.testInput(io::PIVoteYes) && voteRunning()) {
        votes->vote(0);
        clearAllInputExceptMotion(input);
    } else if (input.testInput(io::PIVoteNo) && voteRunning()) {
        votes->vote(1);
        clearAllInputExceptMotion(input);
    }
}

void InputProcessing::kitKeys(PlayerInput& input) {
    ISpawnInterface* spawn = keys::spawnInterface();
    IVehicleElement* vehicle = hudManager ? hudManager->getVehicle() : nullptr;
    for (int id = io::PIMenuSelect1; id <= io::PIMenuSelect6; ++id) {
        if (!input.testInput(id))
            continue;
        // Inputs 1 to 5 choose kits 0 to 4, so the third one calls selectKit(2); the sixth is
        // never a kit. The input is zeroed because the game would otherwise take it as an item
        // selection.
        if (id != io::PIMenuSelect6 && spawn && spawn->allowKitChange() && spawn->isKitSelectionEnabled()) {
            input.setInput(id, 0.0f);
            spawn->selectKit(id - io::PIMenuSelect1);
            spawn->changeKit();
        }
        if (vehicle)
            vehicle->outputVehicleOccupiedStatus();
    }
}

// A tool tip on display is only closed, leaving the option as it is. Otherwise the key flips the
// option, shows the matching text and saves the options.
void InputProcessing::toolTipKey() {
    if (keys::toolTipShown()) {
        keys::toolTips()->disableToolTip();
        showToolTipText("TOOLTIP_ON", "TOOLTIP_TURN_OFF");
        return;
    }
    if (!menuPages)
        return;
    const bool on = !menuPages->getToolTip();
    menuPages->setToolTip(on);
    if (on) {
        showToolTipText("TOOLTIP_ON", "TOOLTIP_TURN_OFF");
    } else {
        showToolTipText("TOOLTIP_OFF", "TOOLTIP_TURN_ON");
        if (keys::toolTips())
            keys::toolTips()->setTextShown();
    }
    menuPages->saveGeneralOptionsFromCode();
}

void InputProcessing::chatKeys(PlayerInput& input) {
    const bool multiplayer = menuFrame() && menuFrame()->isMultiplayerGame();
    if (multiplayer && input.testInput(io::PISayAll)) {
        // The throttle of this moment is kept because clearAllInputExceptMotion puts it back while
        // the box is open, so the player goes on moving as before.
        mStoredThrottle = input.getInput(io::PIThrottle);
        mSayAllStamp = mInputTime;
        menuChat()->enableSayAllChatBox();
    }
    // A stamp that localPlayerKeys set earlier in the tick still equals the input time for the
    // first local player, so its flag survives this line.
    mSayAllFresh = mSayAllStamp == mInputTime;
    if (multiplayer && input.testInput(io::PISayTeam)) {
        mStoredThrottle = input.getInput(io::PIThrottle);
        mSayTeamStamp = mInputTime;
        menuChat()->enableSayTeamChatBox();
    }
    mSayTeamFresh = mSayTeamStamp == mInputTime;
}

// Next and previous go to the camera selection first, then to the kits, and to the weapons last.
// Only a weapon change stamps the item time.
void InputProcessing::itemKeys(PlayerInput& input) {
    ISpawnInterface* spawn = keys::spawnInterface();
    const bool kits = spawn && spawn->isKitSelectionEnabled();
    if (input.testInput(io::PINextItem)) {
        if (menuFrame() && menuFrame()->isSelectingCamera()) {
            menuFrame()->nextCamera();
        } else if (kits) {
            spawn->nextKit();
        } else if (hudWeaponElement) {
            hudWeaponElement->nextItem();
            mItemStamp = mInputTime;
        }
    }
    if (input.testInput(io::PIPrevItem)) {
        if (menuFrame() && menuFrame()->isSelectingCamera()) {
            menuFrame()->previousCamera();
        } else if (kits) {
            spawn->prevKit();
        } else if (hudWeaponElement) {
            hudWeaponElement->previousItem();
            mItemStamp = mInputTime;
        }
    }
}

void InputProcessing::fireKeys(PlayerInput& input) {
    const bool fire = input.testInput(io::PIFire);
    const bool altFire = input.testInput(io::PIAltFire);
    if (!fire && !altFire)
        return;
    // Renewing the stamp keeps a held key counted as held. The sample itself is left unchanged and
    // still goes to the game.
    if (mAltFireHeld && altFire) {
        mAltFireStamp = mInputTime;
        return;
    }
    IHudWeaponElement* weapon = hudWeaponElement;
    // With no item choice pending, fire confirms the kit if kits can be selected. In that case
    // both fire inputs are zeroed, so the confirming press does not also fire in the game.
    if (!weapon || !weapon->isSelectingItem() || weapon->isSelectionConfirmed()) {
        ISpawnInterface* spawn = keys::spawnInterface();
        if (spawn && spawn->isKitSelectionEnabled()) {
            clearInputs(input, {io::PIFire, io::PIAltFire});
            spawn->changeKit();
        } else if (fire && menuFrame()) {
            menuFrame()->setOldDirectionBar();
        }
        return;
    }
    const int item = weapon->getSelectedItem();
    clearInputs(input, {io::PIFire, io::PIAltFire});
    // Item 0 ends the selection without choosing, and values outside 0 to 6 do nothing. Item 3
    // sets PIMenuSelect3; kitKeys has already run for this sample, so it does not mistake that for
    // a kit.
    if (item == 0) {
        weapon->stopSelectingItem();
    } else if (item >= 1 && item <= 6) {
        // The game selects the item through its menu-select input.
        input.setInput(io::PIMenuSelect1 + item - 1, 1.0f);
        mItemStamp = mInputTime;
    }
}

void InputProcessing::radioKeys(PlayerInput& input) {
    IRadioElement* radio = hudManager ? hudManager->getRadio() : nullptr;
    if (radio && radio->isActive()) {
        for (int key = 0; key < 8; ++key) {
            // The eighth radio key also answers to the communication input. Keys are numbered from
            // 0 here, but the radio is given 1 to 8.
            const bool down = input.testInput(io::PIRadio1 + key) || (key == 7 && input.testInput(io::PICommunication));
            if (!down)
                continue;
            mRadioStamps[key] = mInputTime;
            if (!mRadioHeld[key])
                radio->handleRadioInput(key + 1);
            // Only the lowest pressed key counts. The others get no stamp and are treated as
            // released.
            break;
        }
    }
    // Runs without an active radio too, so that held flags lapse and the next press is taken as a
    // new one.
    for (int key = 0; key < 8; ++key)
        mRadioHeld[key] = mRadioStamps[key] == mInputTime;
}

// For a camera that toggles mouse look, only one set of axes gets through: the look axes while the
// key is down, otherwise pitch, roll and yaw. In other cases the sample is left untouched.
void InputProcessing::mouseLook(PlayerInput& input, int playerId) {
    world::IPlayer* player = mMouseLook && game ? game->getPlayer(playerId) : nullptr;
    world::ICameraObject* camera = player ? player->getCamera() : nullptr;
    if (!camera || !camera->getToggleMouseLook())
        return;
    if (input.testInput(io::PIMouseLook))
        clearInputs(input, {io::PIPitch, io::PIRoll, io::PIYaw});
    else
        clearInputs(input, {io::PIMouseLookX, io::PIMouseLookY});
}

// Saves the four look and camera axes around the clearing. The throttle is not the sample's own
// but the one chatKeys last stored.
void InputProcessing::clearAllInputExceptMotion(PlayerInput& input) {
    constexpr int kMotion[] = {io::PIMouseLookX, io::PIMouseLookY, io::PICameraX, io::PICameraY};
    float kept[4];
    for (int i = 0; i < 4; ++i)
        kept[i] = input.getInput(kMotion[i]);
    input.clearAllInput();
    for (int i = 0; i < 4; ++i)
        input.setInput(kMotion[i], kept[i]);
    input.setInput(io::PIThrottle, mStoredThrottle);
}

}  // namespace quor::gw
