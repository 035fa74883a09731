/*
 * Readies the settings tree that the game reads its profiles from: it picks a base folder, makes
 * missing folders, then copies shipped defaults into them. Defaults are read from the game's
 * settings path, while the results go below a base that moves to the documents folder for a
 * restricted user. File access runs through helpers that turn a path into an optional and do
 * nothing without one, so a refused path or an absent file manager ends quietly.
 */
#include "game/app/Profiles.h"

#include "game/rules/SettingsFolders.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"

#include <optional>
#include <vector>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// A profile folder with fewer entries (files and folders, counted through the whole folder) is filled.
constexpr unsigned int kFullProfile = 10;

// The order matches the partial flags in checkDefaultProfile, which uses one index for both.
const char* const kProfileNames[] = {"Default", "Custom"};
const char* const kControlFiles[] = {"Air.con", "Land.con", "Common.con", "Infantry.con"};
const char* const kCurrentSettingsFiles[] = {"Controls.con", "Profile.con", "Video.con", "Sound.con",
    "GeneralOptions.con"};
const char* const kOptionQualities[] = {"Low", "Medium", "High"};

// Also empty without a file manager, so callers that test the result may use io::fileManager at
// once.
std::optional<io::GamePath> profilePath(const std::string& path) {
    return io::fileManager ? io::GamePath::confine(path) : std::nullopt;
}

void makeProfileFolder(const std::string& path) {
    if (const auto at = profilePath(path))
        io::fileManager->createDirectory(*at);
}

// A failed copy leaves the destination as it was.
void copyDefault(const std::string& from, const std::string& to) {
    const auto source = profilePath(from);
    const auto target = profilePath(to);
    if (source && target && io::fileManager->copyFile(*source, *target, false))
        removeWriteProtection(to);
}

// A folder that cannot be reached counts as 0 and so is treated as one to fill.
unsigned int countProfileEntries(const std::string& folder) {
    std::vector<io::FileInfo> entries;
    const auto at = profilePath(folder);
    return at ? io::fileManager->findFiles(*at, true, entries) : 0;
}

}  // namespace

void Profiles::checkDefaultProfile() {
    const std::string source = mFolders.getSettingsPath();
    // Names are appended to base without a separator, so a settings path that isn't empty must end
    // in a slash.
    std::string base = source;
    if (!gameFileExists(base + "Settings/Profiles"))
        makeProfileFolder(base + "Settings/Profiles");
    // Without a documents folder the profiles stay in the game folder.
    const std::string documents = SettingsFolders::getMyDocumentsFolder();
    if (SettingsFolders::isRestrictedUser() && !documents.empty()) {
        const std::string perUser = documents + "/Tarvos/" + source;
        makeProfileFolder(perUser);
        makeProfileFolder(perUser + "/Settings");
        base = perUser;
    }
    const std::string profiles = base + "Settings/Profiles";
    if (!gameFileExists(profiles))
        makeProfileFolder(profiles);

    // Counted before the Controls folders are made below, since those would count as entries
    // themselves.
    const bool partial[] = {countProfileEntries(profiles + "/Default") < kFullProfile,
        countProfileEntries(profiles + "/Custom") < kFullProfile};
    if (partial[0] || partial[1]) {
        for (const char* profile : kProfileNames)
            makeProfileFolder(profiles + "/" + profile + "/Controls");
        const int machineClass = profileMachineClass(mParts);
        for (int i = 0; i < 2; ++i) {
            if (partial[i])
                copyProfile(source + "Settings/Default", profiles + "/" + kProfileNames[i], machineClass);
        }
    }

    bool complete = true;
    for (const char* name : kCurrentSettingsFiles)
        complete = complete && gameFileExists(base + "Settings/" + name);
    // One missing file, say Sound.con, sends all five through the copy, not just that one.
    if (!complete) {
        for (const char* name : kCurrentSettingsFiles)
            copyDefault(source + "Settings/Default/" + name, base + "Settings/" + name);
    }
}

// Makes no folders: the caller creates destination and its Controls folder first. With class 1 to
// 3 a full copy gives at least ten entries: four control files, five option files and the Controls
// folder, plus User.con when shipped. Another class leaves out four option files, so the copy
// alone stays below kFullProfile and the next check fills the profile again.
void Profiles::copyProfile(const std::string& source, const std::string& destination, int machineClass) {
    for (const char* name : kControlFiles)
        copyDefault(source + "/Controls/" + name, destination + "/Controls/" + name);
    // The common controls run the player's own "User.con" beside them: the shipped one starts it, and once the
    // player has one it is his and stays.
    const std::string user = destination + "/Controls/User.con";
    if (gameFileExists(source + "/Controls/User.con") && !gameFileExists(user))
        copyDefault(source + "/Controls/User.con", user);
    if (machineClass >= 1 && machineClass <= 3) {
        // Class 2 gives index 1, "Medium", so VideoMedium.con becomes both Video.con and
        // VideoCustom.con.
        const std::string quality = kOptionQualities[machineClass - 1];
        copyDefault(source + "/Video" + quality + ".con", destination + "/Video.con");
        copyDefault(source + "/Video" + quality + ".con", destination + "/VideoCustom.con");
        copyDefault(source + "/Sound" + quality + ".con", destination + "/Sound.con");
        copyDefault(source + "/GeneralOptions" + quality + ".con", destination + "/GeneralOptions.con");
    }
    copyDefault(source + "/SinglePlayerSettings.con", destination + "/SinglePlayerSettings.con");
}

}  // namespace quor::gw
