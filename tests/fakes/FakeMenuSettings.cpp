// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeMenuSettings.h"

namespace tarvos::test {

FakeChatList::~FakeChatList() = default;

BuddyMapNode::BuddyMapNode(const MenuPlayers& players) : players(players) {}
BuddyMapNode::~BuddyMapNode() = default;

FakeMenuSettings::FakeMenuSettings(CallLog& log) : FakeRootMenu(log) {}
FakeMenuSettings::~FakeMenuSettings() = default;

}  // namespace tarvos::test
