#include "fx/visual/client/VisualModule.h"

#include "core/ConsoleObjects.h"
#include "fx/api/FxModules.h"
#include "fx/visual/client/VisualCommands.h"

namespace quor::tal2::fx {

IModule* newVisualModule() { return new VisualModule(); }

// The module's classes; the render font joins here.
void VisualModule::getClassList(std::vector<ClassRegInfo>&) {}

bool VisualModule::init() {
    mainConsoleObjects.registerConsoleObjects(visualCommands().objects());
    return true;
}

bool VisualModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(visualCommands().objects());
    return true;
}

}  // namespace quor::tal2::fx
