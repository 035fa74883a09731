/*
 * Writes a page's settings as console scripts and runs them again. save() calls write(), which
 * writes the index and then the profile's file; load() next runs the index, and confirm() posts
 * the outcome to the menu. Writing goes through the host's save path and running through its load
 * path. The current profile is asked of the manager on each write, not kept here.
 */
#include "game/menu/options/SettingsFiles.h"

#include "core/ScriptArg.h"
#include "core/StringHelpers.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/rules/SettingsFileWriter.h"
#include "io/api/Console.h"
#include "menu/Data.h"
#include "menu/System.h"

namespace quor::gw::menu {

std::string SettingsFiles::savePath(const std::string& name) const {
    return mParts.host ? mParts.host->getValidSaveSettingsDir(name) : name;
}

std::string SettingsFiles::profileFile(const std::string& profile, const std::string& file) {
    return tal2::formatString("%s/%s/%s", "Settings/Profiles", profile.c_str(), file.c_str());
}

std::string SettingsFiles::profile() const {
    return mParts.manager ? mParts.manager->getProfile() : std::string();
}

void SettingsFiles::setShowConfirmText(vyne::System* system, int value) {
    setMenuValue(system, "Options/ShowConfirmText", static_cast<float>(value));
}

// Does nothing without a system or when no Data object is found at the path, so callers need not
// check first.
void SettingsFiles::setMenuValue(vyne::System* system, const char* path, float value) {
    if (!system)
        return;
    if (auto* data = dynamic_cast<vyne::Data*>(system->findNamedObject(path)))
        data->set(*system, value);
}

void SettingsFiles::confirm(vyne::System* system, int value) const {
    MenuManager* menus = mParts.manager;
    // Without a manager the value is always posted. With one, both the profile panel and the main
    // profile value must be off.
    if (!menus || (!menus->getShowProfile() && menus->getShowMainProfile() == 0))
        setShowConfirmText(system, value);
}

// For profile "Bob" and the file "Video.con" the text is "rem ** Bob **" and then a run line for
// "Profiles/Bob/Video.con".
bool SettingsFiles::writeIndex(const std::string& profile) const {
    std::string text = tal2::formatString("rem ** %s **\n", profile.c_str());
    for (const std::string& file : mFiles)
        text += "run " + tal2::scriptArg(tal2::formatString("Profiles/%s/%s", profile.c_str(), file.c_str())) + "\n";
    return writeSettingsFile(savePath(mIndex), text, SettingsSecrecy::Plain);
}

// The result is true even when writing failed; the outcome shows only in the posted value. A
// failed write has already posted 4, so nothing is added here.
bool SettingsFiles::save(vyne::System* system, std::size_t file, const std::string& lines) const {
    if (write(system, file, [&lines] { return lines; }))
        confirm(system, load() ? 3 : 4);
    return true;
}

bool SettingsFiles::write(vyne::System* system, std::size_t file, const std::function<std::string()>& lines,
    const std::string& head) const {
    if (profile() == "Default") {
        if (mParts.manager)
            mParts.manager->setProfile("Custom");
    }
    // Asked again after the possible switch, so the index and the file both go to "Custom" rather
    // than "Default".
    const std::string current = profile();
    // The order of the tests matters: the range check guards mFiles[file], and lines() is called
    // only once the index is written. If the second write fails, the new index stays.
    if (file >= mFiles.size() || !writeIndex(current) ||
        !writeSettingsFile(savePath(profileFile(current, mFiles[file])), head + "rem *** Generated ***\n\n" + lines(),
            SettingsSecrecy::Plain)) {
        confirm(system, 4);
        return false;
    }
    return true;
}

bool SettingsFiles::saveFromCode(vyne::System* system, std::size_t file, const std::string& lines) const {
    save(system, file, lines);
    // Set directly, not through confirm(), so the 3 or 4 that save() posted is cleared even while
    // a profile panel shows.
    setShowConfirmText(system, 0);
    return true;
}

bool SettingsFiles::writeFile(const std::string& name, const std::string& text) const {
    return writeSettingsFile(savePath(name), text, SettingsSecrecy::Plain);
}

bool SettingsFiles::run(const std::string& name) const {
    // Unlike savePath, which falls back to the plain name, running needs a host for the load path.
    if (!tal2::io::mainConsole || !mParts.host)
        return false;
    const std::string none;
    return tal2::io::mainConsole->run(mParts.host->getValidLoadSettingsDir(name), none, none, none, none, none, none,
        none, none, tal2::io::Console::ignoredString_);
}

// Names "Default" directly and so bypasses the switch to "Custom" in write(). Only the index
// changes; nothing is loaded.
bool SettingsFiles::writeDefaultIndex() const { return writeIndex("Default"); }

}  // namespace quor::gw::menu
