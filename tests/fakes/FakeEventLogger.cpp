// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeEventLogger.h"

namespace tarvos::test {

FakeEventLogger::FakeEventLogger(CallLog& log) : log(log) {}
FakeEventLogger::~FakeEventLogger() = default;

FakeStatsRecorder::~FakeStatsRecorder() = default;

}  // namespace tarvos::test
