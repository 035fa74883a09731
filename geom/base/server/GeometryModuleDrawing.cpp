#include "geom/base/DrawingSingletons.h"

namespace quor::tal2::geom {

// The server program draws nothing.
void addDrawingSingletons(std::vector<SingletonRegInfo>&) {}

}  // namespace quor::tal2::geom
