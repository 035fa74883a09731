/*
 * The allocation check is a plain function, so its count and limits live in file statics, which
 * each new instance resets.
 */
#include "tests/support/menu/FailingAllocation.h"

#include "menu/Memory.h"

namespace quor::vyne::test {

namespace {

int sNth = 0;
std::size_t sSize = 0;
int sCounted = 0;

bool allow(std::size_t size) {
    if (sSize != 0 && size != sSize)
        return true;
    // With sNth at 3, the third counted call is refused and later ones pass again.
    return ++sCounted != sNth;
}

}  // namespace

FailingAllocation::FailingAllocation(int nth, std::size_t size) : mNth(nth) {
    sNth = nth;
    sSize = size;
    sCounted = 0;
    Memory::setAllocationCheck(&allow);
}

FailingAllocation::~FailingAllocation() { Memory::setAllocationCheck(nullptr); }

int FailingAllocation::counted() const { return sCounted; }

}  // namespace quor::vyne::test
