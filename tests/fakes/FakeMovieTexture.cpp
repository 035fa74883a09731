// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeMovieTexture.h"

namespace tarvos::test {

FakeMovieTexture::FakeMovieTexture(std::deque<float> amounts) : amounts(std::move(amounts)) {}
FakeMovieTexture::~FakeMovieTexture() = default;

}  // namespace tarvos::test
