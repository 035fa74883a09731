#pragma once
// The fixed correspondence between engine texture formats and device formats, and the mapping a device
// texture manager decides once per device: which supported device format stands for each engine format.
#include "platform/mac/D3D8.h"
#include "rend/api/TextureFormat.h"

#include <vector>

namespace quor::tal2::rend {

// D3DFMT_UNKNOWN for a format without a device form.
D3DFORMAT getNativeFormatFromEngineFormat(TextureFormat format);
// TF_NONE for a device format without an engine form.
TextureFormat getEngineFormatFromNativeFormat(D3DFORMAT format);
// "TF_ARGB_8888"; "TF_NOT_SUPPORTED" for the depth formats and values without a name.
const char* getFormatDesc(TextureFormat format);
// The eight device formats a device texture manager asks the device about, in probing order.
const std::vector<D3DFORMAT>& probedTextureFormats();

// The device format chosen for each engine format from the formats a device supports.
class TextureFormatMapping {
public:
    // Runs each engine format's rule over supported (in probing order); the first mapping made for a
    // format wins.
    TextureFormatMapping(std::vector<D3DFORMAT> supported, bool sixteenBit, bool compressed);

    // D3DFMT_UNKNOWN for a format with no mapping, so that creating a device object in it fails.
    D3DFORMAT map(TextureFormat format) const;
    bool isSupported(D3DFORMAT format) const;
    const std::vector<D3DFORMAT>& supported() const { return mSupported; }

private:
    static constexpr unsigned int kFormats = 20;

    // Maps format to the first of candidates that is supported; false when none is.
    bool mapFirst(TextureFormat format, std::initializer_list<D3DFORMAT> candidates);
    void determine(TextureFormat format, bool sixteenBit, bool compressed);

    std::vector<D3DFORMAT> mSupported;
    D3DFORMAT mMapped[kFormats] = {};
};

}  // namespace quor::tal2::rend
