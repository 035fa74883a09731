// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeSoldierItems.h"

namespace tarvos::test {

ItemCarrier::~ItemCarrier() = default;
DroppedKitPart::~DroppedKitPart() = default;

}  // namespace tarvos::test
