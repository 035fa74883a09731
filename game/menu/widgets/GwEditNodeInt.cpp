/*
 * Keeps a digits-only text and a number variable in agreement. While the box has focus the text
 * leads: textEdited turns it into the number. Without focus the number leads: onUpdate shows a
 * changed number as text and pulls it into the limits. mLastNumber lets onUpdate tell a change
 * made elsewhere from the box's own.
 */
#include <string>

#include "game/menu/widgets/GwEditNode.h"
#include "menu/Data.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwEditNodeInt, GwEditNode, "quor::vyne::GwEditNodeInt")

bool GwEditNodeInt::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamFont(system, font, "Font") &&
           stream.streamData(system, number, "Int", nullptr) && stream.streamData(system, text, "String", nullptr) &&
           stream.streamInt(minimum, "Min value (-1 = no limit)") &&
           stream.streamInt(maximum, "Max value (-1 = no limit)") &&
           stream.streamAction(system, selectAction, "Select action", nullptr) && bindEditData(system, stream) &&
           streamFocus(stream);
}

void GwEditNodeInt::showNumber(System& system, int value) { write(system, std::to_string(value)); }

int GwEditNodeInt::textValue(System& system) {
    const std::string shown = editText(system, text);
    if (shown.empty())
        return minimum == -1 ? 0 : minimum;
    return textNumber(shown);
}

void GwEditNodeInt::leavingByPointer(System& system) {
    if (text && text->stringLength(system) == 0)
        showNumber(system, minimum == -1 ? 0 : minimum);
}

// Replaces the parent's test without calling it, so control-V pastes nothing here and a minus sign
// cannot be typed.
bool GwEditNodeInt::accepts(System&, Rectangle&, Mode&, int character, int) {
    return character >= '0' && character <= '9';
}

void GwEditNodeInt::textEdited(System& system) {
    number->set(system, float(textValue(system)));
    mLastNumber = number->value(system);
}

bool GwEditNodeInt::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!GwEditNode::onUpdate(system, mode, rectangle, seconds))
        return false;
    if (!number || !text)
        return true;
    // mLastNumber starts at 0, so a number that is 0 at the start would not count as changed below
    // and the text would not show it.
    if (mFirstUpdate) {
        mFirstUpdate = false;
        showNumber(system, truncatedNumber(number->value(system)));
    }
    if (focus())
        return true;
    const float value = number->value(system);
    if (value != mLastNumber)
        showNumber(system, truncatedNumber(value));
    // Taken before the limits act, so a corrected number counts as a change next time: with
    // minimum 5 and number 2 the text shows 2 now and 5 one update later.
    mLastNumber = value;
    if (minimum == -1 && maximum == -1)
        return true;
    if (maximum != -1 && number->value(system) > float(maximum))
        number->set(system, float(maximum));
    if (minimum != -1 && number->value(system) < float(minimum))
        number->set(system, float(minimum));
    if (maximum != -1 && textNumber(editText(system, text)) > maximum)
        showNumber(system, maximum);
    return true;
}

}  // namespace quor::vyne
