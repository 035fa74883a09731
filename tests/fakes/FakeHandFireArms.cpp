// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeHandFireArms.h"

namespace tarvos::test {

FakeHandFireArm::~FakeHandFireArm() = default;
FakeHandFireArmTemplate::~FakeHandFireArmTemplate() = default;

}  // namespace tarvos::test
