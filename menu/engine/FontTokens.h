#pragma once
// The token reader of ".font" files: a token is a run of bytes that are not spacing (a byte is spacing when,
// read as a signed byte, it is 32 or less), at most kTokenLength bytes; a longer run goes on as the next token.
namespace quor::vyne {
class IStream;
}

namespace quor::tal2::menu {

inline constexpr int kTokenLength = 255;

// Skips spacing; false at the end of the text.
bool skipSpacing(vyne::IStream& stream);
// Skips spacing, then copies the token into buffer (kTokenLength + 1 bytes) and ends it with a zero; false
// when no byte could be read.
bool readTilSpacing(vyne::IStream& stream, char* buffer);
// Up to and including the next line feed; false at the end of the text.
bool skipLine(vyne::IStream& stream);

}  // namespace quor::tal2::menu
