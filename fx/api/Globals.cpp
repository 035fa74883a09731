#include "fx/api/Sky.h"

namespace quor::tal2::fx {

Sky* mySky = nullptr;

}  // namespace quor::tal2::fx
