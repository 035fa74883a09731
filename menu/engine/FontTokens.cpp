/*
 * Reads a stream one byte at a time and steps back over the byte that ended a run. The stream thus
 * stands on the first byte not consumed, and skipLine called after a token still finds the line
 * feed that ended it.
 */
#include "menu/engine/FontTokens.h"

#include "menu/IStream.h"

namespace quor::tal2::menu {

namespace {

// The cast gives one result whether plain char is signed or not: 0xE9 is -23, so it is spacing.
bool isSpacing(char byte) { return static_cast<signed char>(byte) <= 32; }

bool readByte(vyne::IStream& stream, char& byte) { return stream.readBuffer(&byte, 1) == 1; }

// Gives the byte just read back to the stream.
void unread(vyne::IStream& stream) { stream.setPosition(stream.position() - 1); }

}  // namespace

bool skipSpacing(vyne::IStream& stream) {
    char byte = 0;
    while (readByte(stream, byte)) {
        if (!isSpacing(byte)) {
            unread(stream);
            return true;
        }
    }
    return false;
}

bool readTilSpacing(vyne::IStream& stream, char* buffer) {
    buffer[0] = '\0';
    if (!skipSpacing(stream))
        return false;
    int length = 0;
    char byte = 0;
    // The length is tested before reading, so byte 256 of a long run stays in the stream, and the
    // closing zero fits at index 255.
    while (length < kTokenLength && readByte(stream, byte)) {
        if (isSpacing(byte)) {
            unread(stream);
            break;
        }
        buffer[length++] = byte;
    }
    buffer[length] = '\0';
    return length > 0;
}

bool skipLine(vyne::IStream& stream) {
    char byte = 0;
    while (readByte(stream, byte))
        if (byte == '\n')
            return true;
    return false;
}

}  // namespace quor::tal2::menu
