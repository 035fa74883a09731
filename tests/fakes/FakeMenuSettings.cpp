// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeMenuSettings.h"

namespace tarvos::test {

FakeChatList::~FakeChatList() = default;
BuddyMapNode::~BuddyMapNode() = default;
FakeMenuSettings::~FakeMenuSettings() = default;

}  // namespace tarvos::test
