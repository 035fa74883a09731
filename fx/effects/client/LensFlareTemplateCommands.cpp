/*
 * Builds the console table through which scripts configure whichever lens flare template is
 * active. Rows for plain methods go through lensFlareCall, which binds a member function to
 * activeLensFlare, while the two properties bind a getter and a setter under one name. Both kinds
 * pass through onFlare, which ties the row to the class id CID_LensFlareTemplate. The server
 * directory defines lensFlareTemplateCommands as well, so a program links one of the two.
 */
#include "core/VectorConsole.h"
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/LensFlareTemplate.h"
#include "world/template/ActiveTemplate.h"

#include <string>

namespace quor::tal2::world {

namespace {

using LFT = LensFlareTemplate;

// The rows hold this function rather than a template pointer, because the table is built once
// while the active template is a matter of the moment.
LFT* activeLensFlare() { return activeTemplateOf<LFT, CID_LensFlareTemplate>(); }

// A row on the active lens flare template.
console::ConsoleRow onFlare(const console::ConsoleRow& row) { return onActive<LFT, CID_LensFlareTemplate>(row); }

// With auto the member's signature is deduced, so one helper serves setters and getters alike. An
// overloaded member would need a cast to pick one.
template <auto Member>
console::ConsoleRow lensFlareCall(const char* name) {
    return onFlare(console::method(name, console::on(&activeLensFlare, Member)));
}

}  // namespace

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

const ConsoleTable& lensFlareTemplateCommands() {
    using namespace world;
    using namespace console;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        lensFlareCall<&LFT::setFlareTexture>("setFlareTexture"),
        lensFlareCall<&LFT::setCoronaTexture>("setCoronaTexture"),
        lensFlareCall<&LFT::setFlareSize>("setFlareSize"),
        lensFlareCall<&LFT::setFlareSize2>("setFlareSize2"),
        lensFlareCall<&LFT::setCoronaSize>("setCoronaSize"),
        lensFlareCall<&LFT::setCoronaSize2>("setCoronaSize2"),
        lensFlareCall<&LFT::setFlareRot>("setFlareRot"),
        lensFlareCall<&LFT::setFlareFadeAngleFactor>("setFlareFadeAngleFactor"),
        lensFlareCall<&LFT::setCoronaRot>("setCoronaRot"),
        lensFlareCall<&LFT::setCoronaFadeAngleFactor>("setCoronaFadeAngleFactor"),
        lensFlareCall<&LFT::setFlareColor>("setFlareColor"),
        lensFlareCall<&LFT::setFlareColor2>("setFlareColor2"),
        lensFlareCall<&LFT::setCoronaColor>("setCoronaColor"),
        lensFlareCall<&LFT::setCoronaColor2>("setCoronaColor2"),
        lensFlareCall<&LFT::setLensFlareCount>("setLensFlareCount"),
        lensFlareCall<&LFT::setCoronaCount>("setCoronaCount"),
        lensFlareCall<&LFT::setIsSun>("setIsSun"),
        lensFlareCall<&LFT::getNumFlares>("getNumFlares"),
        lensFlareCall<&LFT::getNumCoronas>("getNumCoronas"),
        lensFlareCall<&LFT::getTotSprites>("getTotSprites"),
        lensFlareCall<&LFT::initLensFlares>("initLensFlares"),
        onFlare(property("flareScaleDistance", on(&activeLensFlare, &LFT::getFlareScaleDistance),
            on(&activeLensFlare, &LFT::setFlareScaleDistance))),
        onFlare(property("enable", on(&activeLensFlare, &LFT::getEnable), on(&activeLensFlare, &LFT::setEnable))),
    };
    return table;
}

}  // namespace quor::tal2::fx
