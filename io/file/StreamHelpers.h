#pragma once
// The on-disk encoding of scalars, strings and vectors: little-endian whatever the host's order, and
// the only place where byte order is converted. Plain reads report through byte counts only; the
// checked reads (safeRead) fail cleanly on damaged data. Stored lengths and counts are never trusted
// beyond what the stream can still deliver, so a damaged file cannot make us allocate gigabytes.
#include "io/api/IStream.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace quor::tal2::io {

// Little-endian encoding in and out of byte buffers (file headers read in one piece).
template <class U>
void encodeLE(U value, unsigned char* bytes) {
    for (unsigned i = 0; i < sizeof(U); ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

// A run of 32-bit words, each little-endian: one copy on a little-endian host.
inline void encodeLE32(const std::uint32_t* words, std::size_t count, unsigned char* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes, words, count * 4);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            encodeLE(words[i], bytes + 4 * i);
    }
}

template <class U>
U decodeLE(const unsigned char* bytes) {
    U value = 0;
    for (unsigned i = 0; i < sizeof(U); ++i)
        value = static_cast<U>(value | static_cast<U>(bytes[i]) << (8 * i));
    return value;
}

// Largest length the checked string read accepts.
inline constexpr int kMaxSafeStringLength = 999999;

unsigned int write(IStream* stream, bool value);
unsigned int write(IStream* stream, unsigned char value);
unsigned int write(IStream* stream, unsigned short value);
unsigned int write(IStream* stream, int value);
unsigned int write(IStream* stream, unsigned int value);
unsigned int write(IStream* stream, std::uint64_t value);
unsigned int write(IStream* stream, float value);
// u32 length, then the characters; returns the result of writing the characters.
unsigned int write(IStream* stream, const std::string& value);
unsigned int write(IStream* stream, const char* value);
unsigned int write(IStream* stream, const void* buffer, unsigned int count);

unsigned int read(IStream* stream, bool& value);
unsigned int read(IStream* stream, unsigned char& value);
unsigned int read(IStream* stream, unsigned short& value);
unsigned int read(IStream* stream, int& value);
unsigned int read(IStream* stream, unsigned int& value);
unsigned int read(IStream* stream, std::uint64_t& value);
unsigned int read(IStream* stream, float& value);
// A stored length below 1 leaves the string empty; a length beyond the stream's remaining bytes is
// refused (logged, string emptied). Returns the bytes of characters read.
unsigned int read(IStream* stream, std::string& value);
unsigned int read(IStream* stream, void* buffer, unsigned int count);

// True only when every byte arrived (and, for strings, the length is 0..999,999 and deliverable).
bool safeRead(IStream* stream, bool& value);
bool safeRead(IStream* stream, unsigned char& value);
bool safeRead(IStream* stream, unsigned short& value);
bool safeRead(IStream* stream, int& value);
bool safeRead(IStream* stream, unsigned int& value);
bool safeRead(IStream* stream, std::uint64_t& value);
bool safeRead(IStream* stream, float& value);
bool safeRead(IStream* stream, std::string& value);

// Seek arithmetic shared by the seekable streams: on success the target is stored in position.
bool calcSeek(SeekOrigin origin, int offset, unsigned int size, unsigned int& position);

// True when count stored elements can still come from the stream (each takes at least one byte);
// reports a damaged count on the error channel otherwise.
bool checkStoredCount(IStream* stream, unsigned int count, const char* what);

template <class T>
void write(IStream* stream, const std::vector<T>& values) {
    write(stream, static_cast<unsigned int>(values.size()));
    for (const T& v : values)
        write(stream, v);
}

// u32 count, then the elements; a count the stream cannot satisfy leaves the vector empty.
template <class T>
void read(IStream* stream, std::vector<T>& values) {
    unsigned int count = 0;
    read(stream, count);
    if (!checkStoredCount(stream, count, "vector")) {
        values.clear();
        return;
    }
    values.resize(count);
    for (T& v : values)
        read(stream, v);
}

template <class T>
bool safeRead(IStream* stream, std::vector<T>& values) {
    unsigned int count = 0;
    if (!safeRead(stream, count) || !checkStoredCount(stream, count, "vector"))
        return false;
    values.resize(count);
    for (T& v : values)
        if (!safeRead(stream, v))
            return false;
    return true;
}

template <class T>
void writeBytes(IStream* stream, const std::vector<T>& values) {
    write(stream, values);
}

template <class T>
void readBytes(IStream* stream, std::vector<T>& values) {
    read(stream, values);
}

template <class T>
bool safeReadBytes(IStream* stream, std::vector<T>& values) {
    return safeRead(stream, values);
}

// u32 count, then key and value per pair; an equal key replaces the earlier value.
template <class T>
bool safeRead(IStream* stream, std::map<std::string, T>& values) {
    unsigned int count = 0;
    if (!safeRead(stream, count) || !checkStoredCount(stream, count, "map"))
        return false;
    for (unsigned int i = 0; i < count; ++i) {
        std::string key;
        T value{};
        if (!safeRead(stream, key) || !safeRead(stream, value))
            return false;
        values[key] = std::move(value);
    }
    return true;
}

}  // namespace quor::tal2::io
