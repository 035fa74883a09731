// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeRenderWindow.h"

namespace tarvos::test {

FakeWindow::~FakeWindow() = default;

FakeOverlayTexture::~FakeOverlayTexture() {
    if (FakeWindow::log)
        FakeWindow::log->push_back("overlay.delete");
}

}  // namespace tarvos::test
