#pragma once
// The controls page: for each of the 83 key slots of the controls table a primary and an alternate column
// (key text, display text and its menu data, axis direction flag, conflict flag). While the menu waits for
// an input ("WaitForKey", with the slot in "ActiveKey" and the column in "Alternate"), one capture call a frame
// polls the keyboard, the mouse and the first game controller and binds what is held; bindings whose display
// texts collide on the shown tab ("Tab") are flagged. It owns the four control groups' pages, saves, loads and
// resets the four control sets at once, and sets the mouse for the group the player is in.
#include "game/api/IControlSettings.h"
#include "game/api/IOptionsPages.h"
#include "game/menu/options/ControlGroups.h"
#include "game/menu/options/ControlScriptReader.h"
#include "game/menu/options/ControlScriptWriter.h"
#include "game/menu/options/ControlSlots.h"
#include "game/menu/options/ControlsInput.h"
#include "game/menu/options/ControlsWait.h"
#include "game/menu/options/MouseSettings.h"
#include "game/menu/options/SettingsFiles.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace quor::vyne {
class WstringData;
}
namespace quor::tal2::io {
class IAdvancedInputDevice;
class IKeyboardDevice;
}  // namespace quor::tal2::io

namespace quor::gw::menu {

class Controls final : public IControlsPage, public IControlSettings {
public:
    using ControlsType = menu::ControlsType;

    struct Column {
        std::string key;
        std::wstring text;
        vyne::WstringData* data = nullptr;
        bool invert = false;
        bool conflict = false;
    };

    // The controls' index, which runs the profile's four scripts.
    static constexpr const char* kIndex = "Settings/Controls.con";

    explicit Controls(const PageParts& parts = {});
    ~Controls() override;
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    void init(vyne::System* system) override;
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    void update() override {}

    void initMouseScale() override { mMouse.initMouseScale(); }
    // A wait the menu has ended is forgotten here (its column shows its binding again).
    bool isWaitingForKey() override;
    // Polls the devices once and binds what is held to the active column; true when something was taken
    // (Escape and the illegal keys too). The first poll of a wait shows the wait text on the active column and
    // takes the keys and mouse buttons held then as the start's: they bind nothing until released.
    bool handleControlsInput() override;
    std::wstring getToolTipKey() override { return getKeyStringFromIndex(65); }
    std::wstring getToggleCameraKey() override { return getKeyStringFromIndex(66); }
    // The slot's primary display text; empty for a slot outside 0 to 82.
    std::wstring getKeyStringFromIndex(int slot) override;

    // Puts the binding into the active column; an internal call keeps the wait and the axis partner.
    void setKey(const std::wstring& text, const std::string& keyText, bool internal);
    void unSetKey(int slot, bool alternate);
    // The menu function "PrimaryMouseButton": the left button to the active column.
    bool primaryMouseButton();
    void clearControls(int group);
    void clearAllControls();
    void checkKeyCollision();
    bool conflictExists() const;

    // The control sets, also the menu functions "SaveAllControls", "LoadAllControls" and "DefaultAllControls"
    // (true). A save with keys bound twice writes nothing; the menu is told through "ShowConfirmText" (5 a
    // conflict, 1 saved, 2 not) unless a profile panel shows.
    bool saveAllControls();
    void loadAllControls() override;
    bool defaultAllControls();
    // The four groups' control maps emptied; a missing one is skipped.
    void resetAllControlMaps();

    // The mouse.
    void setMouse(bool invertY, float sensitivity) override { mMouse.setMouse(invertY, sensitivity); }
    void forceSetMouse(bool invertY, float sensitivity) override { mMouse.forceSetMouse(invertY, sensitivity); }
    void setMenuMouse() override { setMouse(false, getCommonMouseSensitivity()); }
    void applyMouseSensitivty();
    const MouseSettings& mouse() const { return mMouse; }

    // The groups' pages.
    void saveCommonControls() override { mCommonControls->saveCommonControls(); }
    void saveAirControls() override { mAirControls->saveAirControls(); }
    bool saveInfantryControls() { return mInfantryControls->saveInfantryControls(); }
    bool saveLandSeaControls() { return mLandSeaControls->saveLandSeaControls(); }
    bool loadCommonControls() { return mCommonControls->loadCommonControls(); }
    bool loadInfantryControls() { return mInfantryControls->loadInfantryControls(); }
    bool loadLandSeaControls() { return mLandSeaControls->loadLandSeaControls(); }
    bool loadAirControls() { return mAirControls->loadAirControls(); }
    bool defaultCommonControls() { return mCommonControls->defaultCommonControls(); }
    bool defaultInfantryControls() { return mInfantryControls->defaultInfantryControls(); }
    bool defaultLandSeaControls() { return mLandSeaControls->defaultLandSeaControls(); }
    bool defaultAirControls() { return mAirControls->defaultAirControls(); }
    void saveSharedCommonControls(std::string& out) { ControlGroupPage::saveSharedCommonControls(*this, out); }
    float getCommonMouseSensitivity() override { return mCommonControls->getMouseSensitivity(); }
    float getInfMouseSensitivity() override { return mInfantryControls->getMouseSensitivity(); }
    bool getInfMouseInvert() override { return mInfantryControls->getMouseInvert(); }
    float getLandSeaMouseSensitivity() override { return mLandSeaControls->getMouseSensitivity(); }
    bool getLandSeaMouseInvert() override { return mLandSeaControls->getMouseInvert(); }
    float getAirMouseSensitivity() override { return mAirControls->getMouseSensitivity(); }
    bool getAirMouseInvert() override { return mAirControls->getMouseInvert(); }
    IControlSettings* getControlSettings() override { return this; }
    void setCommonMouseSensitivity(float value) override { mCommonControls->setCommonMouseSensitivity(value); }
    void setInfMouseSensitivity(float value) override { mInfantryControls->setInfMouseSensitivity(value); }
    void setInfMouseInvert(bool on) override { mInfantryControls->setInfMouseInvert(on); }
    void setLandSeaMouseSensitivity(float value) override { mLandSeaControls->setLandSeaMouseSensitivity(value); }
    void setLandSeaMouseInvert(bool on) override { mLandSeaControls->setLandSeaMouseInvert(on); }
    void setLandSeaKeyboardSensitivity(float value) override {
        mLandSeaControls->setLandSeaKeyboardSensitivity(value);
    }
    void setAirMouseSensitivity(float value) override { mAirControls->setAirMouseSensitivity(value); }
    void setAirKeyboardSensitivity(float value) override { mAirControls->setAirKeyboardSensitivity(value); }
    void setAirMouseInvert(bool on) override { mAirControls->setAirMouseInvert(on); }

