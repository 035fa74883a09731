#pragma once
// The editors' tool handler as the application meets it: at start-up it registers the in-game tools by name
// ("ObjectEditor", "Benchmark", "ObjectAssembler"); each input sample of the first local player goes to the
// active tools; the console switches them. A program without editors has none.
#include "io/api/Input.h"

#include <string>

namespace quor::tal2::fx {
class IFont;
}
namespace quor::tal2::world {
class IPlayer;
}

namespace quor::tal2::tool {

class ITool;

class IToolHandler {
public:
    // Registers the tool of class "quor.tal2.tool." + name; false when there is no such tool.
    virtual bool registerTool(const std::string& name) = 0;
    virtual bool isAnyToolActive() = 0;
    // One input sample of the tick length for the active tools, with the player (or null) they serve.
    virtual void updateActiveToolsInput(float tickLength, io::GameInput& gameInput, io::PlayerInput& playerInput,
        world::IPlayer* player) = 0;
    // Makes the registered tool of class "quor.tal2.tool." + name the only active one (for true) or leaves
    // none active (false); false, changing nothing, when no such tool is registered.
    virtual bool setToolActive(const std::string& name, const bool& active) = 0;
    // Clears every tool's active bit; the tools are not told.
    virtual void unactivateAllTools() = 0;
    // Draws the active tools over the frame for the main local player (or null), with the number of local
    // players and the font.
    virtual void drawActiveTools(world::IPlayer* player, int localPlayers, fx::IFont* font) = 0;

protected:
    ~IToolHandler() = default;
};

// Null in a program without editors.
extern IToolHandler* toolHandler;
// The tool instances that the console's objectEditor and objectAssembler commands address, set when the handler
// switches the tool of that name (on or off); null until then. The editors' library reaches its own classes from
// them.
extern ITool* objectEditor2;
extern ITool* objectAssembler;

}  // namespace quor::tal2::tool
