// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeRenderStates.h"

namespace tarvos::test {

FakeRenderStates::FakeRenderStates(RecordingDevice& device) : device(device) {}
FakeRenderStates::~FakeRenderStates() = default;

}  // namespace tarvos::test
