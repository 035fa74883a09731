#pragma once
// The profile page: the player's profiles, one folder each below "Settings/Profiles" of the per-user settings
// tree, holding every options page's scripts. It keeps the current profile (the folder form, blanks as
// underscores; the name field shows the display form), lists the profiles with their players' names, makes a
// new profile as a copy of the current one, switches and deletes, and remembers the choice in
// "Settings/Profile.con". A switch rewrites the four index files and lets every options page load again.
// "Custom" always exists and cannot be deleted; "Default" holds the defaults and is never listed or switched to.
#include "game/api/IOptionsPages.h"
#include "game/menu/frontend/PageParts.h"
#include "game/menu/options/ProfileFolders.h"

#include <string>
#include <vector>

namespace quor::vyne {
class GwListBoxData;
class StringData;
}  // namespace quor::vyne

namespace quor::gw::menu {

class Controls;
class GeneralOptions;
class MenuManager;
class SettingsFiles;
class SoundOptions;
class VideoOptions;

class Profile final : public IProfilePage {
public:
    explicit Profile(const PageParts& parts = {}) : mParts(parts), mFolders(parts.host) {}
    ~Profile() override = default;
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    void init(vyne::System* system) override { mSystem = system; }
    // False when the list cannot be made.
    bool registerMenuData() override;
    bool registerMenuFunctions() override;

    // Once, when the menu starts: runs "Settings/Profile.con", loads the control groups, fills the list.
    void loadProfile() override;
    // Makes the profile current (a missing folder: "Custom", saved, and the program restarts). A name that
    // could leave the profiles folder or not read back from "Settings/Profile.con" is refused, nothing changed.
    void setProfile(const std::string& name) override;
    std::string getProfile() override { return mProfile; }
    bool getShowProfile() override { return mShowProfile; }
    int getShowMainProfile() override { return mShowMainProfile; }

    // Switches to the name field's profile: the index files, then every page loads.
    void saveProfile();
    // The menu functions; each answers true.
    bool initProfile();
    bool newProfile();
    bool useProfile();
    bool selectProfile();
    bool deleteProfile();
    bool scrollUpProfileList();
    bool scrollDownProfileList();

    // The player name a profile's "GeneralOptions.con" holds ("" when it cannot be read).
    std::string getPlayerName(const std::string& profile) const;
    // The display form (underscores as blanks) and the folder form (blanks as underscores).
    static std::string getValidLoadProfileName(std::string name);
    static std::string getValidSaveProfileName(std::string name);

    const std::string& getNameField() const { return mName; }
    int getShowProfileError() const { return mShowProfileError; }
    vyne::GwListBoxData* getProfileList() const { return mProfileList; }

private:
    // The menu manager and the other pages through it; null while one is absent.
    MenuManager* manager() const { return mParts.manager; }
    GeneralOptions* general() const;
    SoundOptions* sound() const;
    VideoOptions* video() const;
    Controls* controls() const;
    // "Profile" and "ProfileName" take the current profile and the name field.
    void publishNames();
    // Writes "Settings/Profile.con" and the four index files for the current profile.
    void writeIndexFiles() const;
    // The applied values that take a restart: noted before a switch, put back after it.
    void rememberAppliedValues();
    void restoreAppliedValues();
    void forgetAppliedValues();
    // True while an intro movie plays: the menu functions change nothing then.
    bool moviePlaying() const;
    // The index files this page writes and runs.
    SettingsFiles files(const std::string& index, std::vector<std::string> names) const;

    const PageParts mParts;
    const ProfileFolders mFolders;
    vyne::System* mSystem = nullptr;
    bool mLoaded = false;
    // While the switch to "Custom" for a missing folder saves, before the restart.
    bool mRestarting = false;
    std::string mProfile = "Custom";
    vyne::StringData* mProfileData = nullptr;
    std::string mName;
    vyne::StringData* mNameData = nullptr;
    int mShowProfileError = 0;
    bool mShowProfile = false;
    int mShowMainProfile = 1;
    vyne::GwListBoxData* mProfileList = nullptr;
    int mAppliedSoundDetail = -1;
    int mAppliedQuality = -1;
    int mAppliedLightmaps = -1;
    int mAppliedDetailTexture = -1;
};

}  // namespace quor::gw::menu
