/*
 * Writes menu data when an event reaches an action: a handler reads its source data, then stores
 * the result through the variable's set(). The handlers check their data pointers first and write
 * nothing when one they need is null. They return false whether or not they wrote. The soft and
 * sine actions share one handler, which leaves the distance of a move to the virtual step().
 */
#include "menu/VariableAction.h"

#include <algorithm>
#include <cmath>

#include "core/MathScalar.h"
#include "menu/Data.h"
#include "menu/EventData.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(SetVariableAction, Action, "quor::vyne::SetVariableAction")
VYNE_DEFINE_CLASS(SetStringAction, Action, "quor::vyne::SetStringAction")
VYNE_DEFINE_CLASS(ToggleVariableAction, Action, "quor::vyne::ToggleVariableAction")
VYNE_DEFINE_CLASS(ModifyVariableAction, Action, "quor::vyne::ModifyVariableAction")
VYNE_DEFINE_CLASS(SetVariableSoftAction, SetVariableAction, "quor::vyne::SetVariableSoftAction")
VYNE_DEFINE_CLASS(SetVariableSineAction, SetVariableSoftAction, "quor::vyne::SetVariableSineAction")
VYNE_DEFINE_CLASS(SetVariableSinusAction, SetVariableSineAction, "quor::vyne::SetVariableSinusAction")
VYNE_DEFINE_CLASS(SetVariableArrayAction, SetVariableAction, "quor::vyne::SetVariableArrayAction")

namespace {

constexpr const char* kSinusWarning =
    "Vyne: Warning: DEPRECATED, SetVariableSinusAction should be replaced with SetVariableSineAction\r\n";

// SetStringAction does not derive from SetVariableAction, so the two share their streaming here.
// The variable goes first, and a failure there leaves data unstreamed.
bool streamPair(System& system, Stream& stream, Data*& variable, Data*& data) {
    return stream.streamData(system, variable, "Variable", nullptr) && stream.streamData(system, data, "Data", nullptr);
}

}  // namespace

// The value travels as a float, so an IntData holding 16777217 arrives as 16777216.
bool SetVariableAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    if (variable && data)
        variable->set(system, data->value(system));
    return false;
}

bool SetVariableAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && streamPair(system, stream, variable, data);
}

bool SetStringAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    if (!variable || !data)
        return false;
    // The local copy lets both pointers name the same data: WstringData::set frees its old text
    // before it copies the new one.
    char text[kTextSize];
    data->stringCopy(system, text, kTextSize);
    variable->set(system, static_cast<const char*>(text));
    return false;
}

bool SetStringAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && streamPair(system, stream, variable, data);
}

bool ToggleVariableAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    // Any value but zero counts as on, so 0.5 and -3 both become 0.
    if (variable)
        variable->set(system, variable->value(system) == 0.0f ? 1.0f : 0.0f);
    return false;
}

bool ToggleVariableAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, variable, "Variable", nullptr);
}

bool ModifyVariableAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    if (!variable)
        return false;
    float v = variable->value(system) + modifyValue;
    // The sign of the step picks the side of the limit: 8 plus 5 with limit 10 gives 10, and 8
    // minus 5 with limit 4 gives 4. A variable already past the limit is pulled back to it. A zero
    // step ignores the limit and writes the value back.
    if (modifyValue < 0.0f)
        v = std::max(v, limitValue);
    else if (modifyValue > 0.0f)
        v = std::min(v, limitValue);
    variable->set(system, v);
    return false;
}

bool ModifyVariableAction::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, variable, "Variable", nullptr) &&
           stream.streamFloat(modifyValue, "Modify value") && stream.streamFloat(limitValue, "Limit value");
}

bool SetVariableSoftAction::onEvent(System& system, Rectangle&, Mode&, EventData& event) {
    // Other events are ignored because step() takes event.value as seconds.
    if (event.type != EVENT_UPDATE || !variable || !data)
        return false;
    const float current = variable->value(system);
    const float target = data->value(system);
    const float s = step(event.value, std::fabs(target - current));
    // The clamp stops a long tick from overshooting: at speed 100, 0.25 seconds from 90 towards
    // 100 would reach 115 but gives 100. Equal values, or a NaN on either side, write nothing.
    if (current < target)
        variable->set(system, std::min(current + s, target));
    else if (current > target)
        variable->set(system, std::max(current - s, target));
    return false;
}

bool SetVariableSoftAction::onStream(System& system, Stream& stream) {
    return SetVariableAction::onStream(system, stream) && stream.streamFloat(speed, "Speed");
}

float SetVariableSineAction::step(float seconds, float gap) const {
    // The negated test sends a NaN gap to the linear step, and a braking distance of 0 as well, so
    // the division below never sees 0.
    if (!(gap < brakingDistance))
        return SetVariableSoftAction::step(seconds, gap);
    // At the full braking distance the angle is about 0 and the speed is whole, so braking starts
    // without a jump. At half of it the cosine is about 0.71. The constant lies just below half
    // pi, which keeps the cosine above zero as the gap closes.
    const float angle = 1.57075f - (3.1415f * (gap / brakingDistance)) * 0.5f;
    const auto k = static_cast<float>(std::cos(static_cast<double>(angle)));
    return speed * (seconds * k);
}

bool SetVariableSineAction::onStream(System& system, Stream& stream) {
    return SetVariableSoftAction::onStream(system, stream) && stream.streamFloat(brakingDistance, "Braking distance");
}

// Adds just the warning; events, stepping and streamed fields are those of SetVariableSineAction.
bool SetVariableSinusAction::onCreate(System& system) {
    system.printf("%s", kSinusWarning);
    return SetVariableSineAction::onCreate(system);
}

bool SetVariableSinusAction::onLoad(System& system, IStream& stream) {
    system.printf("%s", kSinusWarning);
    return SetVariableSineAction::onLoad(system, stream);
}

bool SetVariableArrayAction::onEvent(System& system, Rectangle&, Mode&, EventData&) {
    // Without an index nothing is written; there is no fallback to the whole variable.
    if (!variable || !data || !index)
        return false;
    // Saturating: a NaN index is element 0 and an infinite one lies past every element.
    variable->set(system, tal2::truncToInt(index->value(system)), data->value(system));
    return false;
}

bool SetVariableArrayAction::onStream(System& system, Stream& stream) {
    return SetVariableAction::onStream(system, stream) && stream.streamData(system, index, "Index", nullptr);
}

// Keep this in step with the VYNE_DEFINE_CLASS lines above: each class defined there is registered
// here.
void registerVariableActionClasses() {
    SetVariableAction::absoluteClass();
    SetStringAction::absoluteClass();
    ToggleVariableAction::absoluteClass();
    ModifyVariableAction::absoluteClass();
    SetVariableSoftAction::absoluteClass();
    SetVariableSineAction::absoluteClass();
    SetVariableSinusAction::absoluteClass();
    SetVariableArrayAction::absoluteClass();
}

}  // namespace quor::vyne
