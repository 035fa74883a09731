/*
 * Manages the player's profiles: lists them, switches between them, creates and deletes them. The
 * current profile is held in two forms, the folder name in mProfile and the shown name in mName,
 * which is translated for the two reserved profiles and has spaces for underscores. Choosing a row
 * or confirming a name leads to saveProfile, which sets the folder, rewrites the index files and
 * only then has the other pages load, because their files are found through those indexes. The
 * player name travels by way of the general options page and is carried across the switch.
 */
#include "game/menu/options/Profile.h"

#include "core/Debug.h"
#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/options/ProfileFolders.h"
#include "game/menu/options/SettingsFiles.h"
#include "game/menu/options/SoundOptions.h"
#include "game/menu/options/VideoOptions.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

#include <algorithm>

namespace quor::gw::menu {

namespace profile_page {

std::string customLabel() { return tal2::locale.getAnsiLocale("Custom"); }
std::string defaultLabel() { return tal2::locale.getAnsiLocale("Default"); }

// The two reserved labels, in any case, as the folder names they stand for.
std::string reservedFolder(const std::string& name) {
    // Players see and type the translated labels, but the folders have fixed names. The returned
    // spelling is fixed too, so later exact comparisons with "Custom" and "Default" hold.
    if (tal2::equalsIgnoreCase(name, customLabel()))
        return "Custom";
    if (tal2::equalsIgnoreCase(name, defaultLabel()))
        return "Default";
    return name;
}

std::string replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

// The name as an error record shows it: control characters as "?".
std::string printable(std::string name) {
    // The cast keeps bytes from 0x80 up, such as accented letters, from counting as negative and
    // so as control characters.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return name;
}

}  // namespace profile_page

using namespace profile_page;

bool Profile::registerMenuData() {
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    mProfileData = publish.data<vyne::StringData>("Options", "Profile", mProfile.c_str());
    mNameData = publish.data<vyne::StringData>("Profile", "ProfileName", mName.c_str());
    // These entries are given the member's address, while the two texts above are given a value
    // and have to be set again on each change.
    publish.data<vyne::IntRefData>("Profile", "ShowProfileError", &mShowProfileError);
    publish.data<vyne::BoolRefData>("Profile", "ShowProfile", &mShowProfile);
    publish.data<vyne::IntRefData>("Profile", "ShowMainProfile", &mShowMainProfile);
    if (!publish.required(mProfileList, "Profile", "ProfileList"))
        return false;
    if (mProfileList) {
        // Column 0 holds the player name and column 1 the profile name; filling, selecting and
        // deleting rely on this order.
        mProfileList->addColumn(250);
        mProfileList->addColumn(400);
    }
    return true;
}

bool Profile::registerMenuFunctions() {
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    const std::pair<const char*, bool (Profile::*)()> functions[] = {
        {"InitProfile", &Profile::initProfile},
        {"NewProfile", &Profile::newProfile},
        {"UseProfile", &Profile::useProfile},
        {"SelectProfile", &Profile::selectProfile},
        {"DeleteProfile", &Profile::deleteProfile},
        {"ScrollUpProfileList", &Profile::scrollUpProfileList},
        {"ScrollDownProfileList", &Profile::scrollDownProfileList},
    };
    for (const auto& [name, member] : functions)
        publish.function("Profile", name, this, member);
    return true;
}

// Folders have underscores where the menu shows spaces: "Red_Team" is shown as "Red Team" and
// saved as "Red_Team" again. A typed underscore therefore comes back as a space.
std::string Profile::getValidLoadProfileName(std::string name) { return replaced(std::move(name), '_', ' '); }

std::string Profile::getValidSaveProfileName(std::string name) { return replaced(std::move(name), ' ', '_'); }

void Profile::publishNames() {
    if (!mSystem)
        return;
    set(*mSystem, mProfileData, mProfile);
    set(*mSystem, mNameData, mName);
}

void Profile::setProfile(const std::string& name) {
    // Scripts and every console reach this: a name that climbs out of the profiles or would not read back from
    // "Settings/Profile.con" never becomes the folder the pages save to.
    if (!ProfileFolders::isSafeName(name)) {
        tal2::debugError() << "game.setProfile: refused profile name \"" << printable(name) << "\"";
        return;
    }
    const std::string folder = "Settings/Profiles/" + name;
    // The host turns the settings folder into the real one to look for; without a host the
    // relative path is checked as it is.
    const bool missing = !ProfileFolders::exists(mParts.host ? mParts.host->getValidLoadSettingsDir(folder) : folder);
    // A missing folder makes "Custom" the current profile instead of failing. Otherwise the name
    // ends up with underscores only.
    mProfile = getValidSaveProfileName(getValidLoadProfileName(missing ? "Custom" : name));
    // Reserved folders get their translated label, any other folder its own name; the next line
    // then puts in the spaces.
    mName = mProfile == "Custom" ? customLabel() : mProfile != "Default" ? mProfile : defaultLabel();
    mName = getValidLoadProfileName(mName);
    publishNames();
    // Saving switches to "Custom" again, which must not save and restart a second time when it is missing too.
    if (missing && !mRestarting) {
        mRestarting = true;
        // Comes before the restart, so that the index files already name "Custom" when the program
        // starts again.
        saveProfile();
        mRestarting = false;
        if (mParts.host)
            mParts.host->restartTarvosexe(std::string(), std::string());
    }
}

void Profile::writeIndexFiles() const {
    // For the profile "Red_Team" the file's command is game.setProfile "Red_Team". Loading the
    // file at the next start is what brings the profile back.
    files("Settings/Profile.con", {})
        .writeFile("Settings/Profile.con",
            tal2::formatString("rem ** %s **\ngame.setProfile \"%s\"", mProfile.c_str(), mProfile.c_str()));
    files("Settings/Controls.con",
        {"Controls/Common.con", "Controls/Infantry.con", "Controls/Land.con", "Controls/Air.con"})
        .writeIndex(mProfile);
    files("Settings/Sound.con", {"Sound.con"}).writeIndex(mProfile);
    files("Settings/Video.con", {"Video.con"}).writeIndex(mProfile);
    files("Settings/GeneralOptions.con", {"GeneralOptions.con"}).writeIndex(mProfile);
}

void Profile::saveProfile() {
    // From here to the end of the switch the name must be a folder name, not a translated label.
    mName = reservedFolder(mName);
    GeneralOptions* options = general();
    // Loading the general options below brings in the player name from the profile's file. The
    // name chosen before the switch is kept here and put back afterwards, so it wins.
    const std::string kept = options ? options->getPlayerName() : std::string();
    setProfile(mName);
    if (options)
        options->setPlayerName(kept);
    // "Default" never stays the current profile here: choosing it goes on with "Custom", so the
    // pages do not save into it.
    if (tal2::equalsIgnoreCase(mProfile, "Default"))
        setProfile("Custom");
    // The indexes name mProfile, so they must be written after the profile is settled and before
    // any page loads, or the pages would read the previous profile.
    writeIndexFiles();
    if (options)
        options->loadGeneralOptions();
    // Called before the sound and video pages apply what they load; useProfile calls the matching
    // restore once this method is done.
    rememberAppliedValues();
    if (SoundOptions* page = sound()) {
        page->loadSoundOptions();
        page->applySoundOptions();
    }
    if (VideoOptions* page = video()) {
        page->loadVideoOptions();
        page->applyVideoOptions();
    }
    if (Controls* page = controls())
        page->loadAllControls();
    if (tal2::equalsIgnoreCase(mName, "Custom"))
        mName = customLabel();
    else if (tal2::equalsIgnoreCase(mName, "Default"))
        mName = defaultLabel();
    if (options) {
        // The kept name goes back in before the save, so the profile's file gets it and not the
        // one just loaded.
        options->setPlayerName(kept);
        options->saveGeneralOptionsFromCode();
    }
    if (Controls* page = controls())
        page->applyMouseSensitivty();
}

void Profile::loadProfile() {
    if (mLoaded)
        return;
    // Running this file calls setProfile, so the folder is known before the pages below load. On a
    // failure the root menu is asked to exit, but the steps below still run.
    if (!files("Settings/Profile.con", {}).load()) {
        tal2::debugError() << "Failed to load profile";
        if (mParts.root)
            mParts.root->exit();
    }
    if (Controls* page = controls()) {
        page->loadCommonControls();
        page->loadInfantryControls();
        page->loadLandSeaControls();
        page->loadAirControls();
    }
    if (VideoOptions* page = video())
        page->resetVideoOptions();
    mLoaded = true;
    initProfile();
}

bool Profile::initProfile() {
    if (mProfileList)
        mProfileList->clearAll();
    int row = 0;
    for (const tal2::io::FileInfo& entry : ProfileFolders::list(mFolders.documentsRoot() + "Settings/Profiles")) {
        // Skipped entries do not raise the row number, so it stays equal to the row's index in the
        // list and can be used for the focus.
        if (!entry.mIsDirectory || tal2::equalsIgnoreCase(entry.mName, "Default"))
            continue;
        const std::string shown = tal2::equalsIgnoreCase(entry.mName, "Custom") ? customLabel() : entry.mName;
        const std::string player = getPlayerName(entry.mName);
        if (mProfileList) {
            mProfileList->addCellData(0, player, 1.0f, 1.0f, 1.0f, 1.0f);
            mProfileList->addCellData(1, shown, 1.0f, 1.0f, 1.0f, 1.0f);
        }
        // Compared by folder name, since the shown name of "Custom" may be translated.
        if (entry.mName == mProfile) {
            if (mProfileList)
                mProfileList->setFocusIndex(row);
            if (GeneralOptions* options = general())
                options->setPlayerName(player);
        }
        ++row;
    }
    // After this there is nothing left to restore, which is why useProfile restores before it
    // refreshes the list.
    forgetAppliedValues();
    return true;
}

// Reads the name out of the file's text without running it, so listing the profiles does not
// change any setting. A file that cannot be read gives an empty name; a file without a name line
// gives the default name.
std::string Profile::getPlayerName(const std::string& profile) const {
    std::string text;
    if (!mFolders.readSettingsText(SettingsFiles::profileFile(profile, "GeneralOptions.con"), text))
        return std::string();
    static const std::string kPlain = "PlayerName=";
    static const std::string kCommand = "game.setPlayerName ";
    std::string value;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string piece = text.substr(start, end - start);
        // Steps over one line-end character only. "\r\n" therefore yields an empty piece in
        // between, which matches neither prefix.
        start = end + 1;
        // Both ways of writing the name are accepted, and the first line with one ends the search.
        // The command form leaves "Bob" with its double quotes, which makeValidPlayerName then
        // drops.
        const std::string* prefix = piece.size() > kPlain.size() && piece.starts_with(kPlain) ? &kPlain
                                    : piece.size() > kCommand.size() && piece.starts_with(kCommand) ? &kCommand
                                                                                                      : nullptr;
        if (prefix) {
            value = piece.substr(prefix->size());
            break;
        }
    }
    return GeneralOptions::makeValidPlayerName(value);
}

