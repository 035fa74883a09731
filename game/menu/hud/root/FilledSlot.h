#pragma once
// One global slot the root fills with one of its parts for as long as it holds this: filled at the making when
// the part is there (a slot a test filled stays as it was without one), emptied at the end if it still holds
// the part. No part fills or empties its own slot.
namespace quor::gw {

template <class Part>
class FilledSlot {
public:
    FilledSlot(Part*& slot, Part* part) : mSlot(slot), mPart(part) {
        if (part)
            slot = part;
    }
    ~FilledSlot() {
        if (mPart && mSlot == mPart)
            mSlot = nullptr;
    }
    FilledSlot(const FilledSlot&) = delete;
    FilledSlot& operator=(const FilledSlot&) = delete;

private:
    Part*& mSlot;
    Part* const mPart;
};

}  // namespace quor::gw
