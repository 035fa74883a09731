#pragma once
// Saved scripts are built in memory and handed to the stream in one write.
#include <string>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::world {

// True when the stream took every byte of the text.
bool writeScriptText(io::IStream* stream, const std::string& text);

}  // namespace quor::tal2::world
