#include "game/menu/widgets/MenuPublisher.h"

#include "game/menu/widgets/MenuVariables.h"
#include "menu/Data.h"
#include "menu/System.h"

namespace quor::gw::menu {

vyne::Data* MenuPublisher::enter(vyne::Data* made, const char* group, const char* name) {
    if (!made) {
        if (mFlavour == Flavour::Root)
            mStopped = true;
        else
            registerError(name ? name : "", group ? group : "");
        return nullptr;
    }
    if (mSystem.registerData(made, group))
        return made;
    // The system has reported why; what it does not own would be lost.
    made->kill();
    return nullptr;
}

void MenuPublisher::enterFunction(vyne::Function* made, const char* group) {
    if (!mSystem.registerFunction(made, group) && made)
        made->kill();
}

}  // namespace quor::gw::menu
