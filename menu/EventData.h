#pragma once
// The record every event travels as, and the event type numbers.
namespace quor::vyne {

enum EventType {
    EVENT_NONE = 0,
    EVENT_BUTTON_PRESS = 1,
    EVENT_BUTTON_RELEASE = 2,
    EVENT_BUTTON_RELEASE_OUTSIDE = 3,
    EVENT_UNICODE_PRESS = 4,
    EVENT_UNICODE_RELEASE = 5,
    EVENT_UNICODE_RELEASE_OUTSIDE = 6,
    EVENT_GAIN_FOCUS = 7,
    EVENT_LOST_FOCUS = 8,
    EVENT_POINTER_IN = 9,
    EVENT_POINTER_OUT = 10,
    EVENT_POINTER_MOVE = 11,
    EVENT_POINTER_MOVE_OUT = 12,
    EVENT_PRE_SHOW = 13,
    EVENT_POST_SHOW = 14,
    EVENT_PRE_HIDE = 15,
    EVENT_POST_HIDE = 16,
    EVENT_PRE_WAIT_SHOW = 17,
    EVENT_PRE_WAIT_HIDE = 18,
    EVENT_QUIT = 19,
    EVENT_DISABLE = 20,
    EVENT_ENABLE = 21,
    EVENT_UPDATE = 22,
};

struct EventData {
    int type = EVENT_NONE;
    int inputIndex = 0;
    float value = 0;
    float repeatCount = 0;
    float extra = 0;

    EventData() = default;
    explicit EventData(int t, int index = 0, float v = 0, float repeat = 0, float x = 0)
        : type(t), inputIndex(index), value(v), repeatCount(repeat), extra(x) {}
};

}  // namespace quor::vyne
