#pragma once
// A cube texture: six faces, each a 2D texture, numbered as the device's cube textures number them.
#include "rend/api/ITexture2D.h"

namespace quor::tal2::rend {

enum CubeMapFace : unsigned int {
    CMF_POSITIVE_X = 0,
    CMF_NEGATIVE_X = 1,
    CMF_POSITIVE_Y = 2,
    CMF_NEGATIVE_Y = 3,
    CMF_POSITIVE_Z = 4,
    CMF_NEGATIVE_Z = 5,
};

class ITextureCube : public ITexture {
public:
    static constexpr unsigned int IID = IID_ITextureCube;
    using BaseInterface = ITexture;

    // The face as a 2D texture; no reference added.
    virtual ITexture2D* getFace(CubeMapFace face) = 0;
    virtual unsigned int getEdgeLength() = 0;
    virtual void setFace(CubeMapFace face, ITexture2D* texture) = 0;

protected:
    ~ITextureCube() = default;
};

}  // namespace quor::tal2::rend
