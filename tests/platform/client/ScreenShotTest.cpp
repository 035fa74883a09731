// Screen shots of a port or of the main window, numbered on the Desktop, and the failures that leave no file.
#include "platform/mac/PSL.h"
#include "platform/mac/client/GdiObjects.h"
#include "platform/mac/client/Paint.h"
#include "platform/mac/client/ScreenShot.h"
#include "tests/platform/client/WindowFixture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Writes the picture as its size and pixels in text: the test reads what was saved.
bool textEncoder(const PSL::PicImage& picture, std::string& bytes) {
    bytes = std::to_string(picture.width) + "x" + std::to_string(picture.height);
    for (std::uint32_t pixel : picture.argb)
        bytes += " " + std::to_string(pixel);
    return true;
}

class ScreenShots : public WindowTest {
protected:
    // The encoder is a global hook, so it is set for each test. It goes in after the base set-up
    // and comes out before the base tear-down.
    void SetUp() override {
        WindowTest::SetUp();
        PSL::gPictureEncoder = &textEncoder;
    }
    // Both hooks are globals that outlive the test. One test installs its own frame reader and
    // another swaps the encoder, so both are cleared here whichever test ran.
    void TearDown() override {
        PSL::gPictureEncoder = nullptr;
        PSL::gFrameReader = nullptr;
        WindowTest::TearDown();
    }
    fs::path picture(int number) const {
        return mDir.path() / "Desktop" / (std::string(PSL::mGameName) + " Picture " + std::to_string(number) + ".tga");
    }
    static std::string read(const fs::path& path) {
        std::ifstream file(path);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    // Must stay declared before mDesktop, whose initialiser asks this folder for its path. Members
    // are destroyed in reverse order, so the folder outlives the setting that points into it.
    tarvos::test::TempDir mDir;
    tarvos::test::ScopedEnv mDesktop{"TARVOS_DESKTOP_DIR", (mDir.path() / "Desktop").string()};
};

TEST_F(ScreenShots, APortsPixelsBecomeOpaqueArgbTopRowFirstCutToTheSizeAsked) {
    GrafPort port(3, 2);
    port.foreColor = {0x1100, 0x2200, 0x3300};
    // The rectangle reads top, left, bottom, right: it covers row 0 and columns 0 to 2, so the
    // second row stays white. Each 16-bit colour part gives its high byte, 0x1100 becoming 0x11,
    // and alpha is 0xFF, which makes 0xFF112233.
    port.fillRect({0, 0, 1, 3}, kBlackPattern);
    std::unique_ptr<PSL::PicImage> whole = PSL::ScreenShot(&port, 0, 0);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->width, 3);
    EXPECT_EQ(whole->height, 2);
    EXPECT_EQ(whole->argb, (std::vector<std::uint32_t>{0xFF112233u, 0xFF112233u, 0xFF112233u, 0xFFFFFFFFu,
                               0xFFFFFFFFu, 0xFFFFFFFFu}));
    // A size of 0 by 0 took the whole port above; 2 by 1 keeps the first two pixels of the top
    // row.
    std::unique_ptr<PSL::PicImage> corner = PSL::ScreenShot(&port, 2, 1);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->argb, (std::vector<std::uint32_t>{0xFF112233u, 0xFF112233u}));
}

TEST_F(ScreenShots, WithoutPortOrRenderingTheMainWindowIsTakenAndWithoutOneNothing) {
    // No window exists yet, so there is no main window to fall back on.
    EXPECT_EQ(PSL::ScreenShot(nullptr, 0, 0), nullptr);
    std::string why;
    EXPECT_FALSE(PSL::ScreenShotToDisk(nullptr, 0, 0, false, &why));
    // The refused shot must not even create the Desktop folder.
    EXPECT_FALSE(fs::exists(mDir.path() / "Desktop"));

    WNDCLASSEXA windowClass = recordingClass();
    windowClass.lpszClassName = "Shots";
    RegisterClassExA(&windowClass);
    HWND window = CreateWindowExA(0, "Shots", "s", WS_VISIBLE, 0, 0, 4, 2, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(HWND_Mac::GetMainHWND(), window);
    HDC context = GetDC(window);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // One red pixel at the top left and white elsewhere make the first and last pixels of the shot
    // tell the row order.
    const RECT first{0, 0, 1, 1};
    FillRect(context, &first, red);
    red->Delete();
    ReleaseDC(window, context);

    // A reader that gives nothing stands for a rendering that is not there.
    PSL::gFrameReader = [](int, int, PSL::PicImage&) { return false; };
    std::unique_ptr<PSL::PicImage> shot = PSL::ScreenShot(nullptr, 0, 0);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width, 4);
    // RGB() keeps red in the low byte, while the picture has it in bits 16 to 23, so this also
    // checks that the channels are swapped.
    EXPECT_EQ(shot->argb.front(), 0xFFFF0000u);
    EXPECT_EQ(shot->argb.back(), 0xFFFFFFFFu);
}

TEST_F(ScreenShots, TheNextFreeNumberIsTakenOnTheDesktopMadeWhenMissing) {
    GrafPort port(1, 1);
    ASSERT_TRUE(PSL::ScreenShotToDisk(&port, 0, 0, true));
    // 4294967295 is 0xFFFFFFFF, the opaque white of an untouched port.
    EXPECT_EQ(read(picture(1)), "1x1 4294967295");
    // With 1 and 2 there the shot is 3.
    std::ofstream(picture(2)) << "taken";
    ASSERT_TRUE(PSL::ScreenShotToDisk(&port, 0, 0, false));
    EXPECT_TRUE(fs::exists(picture(3)));
    EXPECT_EQ(read(picture(2)), "taken");
    EXPECT_FALSE(fs::exists(picture(4)));
}

TEST_F(ScreenShots, AFailedShotLeavesNoFileAndSaysWhy) {
    GrafPort port(1, 1);
    // A file where the Desktop's parent folder should be.
    std::ofstream(mDir.path() / "plain") << "x";
    {
        // The override lives only in this block, so the encoder failure below is tried with the
        // usual Desktop path again. A folder cannot be made beneath a plain file, and the reason
        // given must name the Desktop.
        tarvos::test::ScopedEnv desktop("TARVOS_DESKTOP_DIR", (mDir.path() / "plain" / "Desktop").string());
        std::string why;
        EXPECT_FALSE(PSL::ScreenShotToDisk(&port, 0, 0, false, &why));
        EXPECT_NE(why.find("Desktop"), std::string::npos) << why;
    }
    // A picture that cannot be encoded is not saved.
    PSL::gPictureEncoder = [](const PSL::PicImage&, std::string&) { return false; };
    std::string why;
    EXPECT_FALSE(PSL::ScreenShotToDisk(&port, 0, 0, false, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(fs::exists(picture(1)));
}

}  // namespace
