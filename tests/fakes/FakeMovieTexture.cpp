// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeMovieTexture.h"

namespace tarvos::test {

FakeMovieTexture::FakeMovieTexture(std::deque<float> amounts)
    : FakeTextureOps(quor::tal2::rend::IID_ITexture2D, quor::tal2::rend::TF_ARGB_8888), amounts(std::move(amounts)) {}
FakeMovieTexture::~FakeMovieTexture() = default;

}  // namespace tarvos::test
