/*
 * Decodes little-endian numbers and names from either a memory buffer or a stream. The typed reads
 * all go through bytes, which picks the source, moves it forward and sets the shared failure flag;
 * once that is set nothing more is read, so calls must follow the order of the file's fields. The
 * two free functions load a whole file as such a buffer and bring bone names to one spelling.
 */
#include "anim/AnimFileReader.h"

#include "core/StringHelpers.h"
#include "io/file/File.h"
#include "io/file/StreamHelpers.h"

#include <cstring>

namespace quor::anim {

using namespace tal2;

bool AnimFileReader::bytes(void* out, std::size_t count) {
    if (mFailed)
        return false;
    if (mStream) {
        std::size_t done = 0;
        while (done < count) {
            // At most 1 MiB is asked for at a time, so a size_t count fits read's unsigned int.
            // Short reads add up; a read of 0 bytes ends the loop early.
            unsigned int chunk = static_cast<unsigned int>(std::min<std::size_t>(count - done, 1u << 20));
            unsigned int got = mStream->read(static_cast<unsigned char*>(out) + done, chunk);
            if (got == 0)
                break;
            done += got;
        }
        mFailed = done != count;
        return !mFailed;
    }
    // mPosition never passes mSize, so this subtraction cannot wrap, whereas mPosition + count
    // could.
    if (count > mSize - mPosition) {
        mFailed = true;
        return false;
    }
    if (count > 0)
        std::memcpy(out, mData + mPosition, count);
    mPosition += count;
    return true;
}

bool AnimFileReader::u8(unsigned int& value) {
    unsigned char b = 0;
    value = 0;
    if (!bytes(&b, 1))
        return false;
    value = b;
    return true;
}

bool AnimFileReader::u16(unsigned int& value) {
    unsigned char b[2] = {};
    value = 0;
    if (!bytes(b, 2))
        return false;
    value = io::decodeLE<unsigned short>(b);
    return true;
}

bool AnimFileReader::u32(unsigned int& value) {
    unsigned char b[4] = {};
    value = 0;
    if (!bytes(b, 4))
        return false;
    value = io::decodeLE<unsigned int>(b);
    return true;
}

bool AnimFileReader::f32(float& value) {
    unsigned int bits = 0;
    value = 0;
    if (!u32(bits))
        return false;
    // Copies the bit pattern: 0x3F800000 becomes 1.0, not a converted integer.
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool AnimFileReader::name(std::string& value, unsigned int maxLength) {
    value.clear();
    unsigned int length = 0;
    if (!u16(length))
        return false;
    // Tested before the string is allocated, so a damaged length cannot ask for memory the data
    // could never fill.
    if (length > maxLength || !canHold(length, 1)) {
        mFailed = true;
        return false;
    }
    std::string text(length, '\0');
    if (!bytes(text.data(), length))
        return false;
    value.assign(text.c_str());  // up to the terminating zero
    return true;
}

std::size_t AnimFileReader::remaining() const {
    if (mStream)
        return mStream->getAvailableBytes();
    return mSize - mPosition;
}

bool AnimFileReader::canHold(std::size_t count, std::size_t recordBytes) const {
    // Dividing avoids an overflow of count * recordBytes: with 10 bytes left, 2 records of 4 fit
    // and 3 do not.
    return !mFailed && (recordBytes == 0 || count <= remaining() / recordBytes);
}

bool readWholeFile(const io::GamePath& path, std::vector<unsigned char>& bytes) {
    bytes.clear();
    io::File file;
    if (!file.open(path, io::FM_OPEN_EXISTING, io::FA_READ))
        return false;
    unsigned char chunk[65536];
    for (unsigned int got; (got = file.read(chunk, sizeof chunk)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + got);
    return true;
}

std::string normaliseBoneName(std::string name) {
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    setLowerCase(name);
    return name;
}

}  // namespace quor::anim
