#pragma once
// The System's message queue: input is posted as messages and delivered, in order, during the update.
#include "menu/Memory.h"

namespace quor::vyne {

class System;

enum MessageType {
    MESSAGE_BUTTON_PRESS = 1,
    MESSAGE_BUTTON_RELEASE = 2,
    MESSAGE_UNICODE_PRESS = 4,
    MESSAGE_UNICODE_RELEASE = 5,
};

struct Message : Memory {
    Message* next = nullptr;
    int type;
    int inputIndex;
    float value;
    float repeatCount;
    float extra;

    Message(int t, int index, float v, float repeat, float x)
        : type(t), inputIndex(index), value(v), repeatCount(repeat), extra(x) {}
};

class MessageManager : public Memory {
public:
    // Keeps spareCount + 1 records ready.
    explicit MessageManager(int spareCount);
    MessageManager(const MessageManager&) = delete;
    MessageManager& operator=(const MessageManager&) = delete;
    ~MessageManager();

    // Queues a copy, reusing a spare record when there is one.
    Message* postMessage(System& system, const Message& message);
    bool processMessages(System& system);

    static bool buttonPress(System& system, int button, int inputIndex, int repeatCount);
    static bool buttonRelease(System& system, int button, int inputIndex);
    static bool unicodePress(System& system, int character, int inputIndex, int repeatCount);
    static bool unicodeRelease(System& system, int character, int inputIndex);

    int spareCount() const;
    int queuedCount() const;

private:
    static void deliver(System& system, const Message& message);
    static void freeList(Message* list);

    Message* mSpare = nullptr;
    Message* mFirst = nullptr;
    Message* mLast = nullptr;
};

}  // namespace quor::vyne
