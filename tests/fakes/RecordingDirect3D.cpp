#include "tests/fakes/RecordingDirect3D.h"

#include <algorithm>
#include <initializer_list>

namespace tarvos::test {

namespace {

bool oneOf(D3DFORMAT format, std::initializer_list<D3DFORMAT> formats) {
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

constexpr std::initializer_list<D3DFORMAT> kUncompressed = {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5,
    D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4};

}  // namespace

HRESULT RecordingDirect3D::CheckDeviceFormat(UINT adapter, D3DDEVTYPE, D3DFORMAT adapterFormat, DWORD usage,
    D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) {
    ++checks;
    if (adapter >= GetAdapterCount())
        return D3DERR_INVALIDCALL;
    bool supported = false;
    if (resourceType == D3DRTYPE_SURFACE && usage == D3DUSAGE_RENDERTARGET)
        supported = oneOf(checkFormat, kUncompressed);
    else if (resourceType == D3DRTYPE_SURFACE && usage == D3DUSAGE_DEPTHSTENCIL)
        supported = oneOf(checkFormat, {D3DFMT_D32, D3DFMT_D24S8, D3DFMT_D16});
    else if (resourceType == D3DRTYPE_TEXTURE)
        supported =
            oneOf(adapterFormat, {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_A1R5G5B5}) &&
            (oneOf(checkFormat, kUncompressed) || oneOf(checkFormat, {D3DFMT_DXT1, D3DFMT_DXT3, D3DFMT_DXT5})) &&
            !refusedTextureFormats.count(checkFormat);
    return supported ? D3D_OK : D3DERR_NOTAVAILABLE;
}

}  // namespace tarvos::test
