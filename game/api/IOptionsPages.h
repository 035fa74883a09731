#pragma once
// The five options pages (profile, general, sound, video and controls) as the menu manager makes, owns and
// asks them. The options menus make them through the factory slot; without it the manager has none, and each
// of its answers takes the branch of a page that is not there.
#include "menu/api/IMenuManager.h"

#include <memory>
#include <string>

namespace quor::vyne {
class System;
}

namespace quor::gw {

class IControlSettings;

// The menu object protocol every options page follows, with the family's per-frame update (the sound, video
// and controls pages; the others ignore it).
class IOptionsPage {
public:
    virtual ~IOptionsPage() = default;
    virtual void init(vyne::System* system) = 0;
    virtual bool registerMenuData() = 0;
    virtual bool registerMenuFunctions() = 0;
    virtual void update(void*) {}
};

class IProfilePage : public IOptionsPage {
public:
    // Loads the current player profile; switches to the named one.
    virtual void loadProfile() = 0;
    virtual void setProfile(const std::string& name) = 0;
    virtual std::string getProfile() = 0;
    virtual bool getShowProfile() = 0;
    virtual int getShowMainProfile() = 0;
};

class IGeneralOptionsPage : public IOptionsPage {
public:
    // "LineSpeed": 1 to 4 the connection kinds, 0 none chosen.
    virtual int getLineSpeed() = 0;
    virtual bool getToolTip() = 0;
    virtual void setToolTip(bool on) = 0;
    virtual void saveGeneralOptionsFromCode() = 0;
};

class ISoundOptionsPage : public IOptionsPage {};

class IVideoOptionsPage : public IOptionsPage {
public:
    virtual tal2::menu::VideoOptions& getVideoOptions() = 0;
    virtual int getVideoOptionsCount() = 0;
    // The menu fonts for the display's resolution; the display mode of the menus and of the game.
    virtual void updateFontsResolution() = 0;
    virtual void setMenuDisplayMode() = 0;
    virtual void restoreGameDisplayMode() = 0;
};

class IControlsPage : public IOptionsPage {
public:
    // The mouse axes back to the menu's scale.
    virtual void initMouseScale() = 0;
    virtual bool isWaitingForKey() = 0;
    virtual bool handleControlsInput() = 0;
    // The name of the key bound to the tool tip; of an entry of the controls table.
    virtual std::wstring getToolTipKey() = 0;
    virtual std::wstring getKeyStringFromIndex(int index) = 0;
    // The name of the key bound to the camera toggle.
    virtual std::wstring getToggleCameraKey() { return std::wstring(); }
    // Operations added after those above have neutral bodies here so that fakes name only what they use.
    // The four control sets: read from the profile's scripts, written back.
    virtual void loadAllControls() {}
    virtual void saveCommonControls() {}
    virtual void saveAirControls() {}
    // The mouse device: inversion of the Y axis and sensitivity, applied when they change (forced: the
    // sensitivity again); the menu's mouse (no inversion, the common sensitivity).
    virtual void setMouse(bool, float) {}
    virtual void forceSetMouse(bool, float) {}
    virtual void setMenuMouse() {}
    // The applied mouse values of the groups.
    virtual float getCommonMouseSensitivity() { return 0.5f; }
    virtual float getInfMouseSensitivity() { return 0.5f; }
    virtual bool getInfMouseInvert() { return false; }
    virtual float getLandSeaMouseSensitivity() { return 0.5f; }
    virtual bool getLandSeaMouseInvert() { return false; }
    virtual float getAirMouseSensitivity() { return 0.5f; }
    virtual bool getAirMouseInvert() { return false; }
    // The groups' settings as the controls commands set them; null without.
    virtual IControlSettings* getControlSettings() { return nullptr; }
};

class IOptionsPageFactory {
public:
    virtual std::unique_ptr<IProfilePage> makeProfile() = 0;
    virtual std::unique_ptr<IGeneralOptionsPage> makeGeneralOptions() = 0;
    virtual std::unique_ptr<ISoundOptionsPage> makeSoundOptions() = 0;
    virtual std::unique_ptr<IVideoOptionsPage> makeVideoOptions() = 0;
    virtual std::unique_ptr<IControlsPage> makeControls() = 0;

protected:
    ~IOptionsPageFactory() = default;
};

// Null until the options menus exist.
extern IOptionsPageFactory* optionsPageFactory;

}  // namespace quor::gw
