// The terrain editor's module: the editor, which its parts own and put in the tools' slot while the module runs,
// the console object TerrainEditor (access 2) and the constants of its edit modes.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"
#include "io/console/GlobalConsoles.h"
#include "tools/api/ToolModules.h"
#include "tools/editors/TerrainEditor.h"
#include "tools/editors/TerrainModule.h"

namespace quor::tal2::tool {

namespace {

// The editor the console commands act on. It is separate from the terrainEditor slot, which may
// hold a different editor.
TerrainEditor* runningEditor = nullptr;

TerrainEditor* editor() { return runningEditor; }

}  // namespace

const console::ConsoleTable& terrainEditorCommands() {
    using namespace console;
    using E = TerrainEditor;
    // Built once, on the first call, and possibly before any editor exists. The entries therefore
    // take the function editor rather than a pointer, so each command can look up the editor of
    // the moment.
    static const ConsoleTable table{
        SetConsoleClassDefaults("TerrainEditor", 2),
        method("isStrafing", on(editor, &E::isStrafing)),
        method("getFixToGround", on(editor, &E::getFixToGround)),
        method("getNoBrushes", on(editor, &E::getNoBrushes)),
        method("enable", on(editor, &E::enable)),
        method("disable", on(editor, &E::disable)),
        method("setStrafing", on(editor, &E::setStrafing)),
        method("setForceCameraToGround", on(editor, &E::setForceCameraToGround)),
        method("setCameraHeight", on(editor, &E::setCameraHeight)),
        method("setFixToGround", on(editor, &E::setFixToGround)),
        method("setSnapToGrid", on(editor, &E::setSnapToGrid)),
        method("setBrushStrength", on(editor, &E::setBrushStrength)),
        method("setBrushLevel", on(editor, &E::setBrushLevel)),
        method("saveRoadMap", on(editor, &E::saveRoadMap)),
        method("clearRoadMap", on(editor, &E::clearRoadMap)),
        method("optimizeRoad2Markers", on(editor, &E::optimizeRoad2Markers)),
        method("loadNewBrush", on(editor, &E::loadNewBrush)),
        method("setEditMode", on(editor, &E::setEditMode)),
        method("saveHeightMap", on(editor, &E::saveHeightMap)),
        method("exportHeightMap", on(editor, &E::exportHeightMap)),
        method("initRoamTerrain", on(editor, &E::initRoamTerrain)),
    };
    return table;
}

namespace {

class TerrainParts : public ModuleParts {
public:
    // Clears a pointer only if it still names this editor, so an editor put there by someone else
    // stays. The body runs before mEditor is destroyed, so neither pointer is left dangling.
    ~TerrainParts() {
        if (terrainEditor == &mEditor)
            terrainEditor = nullptr;
        if (runningEditor == &mEditor)
            runningEditor = nullptr;
    }
    static const ConsoleObjectList& commands() { return terrainEditorCommands().objects(); }
    // An editor put in the slot before the start (a test's) stays there.
    bool init() {
        if (!terrainEditor)
            terrainEditor = &mEditor;
        // Set even when the slot was already taken: the console commands then reach this editor
        // while the slot keeps the other.
        if (!runningEditor)
            runningEditor = &mEditor;
        // These are the numbers setEditMode() takes, not the values of TerrainEditMode:
        // c_EM_SMOOTH is 3, which setEditMode() maps to TESmooth, 4. Change the two together.
        static const char* const constants[][2] = {
            {"c_EM_PAINT", "0"}, {"c_EM_LEVEL", "1"}, {"c_EM_ROAD", "2"}, {"c_EM_SMOOTH", "3"}};
        for (const auto& constant : constants)
            io::addConstantToAllConsoles(constant[0], constant[1]);
        return true;
    }

private:
    // Held by value, so its address stays valid as long as the parts live.
    TerrainEditor mEditor;
};

}  // namespace

TerrainEditor* currentTerrainEditor() { return runningEditor; }

IModule* newTerrainModule() { return new ModuleOf<TerrainParts>(); }

}  // namespace quor::tal2::tool
