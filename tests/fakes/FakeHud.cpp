// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeHud.h"

namespace tarvos::test {

FakeHud::~FakeHud() = default;
FakeRootMenu::~FakeRootMenu() = default;
FakeMapNode::~FakeMapNode() = default;
FakeMenuPages::~FakeMenuPages() = default;

}  // namespace tarvos::test
