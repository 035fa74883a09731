#pragma once
// Little-endian reading of the animation file kinds (clips, skeletons, skins) from a byte buffer or a
// stream. A read past the end fails and every later read fails too, so a parser checks once per record.
// Counts are checked against what is left before anything is allocated for them.
#include "io/api/GamePath.h"
#include "io/api/IStream.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quor::anim {

// The longest bone name the files hold, its terminating zero included.
inline constexpr unsigned int kMaxBoneNameBytes = 256;

class AnimFileReader {
public:
    AnimFileReader(const unsigned char* data, std::size_t size) : mData(data), mSize(size) {}
    explicit AnimFileReader(tal2::io::IStream* stream) : mStream(stream) {}

    bool bytes(void* out, std::size_t count);
    bool u8(unsigned int& value);
    bool u16(unsigned int& value);
    bool u32(unsigned int& value);
    bool f32(float& value);
    // A name stored as a u16 length that counts a terminating zero, then the bytes: the text up to the
    // first zero byte. False for a length above maxLength.
    bool name(std::string& value, unsigned int maxLength);

    // Bytes still to come (for a stream, what it reports available).
    std::size_t remaining() const;
    // True when count records of at least recordBytes each can still come.
    bool canHold(std::size_t count, std::size_t recordBytes) const;
    bool failed() const { return mFailed; }

private:
    const unsigned char* mData = nullptr;
    std::size_t mSize = 0;
    std::size_t mPosition = 0;
    tal2::io::IStream* mStream = nullptr;
    bool mFailed = false;
};

// The whole file through the file manager; false when it cannot be opened.
bool readWholeFile(const tal2::io::GamePath& path, std::vector<unsigned char>& bytes);

// Trailing blanks removed and ASCII letters lower-cased, as skeleton and clip files name their bones.
std::string normaliseBoneName(std::string name);

}  // namespace quor::anim
