#pragma once
// While it lives, the framework's allocator fails the n-th object allocation counted from its making (from 1),
// as an exhausted heap would: of any size, or only among allocations of the given size (the size of the class
// whose allocation should fail, so that the framework's own bookkeeping in between is not counted). One at a
// time.
#include <cstddef>

namespace quor::vyne::test {

class FailingAllocation {
public:
    explicit FailingAllocation(int nth, std::size_t size = 0);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // The allocations counted so far, the failed one included.
    int counted() const;
    bool failed() const { return counted() >= mNth; }

private:
    int mNth;
};

}  // namespace quor::vyne::test
