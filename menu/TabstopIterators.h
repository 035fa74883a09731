#pragma once
// The searches over the tabstops of a chain.
#include "menu/Iterator.h"
#include "menu/PaintData.h"

namespace quor::vyne {

// The nearest tabstop in a direction, or for Tab the one after the tabstop under the start.
class TabstopIterator final : public Iterator {
public:
    TabstopIterator(System& system, Coordinate2 start, int button)
        : Iterator(1), mSystem(system), mStart(start), mChosen(start), mButton(button) {}
    // Moves the pointer to the chosen coordinate (the start when nothing was chosen).
    ~TabstopIterator();
    TabstopIterator(const TabstopIterator&) = delete;
    TabstopIterator& operator=(const TabstopIterator&) = delete;

    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;
    int chosenIndex() const { return mChosenIndex; }

private:
    void consider(const Coordinate2& centre);
    void tab(const Coordinate2& centre);

    System& mSystem;
    Coordinate2 mStart;
    Coordinate2 mChosen;
    int mButton;
    float mBest = 0.0f;  // the best distance, or the Tab state
    int mChosenIndex = -1;
    int mCount = 0;
};

class FindTabstopIndexCoordinateIterator final : public Iterator {
public:
    FindTabstopIndexCoordinateIterator(int index, Coordinate2 pointer)
        : Iterator(1), mWanted(index < 0 ? 0 : index), mFound(pointer) {}
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;
    Coordinate2 found() const { return mFound; }

private:
    int mWanted;
    int mCurrent = -1;
    Coordinate2 mFound;
};

class FindTabstopCoordinateIndexIterator final : public Iterator {
public:
    explicit FindTabstopCoordinateIndexIterator(Coordinate2 sought) : Iterator(2), mSought(sought) {}
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;
    int index() const { return mIndex; }

private:
    Coordinate2 mSought;
    int mIndex = -1;
    bool mFound = false;
};

}  // namespace quor::vyne
