// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeSkyWeather.h"

namespace tarvos::test {

FakeFont::~FakeFont() = default;
FakeSky::~FakeSky() = default;
FakeShadowManager::~FakeShadowManager() { log.push_back("shadows.delete"); }

}  // namespace tarvos::test
