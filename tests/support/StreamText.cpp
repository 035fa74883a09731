/*
 * Reads once into a string sized to the available bytes, then cuts it to the count read.
 */
#include "tests/support/StreamText.h"

#include "io/api/IStream.h"

namespace tarvos::test {

std::string readAll(quor::tal2::io::IStream* stream) {
    std::string text(stream->getAvailableBytes(), '\0');
    text.resize(stream->read(text.data(), static_cast<unsigned int>(text.size())));
    return text;
}

}  // namespace tarvos::test
