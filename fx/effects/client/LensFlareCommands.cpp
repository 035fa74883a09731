#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/LensFlare.h"
#include "fx/effects/LensFlareGeom.h"
#include "world/template/ActiveTemplate.h"

namespace quor::tal2::world {

namespace {

// The geometry of the active object when that is a lens flare with sprites.
LensFlareGeom* activeGeometry() {
    LensFlare* lensFlare = activeObjectOf<LensFlare, CID_LensFlareTemplate>();
    return lensFlare ? lensFlare->getGeometry() : nullptr;
}

}  // namespace

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

// lensFlare.enable: the game-wide switch, read at the next draw.
const ConsoleTable& lensFlareCommands() {
    using namespace world;
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("lensFlare", 2),
        property(
            "enable", [] { return gLensFlareDB.mEnabled; }, [](bool on) { gLensFlareDB.mEnabled = on; })
            .dynamic(),
    };
    return table;
}

// Object: the occlusion quad of the active lens flare.
const ConsoleTable& lensFlareObjectCommands() {
    using namespace world;
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Object", 2),
        property("occlusionQuadVisible", on(&activeGeometry, &LensFlareGeom::getOcclusionQuadVisible),
            on(&activeGeometry, &LensFlareGeom::setOcclusionQuadVisible))
            .dynamic(),
        method("setOcclusionQuadWidthHeight", on(&activeGeometry, &LensFlareGeom::setOcclusionQuadWidthHeight))
            .dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::fx
