// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeStrategicMap.h"

namespace tarvos::test {

SteppedCounter::~SteppedCounter() = default;

FakeMapRecord::FakeMapRecord(const quor::tal2::Pos3& at, int side, unsigned int types, float temperature,
    float security)
    : Information(nullptr, types, 0.0f, temperature, 0.0f), at(at), side(side), security(security) {}

FakeMapRecord::~FakeMapRecord() = default;

FakeListingGrid::~FakeListingGrid() = default;

FakeMapEnvironment::~FakeMapEnvironment() = default;

FakeMapSAI::FakeMapSAI(int side) : side(side) {}
FakeMapSAI::~FakeMapSAI() = default;

}  // namespace tarvos::test
