// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeSoldierWeapons.h"

namespace tarvos::test {

FakeSoldierWeapons::~FakeSoldierWeapons() = default;

FakeSoldierWeaponsTemplate::~FakeSoldierWeaponsTemplate() = default;

}  // namespace tarvos::test
