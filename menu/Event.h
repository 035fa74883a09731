#pragma once
// Event filters: menu files attach them to action nodes to say which happenings a node reacts to. Matching
// is exact, and a filter input index of 0 accepts every source.
#include <cstdint>

#include "menu/EventData.h"
#include "menu/Object.h"
#include "menu/Stream.h"

namespace quor::vyne {

class Event : public Object {
    VYNE_CLASS(Event)

public:
    virtual bool onCheck(System& system, EventData& event);
    bool onStream(System& system, Stream& stream) override;

    // False for no filter.
    static bool Check(System& system, Event* filter, EventData& event);
    // Null outside 0 ... 22.
    static const char* name(int type);
    using Object::name;

    std::uint8_t inputIndex() const { return mInputIndex; }
    void setInputIndex(std::uint8_t index) { mInputIndex = index; }

private:
    std::uint8_t mInputIndex = 0;
};

class TypeEvent : public Event {
    VYNE_CLASS(TypeEvent)

public:
    TypeEvent() = default;
    bool onCheck(System& system, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;
    static int nextIndex(int type);

    int type() const { return mType; }
    void setType(int type) { mType = type; }

protected:
    explicit TypeEvent(int type) : mType(type) {}
    // The base filter and the type: the kinds below stream these themselves, with narrower lists.
    bool checkType(System& system, EventData& event) { return Event::onCheck(system, event) && event.type == mType; }
    bool streamBase(System& system, Stream& stream) { return Event::onStream(system, stream); }
    int& mutableType() { return mType; }

private:
    int mType = EVENT_BUTTON_PRESS;
};

class ButtonEvent : public TypeEvent {
    VYNE_CLASS(ButtonEvent)

public:
    ButtonEvent() : TypeEvent(EVENT_BUTTON_PRESS) {}
    bool onCheck(System& system, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;
    static int eventNextIndex(int type);
    static int buttonNextIndex(int button);

    int button() const { return mButton; }
    void setButton(int button) { mButton = button; }

private:
    int mButton = 1;
};

// A plain kind that also compares the repeat count; menu files always stream it.
template <class Plain>
class RepeatedEvent : public Plain {
public:
    bool onCheck(System& system, EventData& event) override {
        return Plain::onCheck(system, event) && static_cast<float>(mRepeatCount) == event.repeatCount;
    }
    bool onStream(System& system, Stream& stream) override {
        return Plain::onStream(system, stream) && stream.streamInt(mRepeatCount, "Repeat count");
    }
    void setRepeatCount(int count) { mRepeatCount = count; }

private:
    int mRepeatCount = 1;
};

class ExtendedButtonEvent : public RepeatedEvent<ButtonEvent> {
    VYNE_CLASS(ExtendedButtonEvent)
};

class UnicodeEvent : public TypeEvent {
    VYNE_CLASS(UnicodeEvent)

public:
    UnicodeEvent() : TypeEvent(EVENT_UNICODE_PRESS) {}
    bool onCheck(System& system, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;
    static int eventNextIndex(int type);

    void setCharacter(wchar_t character) { mUnicode = character; }

private:
    wchar_t mUnicode = 0;
};

class ExtendedUnicodeEvent : public RepeatedEvent<UnicodeEvent> {
    VYNE_CLASS(ExtendedUnicodeEvent)
};

// Any press, release or release outside, of a button or a character.
class AnyKeyEvent : public Event {
    VYNE_CLASS(AnyKeyEvent)

public:
    enum { PRESSED = 1, RELEASED = 2, RELEASED_OUTSIDE = 3 };
    bool onCheck(System& system, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;
    static int nextIndex(int phase);
    static const char* string(int phase);
    void setPhase(int phase) { mPhase = phase; }

private:
    int mPhase = PRESSED;
};

void registerEventClasses();

}  // namespace quor::vyne
