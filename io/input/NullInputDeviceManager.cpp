#include "io/input/NullInputDeviceManager.h"

namespace quor::tal2::io {

}  // namespace quor::tal2::io
