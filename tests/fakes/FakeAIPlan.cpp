// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeAIPlan.h"

namespace tarvos::test {

FakePlanBot::~FakePlanBot() = default;

FakeEntry::FakeEntry(std::string name, int type, std::vector<std::string>& log)
    : name(std::move(name)), type(type), log(log) {}

FakeEntry::~FakeEntry() = default;

}  // namespace tarvos::test
