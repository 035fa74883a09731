#pragma once
// The terrain editor's console object and the editor its commands act on.
namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2::tool {

class TerrainEditor;

// The console object TerrainEditor, registered by the module; its commands act on the running module's editor.
const console::ConsoleTable& terrainEditorCommands();
// The editor of the running terrain module; null without one.
TerrainEditor* currentTerrainEditor();

}  // namespace quor::tal2::tool
