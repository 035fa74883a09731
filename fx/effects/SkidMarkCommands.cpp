/*
 * Builds the console table of the skid mark store. Nearly every row is bound to the one global
 * gWheelTrackDB, so a command acts on the store directly and needs no active object or template.
 * Lambdas stand in where the console's argument types differ from those of the store's methods.
 */
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/WheelTrackDB.h"

#include <string>

namespace quor::tal2::fx {

// skidMark: the store's settings; numSkidMarks is the class's, so its row is the static one.
const ConsoleTable& skidMarkCommands() {
    using namespace world;
    using namespace console;
    using DB = WheelTrackDB;
    // The enable row goes through lambdas because the store's getter gives a bool while its setter
    // takes an int.
    static const ConsoleTable table{
        SetConsoleClassDefaults("skidMark", 2),
        property("numSkidMarks", &DB::getNumSkidMarks, &DB::setNumSkidMarks),
        property("patchSize", on(&gWheelTrackDB, &DB::getPatchSize), on(&gWheelTrackDB, &DB::setPatchSize)).dynamic(),
        property("numPatches", on(&gWheelTrackDB, &DB::getNumPatches), on(&gWheelTrackDB, &DB::setNumPatches))
            .dynamic(),
        property("showBump", on(&gWheelTrackDB, &DB::getShowBump), on(&gWheelTrackDB, &DB::setShowBump)).dynamic(),
        method("setTexture", on(&gWheelTrackDB, &DB::setTexture)).dynamic(),
        method("setBumpTexture", on(&gWheelTrackDB, &DB::setBumpTexture)).dynamic(),
        method("setMaterialSkidMarkExtraWidth",
            [](int material, float width) {
                // The console row takes an int and the store an unsigned index, hence the cast; -1
                // would arrive as 4294967295.
                gWheelTrackDB.setMaterialSkidMarkExtraWidth(static_cast<unsigned int>(material), width);
            })
            .dynamic(),
        method("setMaterialTrigLevels", on(&gWheelTrackDB, &DB::setMaterialTrigLevels)).dynamic(),
        property(
            "enable", [] { return gWheelTrackDB.getEnable(); }, [](bool on) { gWheelTrackDB.setEnable(on ? 1 : 0); })
            .dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::fx
