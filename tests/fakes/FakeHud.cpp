// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeHud.h"

namespace tarvos::test {

FakeHud::FakeHud(CallLog& log) : log(log) {}
FakeHud::~FakeHud() = default;

FakeRootMenu::FakeRootMenu(CallLog& log) : log(log) {}
FakeRootMenu::~FakeRootMenu() = default;

FakeMapNode::~FakeMapNode() = default;

FakeChatEditBox::FakeChatEditBox(CallLog& log, std::string name) : log(log), name(std::move(name)) {}
FakeChatEditBox::~FakeChatEditBox() = default;

FakeMenuPages::FakeMenuPages(CallLog& log) : log(log) {}
FakeMenuPages::~FakeMenuPages() = default;

}  // namespace tarvos::test
