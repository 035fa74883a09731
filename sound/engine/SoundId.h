#pragma once
// The handles of the sound manager: a tone buffer by its index (0 none, real ones from 1) and one sound of
// it by its tone id (0 none yet).
#include <cstdint>

namespace quor::gw {

using BufferId = std::uint32_t;

struct SoundId {
    BufferId buffer = 0;
    std::uint32_t tone = 0;

    void clear() { buffer = 0, tone = 0; }
    bool operator==(const SoundId& other) const { return buffer == other.buffer && tone == other.tone; }
};

}  // namespace quor::gw
