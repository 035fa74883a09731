/*
 * Keeps the registered editor tools and passes input and drawing to the active one. Tools are
 * created through the class registry from their names and looked up again by class id. mTools and
 * mActive run in parallel, one flag per tool, so they must grow together. setToolActive() clears
 * every flag before setting one, so at most one tool is active at a time.
 */
#include "tools/editors/ToolHandler.h"

#include "core/ClassManager.h"
#include "tools/api/ITool.h"
#include "tools/api/ToolHost.h"

#include <algorithm>

namespace quor::tal2::tool {

namespace {

// Put before the tool's name, so "ObjectEditor" is looked up as "quor.tal2.tool.ObjectEditor".
constexpr const char* kClassPrefix = "quor.tal2.tool.";

// The class id of the tool's class; false for a class the registry does not know.
bool toolClassId(const std::string& name, unsigned int& classId) {
    return classManager && classManager->getClassID(kClassPrefix + name, classId);
}

rend::IRenderView* viewOf(world::IPlayer* player) {
    return player && toolHost ? toolHost->getPlayerView(player) : nullptr;
}

}  // namespace

ITool* ToolHandler::createTool(unsigned int classId) {
    if (!classManager)
        return nullptr;
    return static_cast<ITool*>(classManager->createInstance(classId, IID_ITool, nullptr));
}

// An unknown class or a failed creation returns before either list is touched, which keeps their
// indices matched.
bool ToolHandler::registerTool(const std::string& name) {
    unsigned int classId = 0;
    ITool* tool = toolClassId(name, classId) ? createTool(classId) : nullptr;
    if (!tool)
        return false;
    mActive.push_back(false);
    mTools.push_back(tool);
    return true;
}

// Returns the first tool whose class id matches, or -1, also for a name the registry does not
// know.
int ToolHandler::find(const std::string& name) const {
    unsigned int classId = 0;
    if (!toolClassId(name, classId))
        return -1;
    for (std::size_t i = 0; i < mTools.size(); ++i)
        if (mTools[i]->getClassID() == classId)
            return static_cast<int>(i);
    return -1;
}

bool ToolHandler::setToolActive(const std::string& name, const bool& active) {
    // Looked up before the flags are cleared, so an unknown name leaves the active tool as it was.
    // Switching a known tool off clears the others' flags too.
    const int index = find(name);
    if (index < 0)
        return false;
    // The tools that lose their bit are not told: they only stop getting input and draw calls.
    unactivateAllTools();
    ITool* tool = mTools[std::size_t(index)];
    tool->setActive(active);
    mActive[std::size_t(index)] = active;
    // Also when switched off, so that the console commands still reach the instance.
    if (name == "ObjectEditor")
        objectEditor2 = tool;
    else if (name == "ObjectAssembler")
        objectAssembler = tool;
    return true;
}

bool ToolHandler::isToolActive(const std::string& name) const {
    const int index = find(name);
    return index >= 0 && mActive[std::size_t(index)];
}

void ToolHandler::unactivateAllTools() { std::fill(mActive.begin(), mActive.end(), false); }

bool ToolHandler::isAnyToolActive() { return std::find(mActive.begin(), mActive.end(), true) != mActive.end(); }

void ToolHandler::updateActiveToolsInput(float tickLength, io::GameInput& gameInput, io::PlayerInput& playerInput,
    world::IPlayer* player) {
    if (!player)
        return;
    for (std::size_t i = 0; i < mTools.size(); ++i) {
        if (!mActive[i])
            continue;
        // The operator is set before each input call, as the player may differ from one call to
        // the next.
        mTools[i]->setOperator(player);
        mTools[i]->updateInput(tickLength, gameInput, playerInput, viewOf(player));
    }
}

void ToolHandler::drawActiveTools(world::IPlayer* player, int useView, fx::IFont* font) {
    for (std::size_t i = 0; i < mTools.size(); ++i) {
        if (!mActive[i])
            continue;
        // The view is null when useView is 0, without a player or without a tool host. Without a
        // font nothing is drawn.
        rend::IRenderView* view = useView != 0 ? viewOf(player) : nullptr;
        if (font)
            mTools[i]->draw(font, view);
    }
}

}  // namespace quor::tal2::tool
