#pragma once
// Byte strings in and out of memory streams, for the binary readers and writers of the geometry.
#include "core/SmartPtr.h"
#include "io/file/MemStream.h"

#include <string>

namespace tarvos::test {

// A memory stream positioned at the start of the bytes it was given; it converts to the IStream the
// readers and writers take.
class ByteStream {
public:
    explicit ByteStream(const std::string& bytes = std::string()) : mStream(new quor::tal2::io::MemStream()) {
        if (!bytes.empty())
            mStream->write(bytes.data(), static_cast<unsigned int>(bytes.size()));
        mStream->seek(quor::tal2::io::SEEK_ORIGIN_BEGIN, 0);
    }
    operator quor::tal2::io::IStream*() const { return static_cast<quor::tal2::io::IMemStream*>(mStream.get()); }
    // Everything the stream holds.
    std::string bytes() const {
        return std::string(reinterpret_cast<const char*>(mStream->getPtr()), mStream->getSize());
    }
    unsigned int position() const { return mStream->getPosition(); }

private:
    quor::tal2::SmartPtr<quor::tal2::io::MemStream> mStream;
};

inline ByteStream streamOf(const std::string& bytes) { return ByteStream(bytes); }

}  // namespace tarvos::test
