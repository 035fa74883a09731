// The game's visual effects module: its class, the render font; the game's sky, which it makes into mySky at
// init and deletes at close; and the console objects of the sky, the cloud layers and the weather.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"
#include "fx/api/FxModules.h"
#include "fx/font/NewRendFont.h"
#include "fx/sky/client/Sky.h"
#include "fx/visual/client/VisualCommands.h"

#include <memory>

namespace quor::tal2::fx {

namespace {

class VisualParts : public ModuleParts {
public:
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.emplace_back(CID_NewRendFont, kNewRendFontClassName, &NewRendFont::create);
    }
    static const ConsoleObjectList& commands() { return visualCommands().objects(); }
    bool init() {
        mSky = std::make_unique<Sky>();
        mySky = mSky.get();
        return true;
    }
    bool close() {
        if (mySky == mSky.get())
            mySky = nullptr;
        mSky.reset();
        return true;
    }

private:
    std::unique_ptr<Sky> mSky;
};

}  // namespace

IModule* newVisualModule() { return new ModuleOf<VisualParts>(); }

}  // namespace quor::tal2::fx
