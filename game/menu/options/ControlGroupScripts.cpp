// The group pages' control scripts: written whole, read line by line onto the controls page, then run.
#include "core/ScriptArg.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/options/ControlGroups.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/SettingsFiles.h"
#include "game/rules/SettingsFileWriter.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"

#include <vector>

namespace quor::gw::menu {

namespace control_group_scripts {

// The whole file; false when it cannot be opened.
bool readScript(const std::string& path, std::string& text) {
    // A path that confine turns down is treated like a file that does not open.
    const auto confined = tal2::io::GamePath::confine(path);
    tal2::io::File file;
    if (!confined || !file.open(*confined, tal2::io::FM_OPEN_EXISTING, tal2::io::FA_READ))
        return false;
    // The buffer takes the file's size first and is then cut to the count read, so a short read
    // leaves no zero padding. An empty file skips the read and still counts as opened.
    text.assign(file.getSize(), '\0');
    text.resize(text.empty() ? 0 : file.read(text.data(), static_cast<unsigned int>(text.size())));
    return true;
}

// An empty command writes nothing, which is how a group leaves out a value. "setAirMouseInvert"
// with "1" gives the line "game.setAirMouseInvert 1".
void setting(std::string& out, const char* command, const std::string& value) {
    if (*command)
        out += std::string("game.") + command + " " + value + "\n";
}

}  // namespace control_group_scripts

using namespace control_group_scripts;

void ControlGroupPage::saveSharedCommonControls(Controls& controls, std::string& out) {
    controls.saveControls(out, commonPlayerInputs());
    out += "ControlMap.addKeysToAxisMapping c_PICameraX IDFKeyboard IDKey_Numpad6 IDKey_Numpad4\n";
    out += "ControlMap.addKeysToAxisMapping c_PICameraY IDFKeyboard IDKey_Numpad8 IDKey_Numpad2\n";
}

// Building the text also changes the page: a menu sensitivity that has been set becomes the
// applied one on the way.
std::string ControlGroupPage::scriptText() {
    std::string text = "rem *** Controlmaps ***\n\n";
    text += mScript.head;
    mControls->saveControls(text, controlsGroup(mScript.written));
    text += mScript.fixed;
    FrontEndHost* host = mControls->parts().host;
    if (isCommon() && host && host->getLanguageStr() == "Japanese")
        text += "ControlMap.addKeyToTriggerMapping c_GIToggleConsole IDFKeyboard IDKey_Capital c_CMNonRepetive 1\n";
    text += mScript.fixedTail;
    text += "\nrem *** Additional variables***\n";
    setting(text, mScript.keyboardCommand, tal2::floatText(mKeyboardSensitivity));
    // The menu's sensitivity becomes the applied one as it is written; before any is set (-1) the applied one
    // stays, so that a save never writes a negative sensitivity.
    if (mMenuMouseSensitivity != -1.0f)
        setMouseSensitivity(mMenuMouseSensitivity);
    setting(text, mScript.mouseCommand, tal2::floatText(mMouseSensitivity));
    setting(text, mScript.invertCommand, mMouseInvert ? "1" : "0");
    text += "\nrem *** Common Player Input ***\n";
    // The common head creates the game map, so a player map has to be created before the shared
    // player lines. The other groups created theirs in the head.
    if (isCommon())
        text += "ControlMap.create defaultPlayerInputControlMap\n";
    saveSharedCommonControls(*mControls, text);
    if (isCommon())
        text += "\nrem *** Run User defined control map file ***\nrun User.con\n";
    return text;
}

// The Default profile is not written by a save: the page moves to "Custom" first, and the name is
// read after that so that index and script go to the same profile.
bool ControlGroupPage::save() {
    if (mControls->profile() == "Default")
        mControls->switchProfile("Custom");
    const std::string profile = mControls->profile();
    if (!mControls->files().writeIndex(profile))
        return false;
    const std::string path = mControls->files().savePath(SettingsFiles::profileFile(profile, mScript.file));
    if (!writeSettingsFile(path, scriptText(), SettingsSecrecy::Plain))
        return false;
    // The page and the control map as written.
    load();
    // The shared player lines are part of each group's script, so a change to them has to reach
    // the other three as well. The first failure ends the chain.
    if (isCommon())
        return mControls->saveInfantryControls() && mControls->saveLandSeaControls() &&
               mControls->airControls().saveAirControls();
    return true;
}

bool ControlGroupPage::load() {
    mControls->clearControls(mScript.group);
    const std::string profile = mControls->profile();
    // internalLoad takes its path from the current profile, hence the switch there and back; the
    // player's profile is restored before a failure returns. Under Default itself one pass is
    // enough.
    if (mScript.defaultPass && profile != "Default") {
        mControls->switchProfile("Default");
        const bool read = internalLoad(true);
        mControls->switchProfile(profile);
        if (!read)
            return false;
    }
    return internalLoad(false);
}

// The common script holds game and player bindings mixed, so a line not taken as game input is
// tried as player input.
bool ControlGroupPage::parseLine(std::string_view line, bool defaultPass) {
    if (isCommon())
        return mControls->loadControls(line, commonGameInputs(), true, CommonGame, defaultPass) ||
               mControls->loadControls(line, commonPlayerInputs(), false, CommonPlayer, defaultPass);
    return mControls->loadControls(line, controlsGroup(mScript.written), false, mScript.written, defaultPass);
}

bool ControlGroupPage::internalLoad(bool defaultPass) {
    const std::string file = SettingsFiles::profileFile(mControls->profile(), mScript.file);
    std::string text;
    const bool opened = readScript(mControls->files().savePath(file), text);
    if (opened) {
        // A run of line feeds is one separator; the text ends at a zero byte.
        text.resize(std::min(text.size(), text.find('\0')));
        // With the text "A\n\nB", A is parsed from 0 to 1, the empty piece at 2 is skipped, and B
        // runs from 3 to the end at 4; begin then becomes 5 and the loop stops.
        std::size_t begin = 0;
        while (begin < text.size()) {
            const std::size_t end = std::min(text.size(), text.find('\n', begin));
            if (end > begin)
                parseLine(std::string_view(text).substr(begin, end - begin), defaultPass);
            begin = end + 1;
        }
        mControls->checkKeyCollision();
    }
    // The default pass only fills the page. The console runs the script of the player's own pass,
    // after parsing.
    if (!defaultPass && (opened || mScript.runWhenMissing))
        mControls->files().run(file);
    return true;
}

bool ControlGroupPage::defaults() {
    // Back to unset, so that the first sensitivity the Default script sets reaches the menu's
    // value too.
    mMenuMouseSensitivity = -1.0f;
    // The index that runs the Default profile's one script of the group.
    if (!SettingsFiles(mControls->parts(), Controls::kIndex, {mScript.file}).writeDefaultIndex())
        return true;
    // The page is filled while Default is current and saved once the player's profile is back,
    // which writes the default bindings into the player's script.
    const std::string profile = mControls->profile();
    mControls->switchProfile("Default");
    load();
    mControls->switchProfile(profile);
    save();
    return true;
}

}  // namespace quor::gw::menu
