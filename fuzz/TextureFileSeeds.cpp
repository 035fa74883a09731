// Texture files for the texture file target, written with the content writers and the RTX handler's own
// writer; the first byte picks the reader.
#include "core/SmartPtr.h"
#include "fuzz/Seeds.h"
#include "io/file/MemStream.h"
#include "rend/texture/MemTexture3D.h"
#include "rend/texture/TextureHandlerRTX.h"
#include "tools/content/TextureFileWriter.h"

namespace tarvos::fuzz::seeds {

// Adding a char in front keeps the selector even when it is zero; a "\0" literal would add
// nothing. The target takes the byte modulo 5.
std::vector<std::string> textureFiles() {
    using namespace quor::tal2;
    using namespace quor::tal2::content;
    std::vector<std::string> files;
    // Three DXT1 levels at 8 bytes per 4 x 4 block: 16 x 16 takes 128, 8 x 8 takes 32, 4 x 4 takes
    // 8.
    files.push_back('\0' + writeDds({16, 16, 0, 3, "DXT1", 0, 0, false, std::string(128 + 32 + 8, '\x11')}));
    files.push_back('\0' + writeDds({4, 4, 2, 2, "", 32, 0, true, std::string(128 + 4, '\x22')}));
    TgaImage tga;
    tga.width = 2;
    tga.height = 2;
    tga.texels = std::string(12, '\x33');
    files.push_back('\1' + writeTga(tga));
    tga.imageType = 10;
    // Type 10 is run-length coded: 0x83 means a run of 3 + 1 = 4 texels of the one colour after
    // it, which fills the 2 x 2 image.
    tga.texels = std::string("\x83\x01\x02\x03", 4);
    files.push_back('\1' + writeTga(tga));
    TgaImage mapped;
    mapped.imageType = 1;
    mapped.depth = 8;
    mapped.width = mapped.height = 2;
    mapped.firstEntry = 4;
    mapped.mapLength = 128;
    mapped.entrySize = 16;
    mapped.palette = std::string(256, '\x55');
    // The map holds entries 4 to 131, so 4, 5 and 0x83 (131) fall inside it and 0 falls below it.
    // The length is given because the last byte is zero and would otherwise be dropped.
    mapped.texels = std::string("\x04\x05\x83\x00", 4);
    files.push_back('\1' + writeTga(mapped));
    // A row of two 24-bit texels is 6 bytes, padded to 8, so two rows take 16.
    files.push_back('\2' + writeBmp({2, 2, 24, 0, std::string(16, '\x44')}));
    files.push_back('\2' + writeBmp({2, 2, 24, 0, std::string(16, '\x44'), 124, std::string(84, '\0'), true}));
    SmartPtr<rend::MemTexture3D> volume(new rend::MemTexture3D());
    volume->create(2, 2, 2, 2, rend::TF_ARGB_8888);
    SmartPtr<io::IMemStream> out;
    out.reset(static_cast<io::IMemStream*>(new io::MemStream()));
    SmartPtr<rend::TextureHandlerRTX> rtx(new rend::TextureHandlerRTX());
    rtx->save(out.get(), volume.get());
    // Taken by pointer and size, so the stream need not be rewound after the save.
    files.push_back('\3' + std::string(reinterpret_cast<const char*>(out->getPtr()), out->getSize()));
    const std::string faces[6] = {"a.tga", "b.tga", "c.tga", "d.tga", "e.tga", "f.tga"};
    files.push_back('\4' + writeRcm(faces));
    return files;
}

}  // namespace tarvos::fuzz::seeds
