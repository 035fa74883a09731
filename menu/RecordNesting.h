#pragma once
// Counts records and tree levels being read or written inside one another, so damaged files (and objects
// that hold themselves) cannot exhaust the stack.
#include "menu/System.h"

namespace quor::vyne {

class RecordNesting {
public:
    static constexpr int kLimit = 4096;
    explicit RecordNesting(System& system) : mDepth(system.recordDepth()) { ++mDepth; }
    RecordNesting(const RecordNesting&) = delete;
    RecordNesting& operator=(const RecordNesting&) = delete;
    ~RecordNesting() { --mDepth; }
    bool tooDeep() const { return mDepth > kLimit; }

private:
    int& mDepth;
};

}  // namespace quor::vyne
