#include "menu/StateData.h"

#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(PointerXData, Data, "quor::vyne::PointerXData")
VYNE_DEFINE_CLASS(PointerYData, Data, "quor::vyne::PointerYData")
VYNE_DEFINE_CLASS(FocusLockedData, Data, "quor::vyne::FocusLockedData")
VYNE_DEFINE_CLASS(ToggleData, Data, "quor::vyne::ToggleData")

float& PointerCoordinateData::coordinate(System& system) {
    Coordinate2& position = system.pointerPosition();
    return mY ? position.y : position.x;
}

bool PointerCoordinateData::set(System& system, const char* text) { return set(system, Memory::stringToFloat(text)); }

bool PointerCoordinateData::set(System& system, float value) {
    coordinate(system) = value;
    return true;
}

int PointerCoordinateData::character(System& system, int position) {
    return mText.character(coordinate(system), position);
}

float FocusLockedData::value(System& system) { return static_cast<float>(system.focusLockCount()); }

int FocusLockedData::character(System& system, int position) {
    return textCharacter(system.focusLockCount() != 0 ? "true" : "false", position);
}

Data* ToggleData::chosen(System& system) { return mToggle && mToggle->value(system) == 0.0f ? mData1 : mData2; }

bool ToggleData::set(System& system, const char* text) {
    Data* d = chosen(system);
    return d && d->set(system, text);
}

bool ToggleData::set(System& system, float value) {
    Data* d = chosen(system);
    return d && d->set(system, value);
}

float ToggleData::value(System& system) {
    Data* d = chosen(system);
    return d ? d->value(system) : 0.0f;
}

int ToggleData::character(System& system, int position) {
    Data* d = chosen(system);
    return d ? d->character(system, position) : 0;
}

bool ToggleData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, mToggle, "Toggle data", nullptr) &&
           stream.streamData(system, mData1, "Data 1", nullptr) && stream.streamData(system, mData2, "Data 2", nullptr);
}

void registerStateDataClasses() {
    PointerXData::absoluteClass();
    PointerYData::absoluteClass();
    FocusLockedData::absoluteClass();
    ToggleData::absoluteClass();
}

}  // namespace quor::vyne
