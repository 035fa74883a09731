#include "io/file/File.h"

#include "io/api/IFileManager.h"
#include "io/file/StreamHelpers.h"

namespace quor::tal2::io {

namespace {

constexpr unsigned int kMaxDelimitedText = 4095;

}  // namespace

File::~File() { close(); }

bool File::open(const GamePath& path, FileMode mode, FileAccess access, unsigned int flags) {
    close();
    if (fileManager)
        mStream.reset(fileManager->open(path, mode, access, flags));
    return mStream != nullptr;
}

void File::close() { mStream.reset(); }

INonlinearStream* File::nonlinear() const {
    return mStream ? static_cast<INonlinearStream*>(mStream->queryInterface(IID_INonlinearStream)) : nullptr;
}

unsigned int File::read(void* buffer, unsigned int count) { return mStream ? mStream->read(buffer, count) : 0; }

unsigned int File::write(const void* buffer, unsigned int count) {
    return mStream ? mStream->write(buffer, count) : 0;
}

bool File::seek(SeekOrigin origin, int offset) {
    INonlinearStream* s = nonlinear();
    return s && s->seek(origin, offset);
}

unsigned int File::getSize() {
    INonlinearStream* s = nonlinear();
    return s ? s->getSize() : 0;
}

unsigned int File::getAvailableBytes() { return mStream ? mStream->getAvailableBytes() : 0; }

bool File::read(unsigned int& value) { return mStream && safeRead(mStream, value); }
bool File::read(int& value) { return mStream && safeRead(mStream, value); }
bool File::read(unsigned char& value) { return mStream && safeRead(mStream, value); }
bool File::write(unsigned int value) { return mStream && io::write(mStream, value) == 4; }
bool File::write(int value) { return mStream && io::write(mStream, value) == 4; }

bool File::write(const std::string& text) {
    return write(text.data(), static_cast<unsigned int>(text.size())) == text.size();
}

unsigned int File::write(const std::ostringstream& text) {
    std::string s = text.str();
    return write(s.data(), static_cast<unsigned int>(s.size()));
}

bool File::read(std::string& text, char delimiter) {
    std::string got;
    char c;
    // A longer line is handed out in pieces of at most kMaxDelimitedText characters.
    while (got.size() < kMaxDelimitedText && read(&c, 1) == 1 && c != delimiter)
        got.push_back(c);
    if (got.empty())
        return false;
    text = std::move(got);
    return true;
}

}  // namespace quor::tal2::io
