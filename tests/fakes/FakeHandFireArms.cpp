// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeHandFireArms.h"

namespace tarvos::test {

FakeHandFireArm::~FakeHandFireArm() = default;

FakeHandFireArmTemplate::~FakeHandFireArmTemplate() = default;

}  // namespace tarvos::test
