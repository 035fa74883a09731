#pragma once
// Actions that move the pointer, and with it the focus: to a point the data give, or to the centre of the
// n-th tabstop of the whole menu.
#include "menu/Action.h"
#include "menu/Iterator.h"
#include "menu/PaintData.h"

namespace quor::vyne {

class Data;

class SetFocusAction : public Action {
    VYNE_CLASS(SetFocusAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* x = nullptr;
    Data* y = nullptr;
};

class SetTabstopAction : public Action {
    VYNE_CLASS(SetTabstopAction)

public:
    bool onEvent(System& system, Rectangle& rect, Mode& mode, EventData& event) override;
    bool onStream(System& system, Stream& stream) override;

    Data* tabstopIndex = nullptr;
};

// Every tabstop counts, enabled or not, numbered from 0 in walk order.
class TabstopIndexIterator final : public Iterator {
public:
    TabstopIndexIterator(System& system, int index);
    // Moves the pointer to the found point (where it was when nothing was found).
    ~TabstopIndexIterator();
    TabstopIndexIterator(const TabstopIndexIterator&) = delete;
    TabstopIndexIterator& operator=(const TabstopIndexIterator&) = delete;

    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;

private:
    System& mSystem;
    long long mRemaining;  // wide enough for the largest index plus one
    Coordinate2 mFound;
};

void registerFocusActionClasses();

}  // namespace quor::vyne
