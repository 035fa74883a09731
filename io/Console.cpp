/*
 * Defines the shared console pointer, null from program start.
 */
#include "io/Console.h"

namespace quor::tal2::io {

Console* mainConsole = nullptr;

}  // namespace quor::tal2::io
