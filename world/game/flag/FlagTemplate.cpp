/*
 * Saves the flag's and the flag base's settings as script lines. Each makeScript lets its base
 * template write first and stops if that fails, then collects its own lines through the row tables
 * and writes them in one go.
 */
#include "world/game/flag/FlagTemplate.h"

#include "world/game/flag/Flag.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

void addFlagLocationLine(ScriptLines& lines, const FlagBaseSettings& s, const FlagBaseSettings& d) {
    // One command carries both values, so a change in either writes both: a moved flag with
    // default rotation still saves its rotation.
    lines.addIf(s.flagPosition != d.flagPosition || s.flagRotation != d.flagRotation, "setFlagLocation", s.flagPosition,
        s.flagRotation);
}

}  // namespace

const SettingRows<FlagSettings>& flagSettingRows() {
    using S = FlagSettings;
    static const SettingRows<S> rows{
        row<&S::radius>("radius"),
        row<&S::timeToReSpawn>("timeToReSpawn"),
    };
    return rows;
}

const SettingRows<FlagBaseSettings>& flagBaseSettingRows() {
    using S = FlagBaseSettings;
    static const SettingRows<S> rows{
        row<&S::flagTemplate>("flagTemplate"),
        row<&S::radius>("radius"),
        row<&S::team>("team"),
        extraLines<S, addFlagLocationLine>(),
    };
    return rows;
}

bool FlagTemplate::makeScript(io::IStream* stream) {
    // Calls the bundle's version directly because the item rows are written below; going through
    // ItemTemplate::makeScript would write them twice.
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    itemSettingRows().write(lines, itemSettings());
    flagSettingRows().write(lines, mFlag);
    return lines.writeTo(stream);
}

bool FlagBaseTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    flagBaseSettingRows().write(lines, mBase);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
