/*
 * Lists the script settings of a spawn-point template once, as a table of rows, and uses that
 * table to save them. Creating an object first checks the group number and reports trouble to the
 * debug output without stopping. Saving writes the base template's lines first and then the rows,
 * in table order.
 */
#include "game/rules/spawn/GWSpawnPointTemplate.h"

#include "core/Debug.h"
#include "game/rules/spawn/GWSpawnPoint.h"
#include "world/template/SettingRows.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kLargestGroup = 127;

}  // namespace

const world::SettingRows<GWSpawnPointSettings>& gwSpawnPointSettingRows() {
    using S = GWSpawnPointSettings;
    using world::row;
    // Built on the first call and shared from then on, so a row's position here decides its place
    // in the saved script.
    static const world::SettingRows<S> rows{
        row<&S::spawnRotation>("setSpawnRotation").command().always().shownAs("Math::Vec3"),
        row<&S::spawnPositionOffset>("setSpawnPositionOffset").command().always().shownAs("Math::Pos3"),
        row<&S::spawnPreventionDelay>("setSpawnPreventionDelay").command().always(),
        row<&S::spawnId>("setSpawnId").command().always().shownAs("unsigned int"),
        row<&S::group>("setGroup").command().always(),
        row<&S::enterOnSpawn>("setEnterOnSpawn").command().always(),
        row<&S::aiEnterOnSpawn>("setAIEnterOnSpawn").command().always(),
        row<&S::spawnAsParaTroper>("setSpawnAsParaTroper").command().always(),
        row<&S::minSpawnHeight>("setMinSpawnHeight").command().notSaved(),
    };
    return rows;
}

world::IObject* GWSpawnPointTemplate::createObject() {
    if (mSpawn.group == -1)
        debugError() << "No SpawnGroup set";
    // A group of 127 passes and 128 is reported. The unset group, -1, is caught by the test above.
    if (mSpawn.group > kLargestGroup)
        debugError() << "Spawngroup to big " << getName();
    world::IObject* made = TemplateKind::createObject();
    // The null is still returned, so callers have to test the result.
    if (!made)
        debugError() << "mem err";
    return made;
}

bool GWSpawnPointTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    world::ScriptLines lines;
    gwSpawnPointSettingRows().write(lines, mSpawn);
    return lines.writeTo(stream);
}

}  // namespace quor::gw
