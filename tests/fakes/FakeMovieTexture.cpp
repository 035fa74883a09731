// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeMovieTexture.h"

namespace tarvos::test {

FakeMovieTexture::~FakeMovieTexture() = default;

}  // namespace tarvos::test
