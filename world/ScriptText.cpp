/*
 * Passes a whole script text to a stream; a null stream or a short write counts as failure.
 */
#include "world/ScriptText.h"

#include "io/IStream.h"

namespace quor::tal2::world {

bool writeScriptText(io::IStream* stream, const std::string& text) {
    if (!stream)
        return false;
    return stream->write(text.data(), static_cast<unsigned int>(text.size())) == text.size();
}

}  // namespace quor::tal2::world
