// The "Sky" and "Cloud" console objects: Sky addresses mySky, Cloud the sky's current layer, and each is
// refused as not active while its target is missing.
#include "core/VectorConsole.h"
#include "fx/sky/client/Sky.h"
#include "fx/sky/client/CloudLayer.h"
#include "fx/visual/client/VisualCommands.h"
#include "io/api/GamePathConsole.h"
#include "rend/api/BlendModeText.h"

namespace quor::tal2::fx {

namespace {

// Asked anew at each command, so a Cloud command reaches the layer that is current at that moment:
// the one just added, the one chosen by getCloudbyName, or the newest after a removal.
CloudLayer* currentCloud() {
    Sky* sky = gameSky();
    return sky ? sky->currentCloud() : nullptr;
}

constexpr const char* kText = "std::string";

}  // namespace

// The rows hold gameSky itself, not its result, so the table can be built before a sky exists. The
// order of commands matters in a script: setSkyTextures has to come before initSky, which loads
// the faces, and the cloud offsets after it, since initSky resets them.
std::vector<console::ConsoleRow> skyRows() {
    using console::method;
    // Sky::scriptText writes many of these names as plain text. Renaming a row means changing the
    // name there as well, or saved scripts call a command that no longer exists.
    return {
        SetConsoleClassDefaults("Sky", 2),
        method("initSky", console::on(&gameSky, &Sky::initSky)).dynamic(),
        method("addCloud", console::on(&gameSky, &Sky::addCloud)).dynamic(),
        method("getNClouds", console::on(&gameSky, &Sky::getNClouds)).dynamic(),
        method("removeCloud", console::on(&gameSky, &Sky::removeCloud)).dynamic(),
        method("removeAll", console::on(&gameSky, &Sky::removeAll)).dynamic(),
        method("closeSky", console::on(&gameSky, &Sky::closeSky)).dynamic(),
        method("setCloudFog", console::on(&gameSky, &Sky::setCloudFog)).dynamic(),
        method("changeOfsSkyHeight", console::on(&gameSky, &Sky::changeOfsSkyHeight)).dynamic(),
        method("changeOfsCloudDist", console::on(&gameSky, &Sky::changeOfsCloudDist)).dynamic(),
        method("changeOfsCloudHeight", console::on(&gameSky, &Sky::changeOfsCloudHeight)).dynamic(),
        method("changeOfsRndTexPos", console::on(&gameSky, &Sky::changeOfsRndTexPos)).dynamic(),
        method("setRotAngle", console::on(&gameSky, &Sky::setRotAngle)).dynamic(),
        method("getCloudbyName", console::on(&gameSky, &Sky::getCloudbyName)).dynamic(),
        method("setTexture", console::on(&gameSky, &Sky::setTexture)).dynamic(),
        // A path outside the game's folders refuses the command: no file is written.
        method("saveAll", console::on(&gameSky, &Sky::saveAll)).dynamic().argType(0, kText),
        method("setSun", console::on(&gameSky, &Sky::setSun)).dynamic(),
        method("setSunLightDirection", console::on(&gameSky, &Sky::setSunLightDirection)).dynamic(),
        console::property("sunLightDirectionVec", console::on(&gameSky, &Sky::getSunLightDirectionVec),
            console::on(&gameSky, &Sky::setSunLightDirectionVec))
            .dynamic(),
        method("setSkyTextures", console::on(&gameSky, &Sky::setSkyTextures)).dynamic(),
    };
}

// These commands change one layer, not the whole list. setTexScale has to come before setTexPos,
// because it moves the position back to (0, 0). A height set here lasts until changeOfsCloudHeight
// or changeOfsCloudDist recomputes the heights of the list.
std::vector<console::ConsoleRow> cloudRows() {
    using console::method;
    // The type name both blend rows give for argument 0, so that the modes are written as words,
    // as CloudLayer::save writes them.
    constexpr const char* kBlendMode = "rend::BlendMode";
    // CloudLayer::save writes the names of the setters as text, so the two have to change
    // together.
    return {
        SetConsoleClassDefaults("Cloud", 2),
        method("setName", console::on(&currentCloud, &CloudLayer::setName)).dynamic(),
        // A word that names no mode refuses the command.
        method("setSrcBlend", console::on(&currentCloud, &CloudLayer::setSrcBlend)).dynamic().argType(0, kBlendMode),
        method("setDstBlend", console::on(&currentCloud, &CloudLayer::setDstBlend)).dynamic().argType(0, kBlendMode),
        method("setTexScale", console::on(&currentCloud, &CloudLayer::setTexScale)).dynamic(),
        method("setSpeed", console::on(&currentCloud, &CloudLayer::setSpeed)).dynamic(),
        method("setTexPos", console::on(&currentCloud, &CloudLayer::setTexPos)).dynamic(),
        method("setTexture", console::on(&currentCloud, &CloudLayer::setTexture)).dynamic(),
        method("setHeight", console::on(&currentCloud, &CloudLayer::setHeight)).dynamic(),
        method("getTexScale", console::on(&currentCloud, &CloudLayer::getTexScale)).dynamic(),
    };
}

}  // namespace quor::tal2::fx