bool Profile::newProfile() {
    if (moviePlaying())
        return true;
    // Only the shown name is emptied. The current folder stays, because useProfile copies from it
    // when the new name has no folder yet.
    mName.clear();
    if (mSystem)
        set(*mSystem, mNameData, mName);
    if (GeneralOptions* options = general())
        options->clearPlayerName();
    return true;
}

bool Profile::useProfile() {
    if (moviePlaying())
        return true;
    GeneralOptions* options = general();
    // The typed player name must be taken over before saveProfile, which reads it from the general
    // options to carry it across.
    if (options)
        options->convertPlayerName();
    if (mSystem)
        mName = get(*mSystem, mNameData);
    // A translated label may contain spaces. It is left alone so that reservedFolder still
    // recognises it.
    if (mName != customLabel())
        mName = getValidSaveProfileName(mName);
    // The label is exempt from the character check because it becomes the folder "Custom". On an
    // error the current profile and its files stay untouched.
    if (mName.empty() || (mName != customLabel() && ProfileFolders::hasRefusedCharacter(mName))) {
        mShowProfileError = 1;
        return true;
    }
    mName = reservedFolder(mName);
    const std::string root = mFolders.documentsRoot();
    const std::string targetName = "Settings/Profiles/" + mName;
    // A new name starts as a copy of the current profile's folder; an existing folder is used as
    // it is and not overwritten.
    if (!ProfileFolders::exists(root + targetName))
        mFolders.copyProfile(root + "Settings/Profiles/" + mProfile, root + targetName, targetName);
    saveProfile();
    // Must stand between the save, which remembers the values, and the list refresh, which forgets
    // them.
    restoreAppliedValues();
    initProfile();
    mShowProfile = false;
    // Sound and video are saved after the restore, so their files take the state it leaves behind.
    if (SoundOptions* page = sound())
        page->saveSoundOptionsFromCode();
    if (VideoOptions* page = video())
        page->saveVideoOptionsFromCode();
    mShowMainProfile = 0;
    if (MenuManager* menus = manager()) {
        if (SingleplayerMenu* single = menus->getSinglePlayer()) {
            single->campaign().initCampaign();
            single->campaign().selectCampaign();
        }
        if (mParts.root && mParts.root->getInternetJoin() && menus->getInternet())
            menus->getInternet()->reloadInternetJoin();
    }
    if (mParts.root)
        mParts.root->playMenuOk();
    return true;
}

