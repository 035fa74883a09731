#include "rend/texture/video/VideoDecoder.h"

#include "core/StringHelpers.h"

namespace quor::tal2::rend {

namespace {

// The video codec has no form on this platform: every file reads as one that cannot be opened.
class UnavailableVideoDecoder final : public IVideoDecoder {
public:
    std::unique_ptr<IVideo> open(const io::GamePath&) override { return nullptr; }
};

UnavailableVideoDecoder unavailable;

}  // namespace

IVideoDecoder* videoDecoder = &unavailable;

std::optional<io::GamePath> getFixedFileName(const std::string& name) {
    std::string fixed = getFixPathDelimiters(name, '/');
    for (std::size_t at; (at = fixed.find("//")) != std::string::npos;)
        fixed.erase(at, 1);
    // Nothing lies before a leading "/../": such a name would resolve above the game's folders.
    if (fixed.rfind("/../", 0) == 0)
        return std::nullopt;
    for (std::size_t at; (at = fixed.find("/../")) != std::string::npos;) {
        const std::size_t before = at == 0 ? std::string::npos : fixed.rfind('/', at - 1);
        if (before == std::string::npos)
            fixed.erase(0, at + 4);
        else
            fixed.erase(before, at + 3 - before);
    }
    return io::GamePath::confine(fixed);
}

}  // namespace quor::tal2::rend
