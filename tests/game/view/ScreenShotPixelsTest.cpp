// A screen shot of the renderer's picture on the emulated device over software OpenGL: saved through the
// shell on the Desktop and read back by the texture files' TGA loader.
#include "game/view/FrontBufferShot.h"
#include "io/file/HostFiles.h"
#include "io/file/MemStream.h"
#include "platform/mac/PSL.h"
#include "rend/texture/MemTexture2D.h"
#include "rend/texture/TextureHandlerTarga.h"
#include "rend/texture/Texels.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

TEST(ScreenShotPixels, AFrameClearedInTwoColoursIsSavedWithTheSamePixelCentres) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    TempDir dir;
    ScopedEnv desktop("TARVOS_DESKTOP_DIR", (dir.path() / "Desktop").string());
    ScopedSlot<PSL::FrameReader> reader(PSL::gFrameReader, &quor::gw::readFrontBufferPicture);
    ScopedSlot<PSL::PictureEncoder> encoder(PSL::gPictureEncoder, &quor::gw::encodeTgaPicture);

    // The top 64 x 24 cells in one colour, the 24 rows under them in another (the device's form, 0xRRGGBBAA).
    headless.beginFrame(0x102030FFu);
    headless.renderer().setViewport(0, 0, 64, 24);
    headless.renderer().clearSurface(rend::CLEAR_TARGET, 0xC08040FFu, 1.0f, 0);
    headless.renderer().setViewport(0, 24, 64, 24);
    headless.renderer().clearSurface(rend::CLEAR_TARGET, 0x20E060FFu, 1.0f, 0);
    headless.endFrame();

    struct Case {
        int x;
        int y;
        std::uint32_t argb;
    };
    // Each shot is the next number; the narrower one's last texel is converted on its own.
    for (const int width : {64, 61}) {
        const int number = width == 64 ? 1 : 2;
        std::string why;
        ASSERT_TRUE(PSL::ScreenShotToDisk(nullptr, width, 48, false, &why)) << why;
        std::string bytes;
        ASSERT_TRUE(io::readHostFile(
            (dir.path() / "Desktop" / (std::string(PSL::mGameName) + " Picture " + std::to_string(number) + ".tga"))
                .string(),
            bytes));
        SmartPtr<io::IMemStream> stream(static_cast<io::IMemStream*>(new io::MemStream()));
        stream->write(bytes.data(), static_cast<unsigned int>(bytes.size()));
        stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
        SmartPtr<rend::MemTexture2D> back(new rend::MemTexture2D());
        ASSERT_TRUE(back->create(width, 48, 1, rend::TF_ARGB_8888));
        SmartPtr<rend::TextureHandlerTarga> loader(new rend::TextureHandlerTarga());
        ASSERT_TRUE(loader->load(stream.get(), back.get()));
        const auto* texels = static_cast<const unsigned char*>(back->getData());
        const auto at = [&](int x, int y) { return rend::texels::load32(texels + (y * width + x) * 4); };
        const int last = width - 1;
        for (const Case& c : {Case{0, 0, 0xFFC08040u}, Case{last, 23, 0xFFC08040u}, Case{32, 12, 0xFFC08040u},
                 Case{0, 24, 0xFF20E060u}, Case{last, 47, 0xFF20E060u}, Case{last - 1, 30, 0xFF20E060u}})
            EXPECT_EQ(at(c.x, c.y), c.argb) << width << ": " << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace tarvos::test
