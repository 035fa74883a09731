#pragma once
// What is left of a stream, as text.
#include <string>

namespace quor::tal2::io {
class IStream;
}

namespace tarvos::test {

std::string readAll(quor::tal2::io::IStream* stream);

}  // namespace tarvos::test
