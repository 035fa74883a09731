// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeStrategicAI.h"

namespace tarvos::test {

FakeLandingZone::FakeLandingZone(std::string name, quor::tal2::Pos2 min, quor::tal2::Pos2 max,
    quor::gw::ai::LandingZoneDirection beach)
    : name(std::move(name)), min(min), max(max), beach(beach) {}

FakeLandingZone::~FakeLandingZone() = default;

FakeArea::FakeArea(std::string name, Pos2 corner, Pos2 position, float temperature)
    : name(std::move(name)), corner(corner), position(position), temperature(temperature),
      searchRadius(quor::gw::ai::createdSearchRadius(corner, position)) {}

FakeArea::~FakeArea() = default;

FakeAreaManager::~FakeAreaManager() = default;

FakeLandingZoneManager::~FakeLandingZoneManager() = default;

FakeStrategy::FakeStrategy(std::string name) : name(std::move(name)) {}
FakeStrategy::~FakeStrategy() = default;

FakeStrategies::~FakeStrategies() = default;

FakeSAIMap::~FakeSAIMap() = default;

FakeStrategicSAI::~FakeStrategicSAI() = default;

FakeStrategicObject::~FakeStrategicObject() = default;

FakeStrategicObjects::~FakeStrategicObjects() = default;

}  // namespace tarvos::test
