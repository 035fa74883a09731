/*
 * Lists the bundle's settings as named rows and writes them to a script after the base template's
 * own lines.
 */
#include "world/game/firearms/FireArmsBundleTemplate.h"

#include "world/game/firearms/FireArmsBundle.h"
#include "world/template/PlayerInputNames.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

// The settings hold inputs as plain integers; wrapping them lets the script carry the input's
// text.
std::string inputText(int input) { return playerInputScriptText(io::PlayerInputMap{input}); }

}  // namespace

const SettingRows<FireArmsBundleSettings>& fireArmsBundleSettingRows() {
    using S = FireArmsBundleSettings;
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const SettingRows<S> rows{
        row<&S::numOfMag>("numOfMag"),
        row<&S::inputFire>("inputFire").text<inputText>(),
        row<&S::inputReload>("inputReload").text<inputText>(),
        row<&S::reloadTime>("reloadTime"),
        row<&S::roundOfFire>("roundOfFire"),
        row<&S::fireAllAtOnce>("fireAllAtOnce"),
    };
    return rows;
}

bool FireArmsBundleTemplate::makeScript(io::IStream* stream) {
    // A failure of the base lines ends the script before any bundle setting is written.
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    fireArmsBundleSettingRows().write(lines, mBundle);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
