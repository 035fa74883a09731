#pragma once
// Loading the terrains' textures through the texture manager.
#include "core/SmartPtr.h"
#include "rend/api/ITexture2D.h"

#include <string>

namespace quor::tal2::geom {

// The texture of that name as a two-dimensional texture, with its reference; empty when there is no
// texture manager or no such texture.
SmartPtr<rend::ITexture2D> loadTexture2D(const std::string& name);
// The same, loaded with no top mipmap level skipped.
SmartPtr<rend::ITexture2D> loadTexture2DFullDetail(const std::string& name);

}  // namespace quor::tal2::geom
