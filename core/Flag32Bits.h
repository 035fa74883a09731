#pragma once
// Named flag bits of one flag word (the type T says whose): a value is a mask of bits to set and a
// mask of bits to clear. A constant made from a bit number claims that bit for T; two constants
// claiming one bit is a programming error that stops the program at start-up.
namespace quor::tal2 {

// Claims bit in the word of used bits; ends the program when it is claimed already or out of range.
void claimFlagBit(unsigned int& usedBits, int bit);

template <class T>
class Flag32Bits {
public:
    explicit Flag32Bits(int bit) : mSetMask(1u << (bit & 31)), mClearMask(0) {
        claimFlagBit(usedBits(), bit);
    }
    Flag32Bits(unsigned int setMask, unsigned int clearMask) : mSetMask(setMask), mClearMask(clearMask) {}

    unsigned int getSetMask() const { return mSetMask; }
    unsigned int getClearMask() const { return mClearMask; }
    // Every bit to set is set and every bit to clear is clear in flags.
    bool test(unsigned int flags) const { return (flags & mSetMask) == mSetMask && (flags & mClearMask) == 0; }
    unsigned int applyTo(unsigned int flags) const { return (flags | mSetMask) & ~mClearMask; }

private:
    static unsigned int& usedBits() {
        static unsigned int bits = 0;
        return bits;
    }

    unsigned int mSetMask;
    unsigned int mClearMask;
};

}  // namespace quor::tal2
