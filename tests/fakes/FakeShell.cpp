// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeShell.h"

namespace tarvos::test {

FakeShell::StatusMonitor::~StatusMonitor() { log.push_back("statusMonitor.delete"); }
FakeShell::~FakeShell() = default;

}  // namespace tarvos::test
