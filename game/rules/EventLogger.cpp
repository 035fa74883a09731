// The event log's file, its states and the writing of each piece, plain or through the deflate stream.
#include "game/rules/EventLogger.h"

#include "core/Debug.h"
#include "game/api/ISetup.h"

#include <zlib.h>

namespace quor::gw {

using namespace quor::tal2;

EventLogger::ZlibAlloc EventLogger::zlibAlloc = nullptr;

namespace {

constexpr unsigned int kDeflateBufferSize = 1024;

}  // namespace

// Without a setup object the log is plain.
EventLogger::EventLogger() : EventLogger(setup && setup->getServerSettings().eventLogCompression) {}

EventLogger::EventLogger(bool compress)
    : mDeflate(new z_stream_s()), mBuffer(new unsigned char[kDeflateBufferSize]), mCompress(compress) {}

EventLogger::~EventLogger() { closeFile(); }

bool EventLogger::openFile(const io::GamePath& path) {
    if (isOpen())
        return false;
    *mDeflate = z_stream_s();
    if (mCompress) {
        mDeflate->zalloc = zlibAlloc;
        if (deflateInit(mDeflate.get(), 9) != Z_OK) {
            // Refused before the file exists: an open but forever empty log would look active.
            debugError() << "Couldn't initialize compressed stream.";
            return false;
        }
        mDeflateReady = true;
    }
    mPath = path.str();
    // The deflate state is made before the file, so a failed open has to release it here:
    // closeFile() returns at once when no file is open and would never get to it.
    if (!mFile.open(path, io::FM_CREATE_NEW, io::FA_WRITE))
        endDeflate();
    mRoundOpen = mLogOpen = false;
    return isOpen();
}

void EventLogger::closeFile() {
    if (!isOpen())
        return;
    endRound();
    endLog();
    // The end tags go through write(), and a failure there lets stop() end the stream and close
    // the file, so both are tested again before finishing.
    if (mDeflateReady && isOpen()) {
        mDeflate->next_in = nullptr;
        mDeflate->avail_in = 0;
        deflateAndWrite(Z_FINISH);
    }
    endDeflate();
    mFile.close();
}

void EventLogger::endDeflate() {
    // The flag makes a second call do nothing, so stop() and closeFile() can each call this
    // whatever ran before.
    if (mDeflateReady)
        deflateEnd(mDeflate.get());
    mDeflateReady = false;
}

void EventLogger::stop(const char* what) {
    debugError() << what << " " << mPath << "; event logging stops";
    endDeflate();
    mFile.close();
    mRoundOpen = mLogOpen = false;
}

bool EventLogger::writeFile(const unsigned char* data, unsigned int size) {
    if (size == 0)
        return true;
    // A short write counts as a failure, since a gap would spoil everything after it.
    if (mFile.write(data, size) == size)
        return true;
    stop("Couldn't write the event log");
    return false;
}

// Feeds what input is left through the output buffer until deflate has nothing more to give. With the
// finish flag it runs until the stream's end.
bool EventLogger::deflateAndWrite(int flushMode) {
    // With 2500 bytes pending, the passes write 1024, 1024 and 452; the last leaves 572 bytes of
    // room, which shows deflate is drained. Output of exactly 1024 leaves no room, so one more
    // pass runs; it may return Z_BUF_ERROR with nothing written, harmless except when finishing.
    for (;;) {
        mDeflate->next_out = mBuffer.get();
        mDeflate->avail_out = kDeflateBufferSize;
        const int result = deflate(mDeflate.get(), flushMode);
        if (result == Z_STREAM_ERROR || (result == Z_BUF_ERROR && flushMode == Z_FINISH)) {
            stop("Couldn't compress the event log");
            return false;
        }
        if (!writeFile(mBuffer.get(), kDeflateBufferSize - mDeflate->avail_out))
            return false;
        if (flushMode == Z_FINISH ? result == Z_STREAM_END : mDeflate->avail_out != 0 && mDeflate->avail_in == 0)
            return true;
    }
}

void EventLogger::write(const std::string& text, bool flush) {
    if (!isOpen())
        return;
    if (!mDeflateReady) {
        writeFile(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()));
        return;
    }
    // zlib only reads the input, hence the cast. The pointer into the text need not outlive this
    // call, as deflateAndWrite() returns true only once the input is used up.
    mDeflate->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    mDeflate->avail_in = static_cast<uInt>(text.size());
    // After a failure stop() has already ended the stream, so the sync must not run.
    if (deflateAndWrite(Z_NO_FLUSH) && flush)
        deflateAndWrite(Z_SYNC_FLUSH);
}

}  // namespace quor::gw