    // The control scripts' lines of a group, and one line read back (true when it bound an entry).
    void saveControls(std::string& out, std::span<const ControlsInput> group) { mWriter.saveControls(out, group); }
    bool loadControls(std::string_view line, std::span<const ControlsInput> group, bool gameInput, ControlsType type,
        bool defaultPass) {
        return mReader.loadControls(line, group, gameInput, type, defaultPass);
    }
    const ControlScriptWriter& writer() const { return mWriter; }
    const ControlScriptReader& reader() const { return mReader; }
    // The profile whose scripts the groups read and write: the profile page's; without it the page's own,
    // "Custom".
    std::string profile() const;
    // What the page was given, and the profile's control scripts' index.
    const PageParts& parts() const { return mParts; }
    const SettingsFiles& files() const { return mFiles; }
    void switchProfile(const std::string& name);

    // The script reader stores keys through these.
    void setActiveKey(int slot) { mActiveKey = slot; }
    void setAlternate(bool alternate) { mAlternate = alternate; }
    void setInvert(int slot, bool alternate, bool invert) { (alternate ? mAltColumns : mColumns)[index(slot)].invert = invert; }

    int getControl(int slot) const { return controlGroupOf(slot); }
    int getNextAxisIndex(int slot) const { return axisPartnerOf(slot); }
    bool hasAlternate(int slot) const;
    std::string getKey(int slot, bool primary) const;
    std::string getInputDevice(int slot, bool primary) const;
    std::string getMapping(int slot, bool primary) const;

    // A column of a slot (0 to 82).
    const Column& column(int slot, bool alternate) const { return (alternate ? mAltColumns : mColumns)[index(slot)]; }
    int getActiveKey() const { return mActiveKey; }
    bool getAlternate() const { return mAlternate; }
    int getTab() const { return mTab; }
    const std::wstring& getConflictText() const { return mConflictText; }

    CommonControls& commonControls() { return *mCommonControls; }
    AirControls& airControls() { return *mAirControls; }
    InfantryControls& infantryControls() { return *mInfantryControls; }
    LandSeaControls& landSeaControls() { return *mLandSeaControls; }

private:
    static int index(int slot) { return slot >= 0 && slot < kControlSlots ? slot : kControlSlots; }
    Column& active(int slot) { return (mAlternate ? mAltColumns : mColumns)[index(slot)]; }
    // Display texts go through their menu data.
    void show(Column& column, const std::wstring& text);
    void clear(Column& column);
    void bind(const std::string& keyWord, int selector, const std::string& keyText);

    // The capture steps, each true when it bound something.
    bool loadAllControlsFunction() { return loadAllControls(), true; }

    bool captureKeys(tal2::io::IKeyboardDevice& keyboard);
    bool captureMouse(tal2::io::IAdvancedInputDevice& mouse);
    bool captureGameController(tal2::io::IAdvancedInputDevice& pad);
    bool captureDigitsAndLetters(tal2::io::IKeyboardDevice& keyboard);
    void bindMouseAxis(int axis);
    void bindGameControllerAxis(int axis, bool below);
    void beginWait(const tal2::io::IKeyboardDevice* keyboard, const tal2::io::IAdvancedInputDevice* mouse);
    void endWait();

    const PageParts mParts;
    const SettingsFiles mFiles{
        mParts, kIndex, {"Controls/Common.con", "Controls/Infantry.con", "Controls/Land.con", "Controls/Air.con"}};
    vyne::System* mSystem = nullptr;
    std::unique_ptr<CommonControls> mCommonControls;
    std::unique_ptr<AirControls> mAirControls;
    std::unique_ptr<InfantryControls> mInfantryControls;
    std::unique_ptr<LandSeaControls> mLandSeaControls;
    bool mWaitForKey = false;
    ControlsWait mWait;
    // The column that shows the wait text.
    int mWaitSlot = 0;
    bool mWaitAlternate = false;
    int mActiveKey = 0;
    bool mAlternate = false;
    int mTab = 1;
    std::wstring mConflictText;
    vyne::WstringData* mConflictTextData = nullptr;
    // The game controller's axes at rest during capture; each is taken when its flag is clear (0.0 is a
    // centred stick's rest, not "none").
    std::array<float, 4> mJoystickRest{};
    std::array<bool, 4> mJoystickRestTaken{};
    ControlScriptWriter mWriter{*this};
    ControlScriptReader mReader{*this};
    MouseSettings mMouse;
    std::string mOwnProfile = "Custom";
    // One more than the slots: a slot outside them reads and writes the spare.
    std::array<Column, kControlSlots + 1> mColumns{};
    std::array<Column, kControlSlots + 1> mAltColumns{};
};

}  // namespace quor::gw::menu
