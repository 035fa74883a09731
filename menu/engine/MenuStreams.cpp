/*
 * Input is copied whole into a memory stream by the constructor and later calls are served from
 * that copy, while output goes straight to the open file with each call. The constructors report
 * no failure; they leave the member pointer empty, and the methods test it before they use it. The
 * menu framework counts in signed ints and the engine in unsigned ones, so negative counts and
 * positions are turned away before they are passed on.
 */
#include "menu/engine/MenuStreams.h"

#include "core/SmartItf.h"
#include "io/api/IFileManager.h"
#include "io/file/File.h"
#include "io/file/MemStream.h"

namespace quor::tal2::menu {

namespace {

io::INonlinearStream* seekable(io::IStream* stream) {
    return stream ? static_cast<io::INonlinearStream*>(stream->queryInterface(io::IID_INonlinearStream)) : nullptr;
}

}  // namespace

IStream::IStream(const io::GamePath& path) {
    io::File file;
    if (!classManager || !file.open(path, io::FM_OPEN_EXISTING, io::FA_READ, 0))
        return;
    // The stream stays local until it is filled, so an early return leaves mMemory empty and
    // isOpen false.
    SmartItf<io::IMemStream, io::IID_IMemStream> memory;
    if (!memory.create(io::CID_MemStream))
        return;
    const unsigned int size = file.getSize();
    memory->setSize(size);
    // The loop below writes straight through getPtr, so a buffer smaller than the file would be
    // overrun.
    if (memory->getSize() != size)
        return;
    unsigned int copied = 0;
    // A read may give less than was asked: of 100 bytes, a first read of 60 puts the next at
    // offset 60. A read of nothing ends the loop, which would otherwise spin forever.
    while (copied < size) {
        const unsigned int got = file.read(memory->getPtr() + copied, size - copied);
        if (got == 0)
            break;
        copied += got;
    }
    // A file that yields fewer bytes than its size keeps the ones it gave.
    if (copied < size)
        memory->setSize(copied);
    memory->seek(io::SEEK_ORIGIN_BEGIN, 0);
    mMemory = std::move(memory);
}

IStream::~IStream() = default;

int IStream::available() { return mMemory ? static_cast<int>(mMemory->getAvailableBytes()) : 0; }

int IStream::skip(int count) {
    return mMemory && count >= 0 && mMemory->skip(static_cast<unsigned int>(count)) ? 1 : 0;
}

int IStream::readBuffer(void* buffer, int count) {
    if (!mMemory || !buffer || count <= 0)
        return 0;
    return static_cast<int>(mMemory->read(buffer, static_cast<unsigned int>(count)));
}

int IStream::position() { return mMemory ? static_cast<int>(mMemory->getPosition()) : 0; }

bool IStream::setPosition(int position) {
    // The end itself is a valid position: in a stream of 10 bytes, 10 is accepted and 11 refused.
    return mMemory && position >= 0 && static_cast<unsigned int>(position) <= mMemory->getSize() &&
           mMemory->seek(io::SEEK_ORIGIN_BEGIN, position);
}

OStream::OStream(const io::GamePath& path) {
    if (io::fileManager)
        mFile.reset(io::fileManager->open(path, io::FM_CREATE, io::FA_WRITE, 0));
}

OStream::~OStream() = default;

int OStream::writeBuffer(const void* buffer, int count) {
    if (!mFile || !buffer || count <= 0)
        return 0;
    return static_cast<int>(mFile->write(buffer, static_cast<unsigned int>(count)));
}

int OStream::position() {
    io::INonlinearStream* file = seekable(mFile.get());
    return file ? static_cast<int>(file->getPosition()) : 0;
}

bool OStream::setPosition(int position) {
    io::INonlinearStream* file = seekable(mFile.get());
    return file && position >= 0 && file->seek(io::SEEK_ORIGIN_BEGIN, position);
}

}  // namespace quor::tal2::menu
