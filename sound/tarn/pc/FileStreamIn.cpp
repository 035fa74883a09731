/*
 * Copies a whole file into a memory stream when it is opened and serves reads, skips and seeks
 * from that copy. The file itself is used only within open, so close lets go of it without
 * touching the copy, the position or the length.
 */
#include "sound/tarn/pc/FileStreamIn.h"

#include "io/api/IFileManager.h"
#include "io/file/MemStream.h"

#include <optional>

namespace quor::tarn::pc {

using namespace quor::tal2;

FileStreamIn::FileStreamIn() {
    if (classManager)
        mMemory.create(io::CID_MemStream);
}

FileStreamIn::~FileStreamIn() {
    mMemory.reset();
    close();
}

bool FileStreamIn::open(const std::string& name) {
    close();
    // A name that gives no confined path is not opened.
    const std::optional<io::GamePath> path = io::GamePath::confine(name);
    if (!path || !io::fileManager || !mMemory)
        return false;
    mFile.reset(io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0));
    if (!mFile)
        return false;
    auto* seekable = static_cast<io::INonlinearStream*>(mFile->queryInterface(io::IID_INonlinearStream));
    // A stream that cannot seek has no size to ask for, so the bytes it has available stand in.
    mLength = seekable ? seekable->getSize() : mFile->getAvailableBytes();
    mMemory->clear();
    mMemory->setSize(mLength);
    // A different size means the memory stream could not take the whole file.
    if (mMemory->getSize() != mLength) {
        mFile.reset();
        mLength = 0;
        return false;
    }
    // A file that yields fewer bytes than its size keeps the ones it gave.
    unsigned int copied = 0;
    while (copied < mLength) {
        // A read may give less than asked, so it goes on until the length is reached or a read
        // gives 0. For a length of 1000, reads of 600, 300 and 0 leave a length of 900.
        const unsigned int got = mFile->read(mMemory->getPtr() + copied, mLength - copied);
        if (got == 0)
            break;
        copied += got;
    }
    if (copied < mLength) {
        mLength = copied;
        mMemory->setSize(copied);
    }
    // Reading starts at byte 0, wherever the stream stood after it was resized.
    mMemory->seek(io::SEEK_ORIGIN_BEGIN, 0);
    return true;
}

unsigned int FileStreamIn::read(void* destination, unsigned int bytes) {
    return mMemory ? mMemory->read(destination, bytes) : 0;
}

bool FileStreamIn::close() {
    mFile.reset();
    return true;
}

void FileStreamIn::skip(unsigned int bytes) {
    if (mMemory)
        mMemory->skip(bytes);
}

unsigned int FileStreamIn::length() { return mLength; }

unsigned int FileStreamIn::getPosition() { return mMemory ? mMemory->getPosition() : 0; }

void FileStreamIn::setPosition(unsigned int position) {
    if (mMemory)
        mMemory->seek(io::SEEK_ORIGIN_BEGIN, static_cast<int>(position));
}

}  // namespace quor::tarn::pc
