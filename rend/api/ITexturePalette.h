#pragma once
// A texture palette as shader parameters hold it; this system reads no palettized textures, so it names
// nothing beyond the reference count.
#include "core/IBase.h"

namespace quor::tal2::rend {

class ITexturePalette : public IBase {
protected:
    ~ITexturePalette() = default;
};

}  // namespace quor::tal2::rend
