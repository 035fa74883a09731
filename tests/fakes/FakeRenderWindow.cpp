// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeRenderWindow.h"

namespace tarvos::test {

FakeWindow::~FakeWindow() = default;

FakeOverlayTexture::FakeOverlayTexture(quor::tal2::rend::ITexture2D* texture) : texture(texture) {}

FakeOverlayTexture::~FakeOverlayTexture() {
    if (FakeWindow::log)
        FakeWindow::log->push_back("overlay.delete");
}

}  // namespace tarvos::test
