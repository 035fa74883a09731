#include "io/input/InputSampling.h"

namespace quor::tal2::io {

namespace {

// Every id starts unmapped at 0; a trigger reads 1 or 0, an axis its value (an id with both ends with the
// axis).
template <class Record>
void sample(Record& record, IControlMap& map) {
    record = Record();
    for (int id = 0; id < Record::kCount; ++id) {
        if (map.triggerExists(id)) {
            record.setInputIsMapped(id, true);
            record.setInputIsAnalog(id, false);
            record.setInput(id, map.getTriggerState(id));
        }
        if (map.axisExists(id)) {
            record.setInputIsMapped(id, true);
            record.setInput(id, map.getAxisValue(id));
            record.setInputIsAnalog(id, map.isAxisValueAnalogue(id));
        }
    }
}

}  // namespace

bool getPlayerInput(PlayerInput& record, IControlMap* map) {
    if (!map)
        return false;
    sample(record, *map);
    return true;
}

bool getGameInput(GameInput& record, IControlMap* map) {
    if (map)
        sample(record, *map);
    return true;
}

}  // namespace quor::tal2::io
