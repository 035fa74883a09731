/*
 * Hands finished script text to a stream and decides which vectors are large enough to save.
 */
#include "world/template/ScriptText.h"

#include "io/api/IStream.h"

namespace quor::tal2::world {

bool writeScriptText(io::IStream* stream, const std::string& text) {
    if (!stream)
        return false;
    // A partial write counts as failure: 90 of 100 bytes gives false.
    return stream->write(text.data(), static_cast<unsigned int>(text.size())) == text.size();
}

bool isNoticeable(const Vec3& v) {
    auto beyond = [](float c) { return c < -0.0001f || c > 0.0001f; };
    return beyond(v.x) || beyond(v.y) || beyond(v.z);
}

}  // namespace quor::tal2::world
