#pragma once
// What every options page shares for its settings: an index in "Settings/" that names the current profile and
// runs the profile's files, and those files below "Settings/Profiles/<profile>/", one console command a
// setting. A save never writes the profile "Default" (it switches to "Custom" first) and tells the menu
// through the root's "ShowConfirmText" (3 saved and reloaded, 4 not) unless a profile panel shows; a load
// runs the index through the main console, whose lines set the page's values.
//
//   SettingsFiles video(parts, "Settings/Video.con", {"Video.con"});
//   video.save(system, 0, "game.setShadows 1\n");   // then loads; a page that applies does so after
#include "game/menu/frontend/PageParts.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quor::vyne {
class System;
}

namespace quor::gw::menu {

class SettingsFiles {
public:
    // The page's parts: the host's settings folders, the manager's profile page.
    SettingsFiles(const PageParts& parts, std::string index, std::vector<std::string> files)
        : mParts(parts), mIndex(std::move(index)), mFiles(std::move(files)) {}

    // Writes the index (a run line per file) and the file with the setting lines, then loads. True: the menu
    // is told the outcome through "ShowConfirmText", which stays as it was while a profile panel shows.
    bool save(vyne::System* system, std::size_t file, const std::string& lines) const;
    // With "Default" current, "Custom" first. The index, then the file: the head, "rem *** Generated ***" and the lines, made once the index is written.
    // Nothing loads; false, the menu told 4, when either cannot be written.
    bool write(vyne::System* system, std::size_t file, const std::function<std::string()>& lines,
        const std::string& head = std::string()) const;
    // The same, on the player's behalf: "ShowConfirmText" is 0 afterwards.
    bool saveFromCode(vyne::System* system, std::size_t file, const std::string& lines) const;
    // Runs the index; false when it could not be run.
    bool load() const { return run(mIndex); }
    // Writes the file below the settings folder (its save path); false when it could not.
    bool writeFile(const std::string& name, const std::string& text) const;
    // Runs the script below the settings folder (its load path) through the main console; false when it could not.
    bool run(const std::string& name) const;
    // Unsaved menu changes give way to the saved values.
    bool reset() const { return load(); }
    // The index names and runs the Default profile's files (defaults: this, load, then save).
    bool writeDefaultIndex() const;

    // The current profile's folder name ("" without a profile page).
    std::string profile() const;
    // Sets the root's "Options/ShowConfirmText" when it is published.
    static void setShowConfirmText(vyne::System* system, int value);
    // The save's outcome (3 saved and reloaded, 4 not) to "ShowConfirmText", unless a profile panel shows.
    void confirm(vyne::System* system, int value) const;
    // Sets the menu data at the path ("ToolTip/ShowToolTip") when it is published.
    static void setMenuValue(vyne::System* system, const char* path, float value);
    // The index naming the profile; false when it could not be written.
    bool writeIndex(const std::string& profile) const;
    // Where a settings file is written (and read back by its page); a file of a profile.
    std::string savePath(const std::string& name) const;
    static std::string profileFile(const std::string& profile, const std::string& file);

private:
    PageParts mParts;
    std::string mIndex;
    std::vector<std::string> mFiles;
};

}  // namespace quor::gw::menu
