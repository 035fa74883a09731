/*
 * Writes small stand-alone script files into a test's temporary folder, laid out like a game root:
 * the default settings files and a mod's init.con.
 */
#include "tests/support/GameRootWriter.h"

namespace tarvos::test {

const std::vector<std::string>& shippedDefaultFiles() {
    static const std::vector<std::string> files{"Controls/Air.con", "Controls/Land.con", "Controls/Common.con",
        "Controls/Infantry.con", "Controls.con", "Profile.con", "Video.con", "Sound.con", "GeneralOptions.con",
        "SinglePlayerSettings.con", "VideoLow.con", "VideoMedium.con", "VideoHigh.con", "SoundLow.con",
        "SoundMedium.con", "SoundHigh.con", "GeneralOptionsLow.con", "GeneralOptionsMedium.con",
        "GeneralOptionsHigh.con"};
    return files;
}

// Each file holds its own name, "rem Video.con" for instance, so a test can tell which default a
// copy came from.
std::string defaultFileText(const std::string& name) { return "rem " + name + "\n"; }

void writeShippedDefaults(const TempDir& root, const std::string& settingsPath) {
    // The path is joined without a separator, so a settingsPath that isn't empty must end in a
    // slash: "a/" gives "a/Settings/Default/Video.con".
    for (const std::string& file : shippedDefaultFiles())
        root.write(settingsPath + "Settings/Default/" + file, defaultFileText(file));
}

void writeModFolder(const TempDir& root, const std::string& modId, const std::vector<std::string>& initLines) {
    std::string script;
    for (const std::string& line : initLines)
        script += line + "\n";
    root.write("mods/" + modId + "/init.con", script);
}

}  // namespace tarvos::test
