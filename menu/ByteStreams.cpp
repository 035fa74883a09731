#include "menu/ByteStreams.h"

#include <cstring>

namespace quor::vyne {

int MemoryIStream::skip(int count) {
    const int n = count < 0 ? 0 : (count > available() ? available() : count);
    mPosition += n;
    return n;
}

int MemoryIStream::readBuffer(void* buffer, int count) {
    const int n = count < 0 ? 0 : (count > available() ? available() : count);
    if (n > 0)
        std::memcpy(buffer, mBytes.data() + mPosition, static_cast<std::size_t>(n));
    mPosition += n;
    return n;
}

bool MemoryIStream::setPosition(int position) {
    if (position < 0 || position > static_cast<int>(mBytes.size()))
        return false;
    mPosition = position;
    return true;
}

int VectorOStream::writeBuffer(const void* buffer, int count) {
    if (count <= 0)
        return 0;
    const auto* b = static_cast<const unsigned char*>(buffer);
    if (mBytes.size() < static_cast<std::size_t>(mPosition + count))
        mBytes.resize(static_cast<std::size_t>(mPosition + count));
    std::memcpy(mBytes.data() + mPosition, b, static_cast<std::size_t>(count));
    mPosition += count;
    return count;
}

bool VectorOStream::setPosition(int position) {
    if (position < 0 || position > static_cast<int>(mBytes.size()))
        return false;
    mPosition = position;
    return true;
}

}  // namespace quor::vyne
