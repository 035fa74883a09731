#include "io/net/ReplyLimit.h"

#include <algorithm>

namespace quor::tal2::io {

ReplyLimit::ReplyLimit(unsigned int perAddress, unsigned int total, unsigned int windowMs)
    : mPerAddress(perAddress), mTotal(std::min(total, kMaxTotal)), mWindowMs(windowMs) {}

bool ReplyLimit::allow(std::uint32_t address, unsigned int now) {
    if (!mStarted || now - mWindowStart >= mWindowMs) {
        mStarted = true;
        mWindowStart = now;
        mUsed = mEntries = 0;
    }
    if (mUsed >= mTotal)
        return false;
    // An address enters with its first reply, so the addresses of a window fit the table.
    Count* const end = mCounts.data() + mEntries;
    Count* count = std::find_if(mCounts.data(), end, [&](const Count& c) { return c.address == address; });
    if (count != end && count->replies >= mPerAddress)
        return false;
    if (count == end) {
        *count = Count{address, 0};
        ++mEntries;
    }
    ++count->replies;
    ++mUsed;
    return true;
}

}  // namespace quor::tal2::io
