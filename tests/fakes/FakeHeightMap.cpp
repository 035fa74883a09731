/*
 * Gives the fakes' destructors one home, so their vtables are emitted here.
 */
#include "tests/fakes/FakeHeightMap.h"

namespace tarvos::test {

FakeHeightMapEdits::~FakeHeightMapEdits() = default;
FakeEditableTerrain::~FakeEditableTerrain() = default;
FakeRoadCellMap::~FakeRoadCellMap() = default;

}  // namespace tarvos::test
