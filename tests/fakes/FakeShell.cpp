// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeShell.h"

namespace tarvos::test {

FakeShell::StatusMonitor::StatusMonitor(CallLog& log, const std::function<void()>& onUpdate)
    : log(log), onUpdate(onUpdate) {}
FakeShell::StatusMonitor::~StatusMonitor() { log.push_back("statusMonitor.delete"); }

FakeShell::FakeShell(CallLog& log) : log(log) {}
FakeShell::~FakeShell() = default;

}  // namespace tarvos::test
