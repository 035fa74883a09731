/*
 * Holds the key bindings shown on the controls page and keeps the menu's variables in step with
 * them. Each slot has a primary and an alternate column, and setKey is the way a binding enters
 * the active one. Saving, loading and restoring defaults empty the game's control maps and then
 * hand the work to the four group pages, which reach the columns through the pointer they are
 * given. init has to run before the menu registration, which needs the system.
 */
#include "game/menu/options/Controls.h"

#include "core/StringHelpers.h"
#include "game/api/IHudManager.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/options/SettingsFiles.h"
#include "io/api/IControlMap.h"
#include "game/menu/options/KeyTexts.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

namespace quor::gw::menu {

// The group pages get this pointer before the columns, the reader and the writer are constructed,
// so their constructors may keep it but must not use those members.
Controls::Controls(const PageParts& parts)
    : mParts(parts), mCommonControls(std::make_unique<CommonControls>(this)),
      mAirControls(std::make_unique<AirControls>(this)),
      mInfantryControls(std::make_unique<InfantryControls>(this)),
      mLandSeaControls(std::make_unique<LandSeaControls>(this)) {}

Controls::~Controls() = default;

void Controls::init(vyne::System* system) {
    mSystem = system;
    mCommonControls->init(system);
    mAirControls->init(system);
    mInfantryControls->init(system);
    mLandSeaControls->init(system);
}

bool Controls::registerMenuData() {
    // Without a system the group pages are not registered either, unlike in registerMenuFunctions,
    // where they still are.
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    // Published by address, so the menu and this page share the same variables.
    publish.data<vyne::BoolRefData>("Options/Controls", "WaitForKey", &mWaitForKey);
    publish.data<vyne::IntRefData>("Options/Controls/Key", "ActiveKey", &mActiveKey);
    publish.data<vyne::BoolRefData>("Options/Controls", "Alternate", &mAlternate);
    publish.data<vyne::IntRefData>("Options/Controls", "Tab", &mTab);
    mConflictTextData =
        publish.data<vyne::WstringData>("Options/Controls/Conflict", "ConflictText", mConflictText.c_str());
    // Menu names count from 1: slot 6 becomes Key7 in Options/Controls/Infantry/Primary. Slots 16
    // and 17 appear under Infantry only, and the four slots without a group get a folder of just
    // Primary or Alternate.
    for (int slot = 0; slot < kControlSlots; ++slot) {
        const std::string folder = groupFolder(getControl(slot));
        const std::string number = std::to_string(slot + 1);
        Column& primary = mColumns[slot];
        Column& alternate = mAltColumns[slot];
        primary.data = publish.data<vyne::WstringData>((folder + "Primary").c_str(), ("Key" + number).c_str(),
            primary.text.c_str());
        alternate.data = publish.data<vyne::WstringData>((folder + "Alternate").c_str(), ("AltKey" + number).c_str(),
            alternate.text.c_str());
        primary.conflict = alternate.conflict = false;
        publish.data<vyne::BoolRefData>((folder + "PrimaryConflict").c_str(), ("Conflict" + number).c_str(),
            &primary.conflict);
        publish.data<vyne::BoolRefData>((folder + "AlternateConflict").c_str(), ("AltConflict" + number).c_str(),
            &alternate.conflict);
    }
    mCommonControls->registerMenuData();
    mAirControls->registerMenuData();
    mInfantryControls->registerMenuData();
    mLandSeaControls->registerMenuData();
    return true;
}

bool Controls::registerMenuFunctions() {
    if (mSystem) {
        MenuPublisher publish(*mSystem);
        publish.function("Options/Controls", "PrimaryMouseButton", this, &Controls::primaryMouseButton);
        publish.function("Options/Controls", "SaveAllControls", this, &Controls::saveAllControls);
        publish.function("Options/Controls", "LoadAllControls", this, &Controls::loadAllControlsFunction);
        publish.function("Options/Controls", "DefaultAllControls", this, &Controls::defaultAllControls);
    }
    mCommonControls->registerMenuFunctions();
    mAirControls->registerMenuFunctions();
    mInfantryControls->registerMenuFunctions();
    mLandSeaControls->registerMenuFunctions();
    return true;
}

// Checked here instead of through index, which would return whatever an outside slot had stored in
// the spare column.
std::wstring Controls::getKeyStringFromIndex(int slot) {
    return slot >= 0 && slot < kControlSlots ? mColumns[slot].text : std::wstring();
}

void Controls::show(Column& column, const std::wstring& text) {
    column.text = mSystem ? set(*mSystem, column.data, text) : text;
}

// The invert and conflict flags keep their values.
void Controls::clear(Column& column) {
    show(column, std::wstring());
    column.key.clear();
}

// Works on mActiveKey and mAlternate, which the caller sets beforehand. An outside call ends the
// wait; an internal one only stores.
void Controls::setKey(const std::wstring& text, const std::string& keyText, bool internal) {
    if (!internal)
        endWait();
    const int slot = mActiveKey;
    const int partner = getNextAxisIndex(slot);
    // An axis bound to both halves of a pair: a new binding on one half frees the other.
    const std::size_t axis = active(slot).key.find("_IDAxis_");
    // The partner is emptied by a nested internal call, which skips this block and so cannot
    // bounce back. mActiveKey is moved for that call and restored, because the target slot is the
    // original one.
    if (!internal && axis != std::string::npos && axis > 0 && partner != 0) {
        mActiveKey = partner;
        setKey(std::wstring(), std::string(), true);
        mActiveKey = slot;
    }
    Column& primary = mColumns[index(slot)];
    Column& alternate = mAltColumns[index(slot)];
    // An alternate binding goes to the primary column while that is empty.
    Column& target = mAlternate && !primary.text.empty() ? alternate : primary;
    show(target, text);
    target.key = keyText;
    // The same input in both columns stays in the primary only: binding Space as the alternate of
    // Space leaves the alternate empty. When both texts are empty this also drops a leftover key.
    if (alternate.text == primary.text)
        clear(alternate);
    if (!internal)
        mWaitForKey = false;
}

// Touches this one column: an axis partner stays bound, and an alternate does not move up into an
// emptied primary.
void Controls::unSetKey(int slot, bool alternate) { clear((alternate ? mAltColumns : mColumns)[index(slot)]); }

bool Controls::primaryMouseButton() {
    bind("IDButton_0", 0, "Mouse_IDButton_0");
    mWaitForKey = false;
    checkKeyCollision();
    return true;
}

void Controls::bind(const std::string& keyWord, int selector, const std::string& keyText) {
    setKey(getKeyString(keyWord, selector), keyText, false);
}

// Goes by the owning group, so slots 16 and 17 are cleared with group 2 and not with group 3.
void Controls::clearControls(int group) {
    for (int slot = 0; slot < kControlSlots; ++slot) {
        if (getControl(slot) == group) {
            clear(mColumns[slot]);
            clear(mAltColumns[slot]);
        }
    }
}

// Also reaches slots 12, 32, 33 and 41, which belong to none of the groups 1 to 4.
void Controls::clearAllControls() {
    for (int slot = 0; slot < kControlSlots; ++slot) {
        clear(mColumns[slot]);
        clear(mAltColumns[slot]);
    }
}

bool Controls::hasAlternate(int slot) const { return !column(slot, true).text.empty(); }

// The argument is reversed because column asks for the alternate.
std::string Controls::getKey(int slot, bool primary) const { return keyWordOf(column(slot, !primary).key); }

std::string Controls::getInputDevice(int slot, bool primary) const { return inputDeviceOf(column(slot, !primary).key); }

std::string Controls::getMapping(int slot, bool primary) const { return mappingOf(column(slot, !primary).key); }

// Returns true whatever the outcome; the menu learns the result from confirm. The collision check
// runs first so that the decision rests on the current bindings.
bool Controls::saveAllControls() {
    checkKeyCollision();
    const bool conflict = conflictExists();
    bool saved = false;
    if (!conflict) {
        // Reached only without a conflict, so a refused save leaves the control maps as they were.
        // The first group that fails stops the chain, but groups saved before it stay saved.
        resetAllControlMaps();
        saved = mCommonControls->saveCommonControls() && saveInfantryControls() && saveLandSeaControls() &&
                mAirControls->saveAirControls();
    }
    mFiles.confirm(mSystem, conflict ? 5 : saved ? 1 : 2);
    // The radio shows the keys of its eight calls.
    if (IRadioElement* radio = mParts.hud ? mParts.hud->getRadio() : nullptr)
        radio->keysChanged();
    return true;
}

// The groups' results are ignored, so one failed load does not stop the next.
void Controls::loadAllControls() {
    resetAllControlMaps();
    loadCommonControls();
    loadInfantryControls();
    loadLandSeaControls();
    loadAirControls();
}

// Unlike loadAllControls this empties every slot itself before the groups put their defaults in.
bool Controls::defaultAllControls() {
    resetAllControlMaps();
    clearAllControls();
    defaultCommonControls();
    defaultInfantryControls();
    defaultLandSeaControls();
    defaultAirControls();
    return true;
}

void Controls::resetAllControlMaps() {
    // Without a manager the callers carry on with the columns alone.
    if (!tal2::io::controlMapManager)
        return;
    for (const char* name : {"defaultPlayerInputControlMap", "AirPlayerInputControlMap", "defaultGameControlMap",
             "LandSeaPlayerInputControlMap"}) {
        if (tal2::io::IControlMap* map = tal2::io::controlMapManager->getControlMap(name))
            map->reset();
    }
}

void Controls::applyMouseSensitivty() {
    mCommonControls->applyMouseSensitivity();
    mAirControls->applyMouseSensitivity();
    mInfantryControls->applyMouseSensitivity();
    mLandSeaControls->applyMouseSensitivity();
}

std::string Controls::profile() const {
    MenuManager* menus = mParts.manager;
    return menus && menus->getProfilePage() ? menus->getProfile() : mOwnProfile;
}

// Uses the same test as profile, so a name set here is the one read back. mOwnProfile is not
// updated while a profile page exists.
void Controls::switchProfile(const std::string& name) {
    MenuManager* menus = mParts.manager;
    if (menus && menus->getProfilePage())
        menus->setProfile(name);
    else
        mOwnProfile = name;
}

}  // namespace quor::gw::menu
