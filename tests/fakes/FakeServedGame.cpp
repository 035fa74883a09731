// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeServedGame.h"

namespace tarvos::test {

FakeServedGameParts::FakeServedGameParts(Report report) : mReport(std::move(report)) {}
FakeServedGameParts::~FakeServedGameParts() = default;

ServedGameClass::~ServedGameClass() = default;

}  // namespace tarvos::test
