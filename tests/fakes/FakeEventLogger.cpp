// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeEventLogger.h"

namespace tarvos::test {

FakeEventLogger::~FakeEventLogger() = default;
FakeStatsRecorder::~FakeStatsRecorder() = default;

}  // namespace tarvos::test
