// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeSoldierItems.h"

namespace tarvos::test {

ItemCarrier::~ItemCarrier() = default;

DroppedKitPart::~DroppedKitPart() = default;

}  // namespace tarvos::test
