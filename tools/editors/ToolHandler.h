#pragma once
// The tool handler: it makes the in-game tools by class name ("quor.tal2.tool." + name) through the class
// registry, keeps one activity bit per tool, hands each input sample to the active tools and lets them draw over
// the frame. The game's tools slot (tool::toolHandler) holds one for the program's life; tools are never
// unregistered, and the handler keeps the reference the registry gave it.
#include "tools/api/IToolHandler.h"

#include <string>
#include <vector>

namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::tool {

class ITool;

class ToolHandler final : public IToolHandler {
public:
    ToolHandler() = default;
    // The tools live until the program ends: nothing is released.
    ~ToolHandler() = default;
    ToolHandler(const ToolHandler&) = delete;
    ToolHandler& operator=(const ToolHandler&) = delete;

    // A new instance of the class for ITool, or null.
    static ITool* createTool(unsigned int classId);

    bool registerTool(const std::string& name) override;
    bool setToolActive(const std::string& name, const bool& active) override;
    // The bit of the first tool of the name's class; false when none matches.
    bool isToolActive(const std::string& name) const;
    void unactivateAllTools() override;
    bool isAnyToolActive() override;
    void updateActiveToolsInput(float tickLength, io::GameInput& gameInput, io::PlayerInput& playerInput,
        world::IPlayer* player) override;
    // A tool is given the player's view only with useView non-zero, a player and a game; else null.
    void drawActiveTools(world::IPlayer* player, int useView, fx::IFont* font) override;

    const std::vector<ITool*>& tools() const { return mTools; }

private:
    // The index of the first tool of the name's class, or -1.
    int find(const std::string& name) const;

    std::vector<ITool*> mTools;
    std::vector<bool> mActive;
};

}  // namespace quor::tal2::tool
