// Device texture cache entries, written with the entry's own header writer: the 8 x 8 two-level texture the
// target loads, a volume's entry, and one cut short.
#include "fuzz/Seeds.h"
#include "io/file/MemStream.h"
#include "rend/api/ITexture2D.h"
#include "rend/dx8/TextureCacheFile.h"

namespace tarvos::fuzz::seeds {

namespace {

std::string entry(const quor::tal2::rend::TextureCacheHeader& header, bool volume, std::size_t levelBytes) {
    quor::tal2::SmartPtr<quor::tal2::io::MemStream> stream(new quor::tal2::io::MemStream());
    quor::tal2::rend::writeCacheHeader(*static_cast<quor::tal2::io::IMemStream*>(stream.get()), header, volume);
    std::string bytes(reinterpret_cast<const char*>(stream->getPtr()), stream->getSize());
    for (std::size_t i = 0; i < levelBytes; ++i)
        bytes.push_back(static_cast<char>(i * 7));
    return bytes;
}

}  // namespace

std::vector<std::string> textureCacheEntries() {
    using namespace quor::tal2::rend;
    TextureCacheHeader plain;
    plain.type = IID_ITexture2D;
    plain.width = plain.height = 8;
    plain.levels = 2;
    plain.format = TF_ARGB_8888;
    TextureCacheHeader volume = plain;
    volume.type = IID_ITexture3D;
    volume.depth = 2;
    const std::string whole = entry(plain, false, 256 + 64);
    return {whole, entry(volume, true, 512 + 32), whole.substr(0, whole.size() - 5)};
}

}  // namespace tarvos::fuzz::seeds
