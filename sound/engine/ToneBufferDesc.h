#pragma once
// What makes two samples share a tone buffer, ordered as the key of the sound manager's buffer table:
// looping, then 3D, then streaming (false first), then the file names.
#include <string>
#include <tuple>

namespace quor::gw {

struct ToneBufferDesc {
    ToneBufferDesc() = default;
    ToneBufferDesc(std::string file, bool threeD, bool looping, bool streaming)
        : fileName(std::move(file)), is3D(threeD), loop(looping), stream(streaming) {}

    bool operator<(const ToneBufferDesc& other) const {
        return std::tie(loop, is3D, stream, fileName) < std::tie(other.loop, other.is3D, other.stream, other.fileName);
    }

    std::string fileName;
    bool is3D = false;
    bool loop = false;
    bool stream = false;
};

}  // namespace quor::gw
