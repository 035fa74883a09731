// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeSkyWeather.h"

namespace tarvos::test {

FakeFont::~FakeFont() = default;

FakeSky::FakeSky(std::vector<std::string>& log) : log(log) {}
FakeSky::~FakeSky() = default;

FakeShadowManager::FakeShadowManager(std::vector<std::string>& log) : log(log) { log.push_back("shadows.make"); }
FakeShadowManager::~FakeShadowManager() { log.push_back("shadows.delete"); }

}  // namespace tarvos::test
