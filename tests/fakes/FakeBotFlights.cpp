// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBotFlights.h"

namespace tarvos::test {

FakeFlyingBot::FakeFlyingBot() {
    for (int id = 0; id < quor::tal2::io::PlayerInput::kCount; ++id)
        input.setInputIsMapped(id, true);
}

FakeFlyingBot::~FakeFlyingBot() = default;

}  // namespace tarvos::test