bool Profile::selectProfile() {
    if (moviePlaying() || !mProfileList)
        return true;
    // Set before saveProfile, which would otherwise carry the previous profile's player name into
    // the selected one.
    if (GeneralOptions* options = general())
        options->setPlayerName(mProfileList->getActiveCellData(0));
    mName = mProfileList->getActiveCellData(1);
    const int rows = mProfileList->getNumberOfRows();
    // An active row past the end switches nothing; the focus just goes to the last row.
    if (mProfileList->getActiveRow() < rows) {
        saveProfile();
        if (mParts.root)
            mParts.root->playMenuHighLight();
    } else {
        mProfileList->setFocusIndex(rows - 1);
    }
    return true;
}

bool Profile::deleteProfile() {
    if (moviePlaying() || !mProfileList)
        return true;
    const std::string name = mProfileList->getActiveCellData(1);
    // "Custom" must remain, since setProfile falls back to it when a folder is missing. Both the
    // folder name and the translated label are recognised.
    if (name == "Custom" || name == customLabel()) {
        if (mParts.root) {
            mParts.root->showErrorDialog("ERROR_DELETE_CUSTOM_PROFILE");
            mParts.root->playMenuInvalid();
            mParts.root->playMenuCancel();
        }
        return true;
    }
    // Without an active row the name is empty, and the folder would be the whole profiles folder.
    if (!ProfileFolders::isSafeName(name))
        return true;
    ProfileFolders::deleteProfile(mFolders.documentsRoot() + "Settings/Profiles/" + name);
    const int row = mProfileList->getActiveRow();
    mProfileList->removeRow(row);
    // Deleting row 3 puts the focus on row 2; deleting row 0 keeps it on row 0.
    mProfileList->setFocusIndex(row > 0 ? row - 1 : 0);
    // The name field shows the display form: the current profile's folder is compared too, so that deleting
    // it never leaves the pages saving into a folder that is gone.
    if (name == mName || name == mProfile) {
        // useProfile closes the profile page by resetting both of these, but after a deletion the
        // player should stay where they were.
        const bool showProfile = mShowProfile;
        const int showMainProfile = mShowMainProfile;
        // Switches to the row that has just received the focus; useProfile then completes the
        // switch as if the player had confirmed that name.
        selectProfile();
        useProfile();
        mShowProfile = showProfile;
        mShowMainProfile = showMainProfile;
    }
    if (mParts.root)
        mParts.root->playMenuCancel();
    return true;
}

bool Profile::scrollUpProfileList() {
    if (mProfileList)
        mProfileList->scrollUp();
    return true;
}

bool Profile::scrollDownProfileList() {
    if (mProfileList)
        mProfileList->scrollDown();
    return true;
}

}  // namespace quor::gw::menu
