#pragma once
// One file opened through the global file manager (search path and archives apply), by a path confined
// where it came in. The File owns the stream it holds; reads and writes on a File without a stream move
// nothing.
#include "core/SmartPtr.h"
#include "io/api/FileTypes.h"
#include "io/api/GamePath.h"
#include "io/api/IStream.h"

#include <sstream>
#include <string>

namespace quor::tal2::io {

class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool open(const GamePath& path, FileMode mode, FileAccess access, unsigned int flags = 0);
    bool isOpen() const { return mStream != nullptr; }
    void close();
    // Without a reference for the caller.
    IStream* getStream() const { return mStream; }

    unsigned int read(void* buffer, unsigned int count);
    unsigned int write(const void* buffer, unsigned int count);
    bool seek(SeekOrigin origin, int offset);
    unsigned int getSize();
    unsigned int getAvailableBytes();

    // 4 bytes little-endian (1 byte); true when all arrived.
    bool read(unsigned int& value);
    bool read(int& value);
    bool read(unsigned char& value);
    bool write(unsigned int value);
    bool write(int value);
    // The characters only (no length, no terminator); true when all were written.
    bool write(const std::string& text);
    // The stream's text, characters only; returns the bytes written.
    unsigned int write(const std::ostringstream& text);

    // The text up to the delimiter (consumed, not stored), at most 4,095 characters per call. False when
    // nothing was read (end of data, or the delimiter came first); the string is then left unchanged.
    bool read(std::string& text, char delimiter);

private:
    INonlinearStream* nonlinear() const;

    SmartPtr<IStream> mStream;
};

}  // namespace quor::tal2::io
