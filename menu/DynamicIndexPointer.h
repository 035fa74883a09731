#pragma once
// A pointer for several pads: while locked it numbers the pads 1 to 4 in the order of their first press, so
// the menus tell player 1 from player 2 whatever pads they hold; unlocked, every press is player 1. The lock
// actions switch the numbering from menu files; PlayerInputIndexData shows it as a data.
#include "menu/Action.h"
#include "menu/Data.h"
#include "menu/Pointer.h"

namespace quor::vyne {

class DynamicIndexPointer : public Pointer {
    VYNE_CLASS(DynamicIndexPointer)

public:
    static constexpr int kPads = 4;
    static constexpr int kNoNumber = 100;

    bool onRegister(System& system, Stream& stream) override;
    bool onButtonPress(System& system, int button, int inputIndex, int repeatCount) override;
    bool onButtonRelease(System& system, int button, int inputIndex) override;

    // Clears every number.
    void lock(bool locked);
    bool locked() const { return mLocked; }
    // The pad (0 to 3) numbered player + 1; 0 when none is.
    int padIndex(int player) const;

private:
    // Pads arrive as input index 1 to 4; any other index is no particular pad (0).
    static int pad(int inputIndex) { return inputIndex >= 1 && inputIndex <= kPads ? inputIndex : 0; }

    bool mLocked = false;
    int mOrder[kPads] = {kNoNumber, kNoNumber, kNoNumber, kNoNumber};
    int mCount = 0;
};

class LockPointerAction : public Action {
    VYNE_CLASS(LockPointerAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* inputIndexData = nullptr;  // kept for the files; the action does not use it
};

class UnlockPointerAction : public Action {
    VYNE_CLASS(UnlockPointerAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
};

// Element i is the pad that is player i + 1.
class PlayerInputIndexData : public Data {
    VYNE_CLASS(PlayerInputIndexData)

public:
    using Data::character;
    using Data::value;
    float value(System& system, int index) override;
    int character(System&, int, int) override { return 0; }
    int indexCount(System&) override { return DynamicIndexPointer::kPads; }
};

void registerDynamicIndexPointerClasses();

}  // namespace quor::vyne
