#include "menu/Event.h"

#include "menu/Button.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Event, Object, "quor::vyne::Event")
VYNE_DEFINE_CLASS(TypeEvent, Event, "quor::vyne::TypeEvent")
// The type-keeping kinds are all kinds of TypeEvent; an extended one is not a kind of its plain sibling.
VYNE_DEFINE_CLASS(ButtonEvent, TypeEvent, "quor::vyne::ButtonEvent")
VYNE_DEFINE_CLASS(ExtendedButtonEvent, TypeEvent, "quor::vyne::ExtendedButtonEvent")
VYNE_DEFINE_CLASS(UnicodeEvent, TypeEvent, "quor::vyne::UnicodeEvent")
VYNE_DEFINE_CLASS(ExtendedUnicodeEvent, TypeEvent, "quor::vyne::ExtendedUnicodeEvent")
VYNE_DEFINE_CLASS(AnyKeyEvent, Event, "quor::vyne::AnyKeyEvent")

namespace {

// The value after i in the run first ... last: first from below it, 0 after the last.
int nextInRun(int i, int first, int last) { return i < first ? first : (i < last ? i + 1 : 0); }

}  // namespace

bool Event::onCheck(System&, EventData& event) { return mInputIndex == 0 || mInputIndex == event.inputIndex; }

bool Event::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamUbyte(mInputIndex, "Input index (0 == all indexes)");
}

bool Event::Check(System& system, Event* filter, EventData& event) { return filter && filter->onCheck(system, event); }

const char* Event::name(int type) {
    static const char* const names[] = {"No event", "ButtonPress", "ButtonRelease", "ButtonReleaseOutside",
        "UnicodePress", "UnicodeRelease", "UnicodeReleaseOutside", "GainFocus", "LostFocus", "PointerIn", "PointerOut",
        "PointerMove", "PointerMoveOut", "PreShow", "PostShow", "PreHide", "PostHide", "PreWaitShow", "PreWaitHide",
        "Quit", "Disable", "Enable", "Update"};
    return type >= EVENT_NONE && type <= EVENT_UPDATE ? names[type] : nullptr;
}

bool TypeEvent::onCheck(System& system, EventData& event) { return checkType(system, event); }

bool TypeEvent::onStream(System& system, Stream& stream) {
    return streamBase(system, stream) && stream.streamIndex(mType, nextIndex, Event::name, "Event type");
}

int TypeEvent::nextIndex(int type) { return nextInRun(type, EVENT_BUTTON_PRESS, EVENT_UPDATE); }

bool ButtonEvent::onCheck(System& system, EventData& event) {
    return checkType(system, event) && static_cast<float>(mButton) == event.value;
}

bool ButtonEvent::onStream(System& system, Stream& stream) {
    int& type = mutableType();
    return streamBase(system, stream) && stream.streamIndex(type, eventNextIndex, Event::name, "Event type") &&
           stream.streamIndex(mButton, buttonNextIndex, Button::buttonName, "Button type");
}

int ButtonEvent::eventNextIndex(int type) { return nextInRun(type, EVENT_BUTTON_PRESS, EVENT_BUTTON_RELEASE_OUTSIDE); }

int ButtonEvent::buttonNextIndex(int button) { return nextInRun(button, Button::SELECT, Button::LAST); }

bool UnicodeEvent::onCheck(System& system, EventData& event) {
    return checkType(system, event) && static_cast<float>(mUnicode) == event.value;
}

bool UnicodeEvent::onStream(System& system, Stream& stream) {
    int& type = mutableType();
    return streamBase(system, stream) && stream.streamIndex(type, eventNextIndex, Event::name, "Event type") &&
           stream.streamWchar(mUnicode, "Unicode");
}

int UnicodeEvent::eventNextIndex(int type) {
    return nextInRun(type, EVENT_UNICODE_PRESS, EVENT_UNICODE_RELEASE_OUTSIDE);
}

bool AnyKeyEvent::onCheck(System& system, EventData& event) {
    if (!Event::onCheck(system, event) || mPhase < PRESSED || mPhase > RELEASED_OUTSIDE)
        return false;
    // Phase p is the button event p and the character event p + 3.
    return event.type == mPhase || event.type == mPhase + 3;
}

bool AnyKeyEvent::onStream(System& system, Stream& stream) {
    return Event::onStream(system, stream) && stream.streamIndex(mPhase, nextIndex, string, "Event type");
}

int AnyKeyEvent::nextIndex(int phase) { return nextInRun(phase, PRESSED, RELEASED_OUTSIDE); }

const char* AnyKeyEvent::string(int phase) {
    static const char* const names[] = {"pressed", "released", "released outside"};
    return phase >= PRESSED && phase <= RELEASED_OUTSIDE ? names[phase - 1] : nullptr;
}

void registerEventClasses() {
    Event::absoluteClass();
    TypeEvent::absoluteClass();
    ButtonEvent::absoluteClass();
    ExtendedButtonEvent::absoluteClass();
    UnicodeEvent::absoluteClass();
    ExtendedUnicodeEvent::absoluteClass();
    AnyKeyEvent::absoluteClass();
}

}  // namespace quor::vyne
