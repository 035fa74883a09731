#include "fx/visual/client/VisualModule.h"

#include "core/ConsoleObjects.h"
#include "fx/api/FxModules.h"
#include "fx/font/NewRendFont.h"
#include "fx/sky/client/Sky.h"
#include "fx/visual/client/VisualCommands.h"

namespace quor::tal2::fx {

IModule* newVisualModule() { return new VisualModule(); }

VisualModule::VisualModule() = default;

VisualModule::~VisualModule() = default;

// The module's class: the render font.
void VisualModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_NewRendFont, kNewRendFontClassName, &NewRendFont::create);
}

bool VisualModule::init() {
    mSky = std::make_unique<Sky>();
    mySky = mSky.get();
    mainConsoleObjects.registerConsoleObjects(visualCommands().objects());
    return true;
}

bool VisualModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(visualCommands().objects());
    if (mySky == mSky.get())
        mySky = nullptr;
    mSky.reset();
    return true;
}

}  // namespace quor::tal2::fx
