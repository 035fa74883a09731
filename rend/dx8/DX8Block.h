#pragma once
// What every device and system-memory block keeps: its range in its mapper's buffer and whether it has
// been filled.
#include "core/Debug.h"

namespace quor::tal2::rend {

template <class Impl>
class DX8Block : public Impl {
public:
    void setStartIndex(unsigned int index) override { mStartIndex = index; }
    void setEndIndex(unsigned int index) override { mEndIndex = index; }
    unsigned int getStartIndex() override { return mStartIndex; }
    unsigned int getEndIndex() override { return mEndIndex; }
    bool containsData() override { return mContainsData; }

protected:
    ~DX8Block() = default;
    void markFilled() { mContainsData = true; }

private:
    unsigned int mStartIndex = 0;
    unsigned int mEndIndex = 0;
    bool mContainsData = false;
};

// The blocks' messages: the error channel, no source file, line 0.
inline Debug blockError() { return Debug(DebugType::Error); }

}  // namespace quor::tal2::rend
