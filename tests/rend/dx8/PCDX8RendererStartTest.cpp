// The Direct3D 8 renderer's start on a scripted Direct3D object: the adapter rules, the video mode list and
// mode choice, the depth format, the device behaviour and its retries, the vendor records, the presentation
// records, a failing start, a second start and close.
#include "core/MemoryPool.h"
#include "platform/mac/D3D8Constants.h"
#include "rend/api/Sprite.h"
#include "rend/dx8/DX8AdapterRules.h"
#include "rend/states/States.h"
#include "tests/support/ScopedSlot.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/rend/dx8/PCDX8RendererFixture.h"

#include <cstring>

namespace quor::tal2::rend {
namespace {

using tarvos::test::PCDX8RendererFixture;

// Fields other than the two ids stay zero, so the strings are empty and the driver version is 0.
// Tests that need those set them after assigning the result, because the assignment replaces the
// whole record.
D3DADAPTER_IDENTIFIER8 adapter(DWORD vendor, DWORD device) {
    D3DADAPTER_IDENTIFIER8 identifier{};
    identifier.VendorId = vendor;
    identifier.DeviceId = device;
    return identifier;
}

TEST(DX8AdapterRules, ChipGenerationsFollowVendorAndDeviceIds) {
    struct Case {
        DWORD vendor, device;
        int version;
        bool nvidia;
    };
    // Version 0 means no known generation, and the rows sit on the edges of the id ranges: 0x2E is
    // still 3 and 0x2F is 0, 0x172 is 8, 0x173 is 0 and 0x174 is 9. Vendor 0x10DE counts as NVIDIA
    // even where the version is 0, while vendor 0x12D2 with the unlisted device 0x20 does not.
    // Device 0x170 under vendor 0x1002 gives 0, so the device id alone decides nothing.
    const Case cases[] = {{0x12D2, 0x18, 1, true}, {0x12D2, 0x19, 1, true}, {0x12D2, 0x20, 0, false},
        {0x10DE, 0x20, 2, true}, {0x10DE, 0x28, 3, true}, {0x10DE, 0x2E, 3, true}, {0x10DE, 0x2F, 0, true},
        {0x10DE, 0x103, 4, true}, {0x10DE, 0x110, 5, true}, {0x10DE, 0x153, 6, true}, {0x10DE, 0x200, 7, true},
        {0x10DE, 0x170, 8, true}, {0x10DE, 0x172, 8, true}, {0x10DE, 0x173, 0, true}, {0x10DE, 0x174, 9, true},
        {0x10DE, 0x179, 9, true}, {0x10DE, 0x250, 10, true}, {0x10DE, 0x254, 0, true}, {0x1002, 0x170, 0, false},
        {0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vendor << " " << c.device);
        EXPECT_EQ(getNVidiaVersion(adapter(c.vendor, c.device)), c.version);
        EXPECT_EQ(isNVIDIA(adapter(c.vendor, c.device)), c.nvidia);
    }
}

TEST(DX8AdapterRules, FormatsGiveTheirBitSizeAndBehavioursTheirCreationFlag) {
    // The last four rows give 0, which stands for a format without a size here. The two
    // fifteen-bit formats among them are the ones the video mode list leaves out in the first
    // start test.
    const std::pair<D3DFORMAT, unsigned int> sizes[] = {{D3DFMT_R8G8B8, 24}, {D3DFMT_A8R8G8B8, 32},
        {D3DFMT_X8R8G8B8, 32}, {D3DFMT_R5G6B5, 16}, {D3DFMT_X4R4G4B4, 16}, {D3DFMT_A8, 8}, {D3DFMT_DXT1, 4},
        {D3DFMT_DXT5, 4}, {D3DFMT_X1R5G5B5, 0}, {D3DFMT_A1R5G5B5, 0}, {D3DFMT_A4R4G4B4, 0}, {D3DFMT_D16, 0}};
    for (const auto& [format, bits] : sizes)
        EXPECT_EQ(getBitSize(format), bits) << format;
    // The flags are the Direct3D creation bits in decimal: 64 hardware, 128 mixed, 16 pure and 32
    // software vertex processing. Values outside 1 to 4 give all bits set, which cannot be
    // mistaken for a real flag.
    const std::pair<unsigned int, unsigned int> flags[] = {{1, 64}, {2, 128}, {3, 16}, {4, 32}, {0, 0xFFFFFFFF},
        {5, 0xFFFFFFFF}};
    for (const auto& [behaviour, flag] : flags)
        EXPECT_EQ(mapDeviceBehaviour(behaviour), flag) << behaviour;
    EXPECT_EQ(getDXVersion(), 0x801u);
}

using PCDX8RendererStart = PCDX8RendererFixture;

TEST_F(PCDX8RendererStart, FifteenBitModesStayOutOfTheListAndRefreshZeroTakesTheFirstOfItsSize) {
    // Two of the five modes are fifteen-bit and drop out, the others keep their order. The first
    // raw entry of 640 x 480 is one of the dropped ones, so a choice made on the unfiltered list
    // would show up as 60 Hz.
    direct3d.modes = {{640, 480, 60, D3DFMT_A1R5G5B5}, {640, 480, 75, D3DFMT_X8R8G8B8}, {640, 480, 60, D3DFMT_X1R5G5B5},
        {640, 480, 85, D3DFMT_X8R8G8B8}, {1024, 768, 60, D3DFMT_R5G6B5}};
    // The fields are width, height, bit depth, refresh rate and windowed. Rate 0 accepts any rate,
    // so both the 75 Hz and the 85 Hz entry fit and the earlier one wins.
    ASSERT_TRUE(start({640, 480, 32, 0, 0}));
    ASSERT_EQ(renderer->getNumVideoModes(), 3);
    const VIDEOMODE* modes = renderer->getVideoModes();
    EXPECT_EQ(modes[0].refreshRate, 75u);
    EXPECT_EQ(modes[1].refreshRate, 85u);
    EXPECT_EQ(modes[2].bitDepth, 16u);
    // The pointers are compared, not the values: the current mode is an entry of the renderer's
    // own list.
    EXPECT_EQ(renderer->getVideoMode(), &modes[0]);
    EXPECT_EQ(device.viewport.Width, 640u);
    EXPECT_EQ(device.viewport.Height, 480u);
}

TEST_F(PCDX8RendererStart, AModeTheDisplayLacksTakesTheNearestFullScreenModeOrAWindowOfItsSize) {
    // Each start asks for 800 x 600 at 32 bits (full screen unless said) on a 1024 x 768 desktop, which has
    // these modes; the start takes the entry at that size in full screen or in a window, and logs why.
    const D3DDISPLAYMODE desktop{1024, 768, 60, D3DFMT_X8R8G8B8};
    // The size is expected both of the back buffer and of the current mode, and a null record
    // means that no message is checked. Depth goes before size: with 800 x 600 listed only at 16
    // bits, a request for 32 bits goes to 1280 x 1024. List order does not decide: 1024 x 768 is
    // taken although 1280 x 1024 stands before it.
    struct Case {
        const char* name;
        std::vector<D3DDISPLAYMODE> modes;
        VIDEOMODE asked;
        std::pair<UINT, UINT> size;
        bool windowed;
        const char* record;
    } cases[] = {
        {"no 800 x 600: the nearest size", {{1280, 1024, 60, D3DFMT_X8R8G8B8}, {1024, 768, 60, D3DFMT_X8R8G8B8}},
            {800, 600, 32, 0, 0}, {1024, 768}, false, "No 800 x 600 full-screen mode: full screen at 1024 x 768"},
        {"the nearest at the depth asked", {{800, 600, 60, D3DFMT_R5G6B5}, {1280, 1024, 60, D3DFMT_X8R8G8B8}},
            {800, 600, 32, 0, 0}, {1280, 1024}, false, "No 800 x 600 full-screen mode: full screen at 1280 x 1024"},
        {"an unlisted refresh rate", {{800, 600, 60, D3DFMT_X8R8G8B8}}, {800, 600, 32, 70, 0}, {800, 600}, false,
            "No 800 x 600 at 70 Hz full-screen mode: full screen at 800 x 600"},
        {"none of at least 640 x 480: a window", {{512, 384, 60, D3DFMT_X8R8G8B8}}, {800, 600, 32, 0, 0}, {800, 600},
            true, "No full-screen mode of at least 640 x 480: starting in a 800 x 600 window"},
        {"no list: a window", {}, {800, 600, 32, 0, 0}, {800, 600}, true,
            "No full-screen mode of at least 640 x 480: starting in a 800 x 600 window"},
        {"a window asked for needs no listed mode", {{1024, 768, 60, D3DFMT_X8R8G8B8}}, {800, 600, 32, 0, 1},
            {800, 600}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves all cases, so the records and creations of the case before must go,
        // or an old message could satisfy the check and the creation count would add up.
        capture.clear();
        direct3d.creations.clear();
        direct3d.modes = c.modes;
        direct3d.desktop = desktop;
        ASSERT_TRUE(start(c.asked)) << ::testing::PrintToString(capture.errors());
        // Exactly one creation shows that the fallback is settled before the device is asked for,
        // not by trying a mode and failing.
        ASSERT_EQ(direct3d.creations.size(), 1u);
        const D3DPRESENT_PARAMETERS& made = direct3d.creations[0].parameters;
        EXPECT_EQ(std::make_pair(made.BackBufferWidth, made.BackBufferHeight), c.size);
        EXPECT_EQ(made.Windowed, c.windowed ? TRUE : FALSE);
        // A windowed start also reports the size asked for, even when no listed mode has it, as
        // with the empty list.
        const VIDEOMODE* current = renderer->getVideoMode();
        EXPECT_EQ(std::make_pair(current->width, current->height), c.size);
        EXPECT_EQ(current->windowed, c.windowed ? 1 : 0);
        if (c.record)
            EXPECT_TRUE(logged(c.record)) << ::testing::PrintToString(logs());
        renderer->close();
    }
}

TEST_F(PCDX8RendererStart, FullScreenTheDisplayRefusesStartsInAWindowOfTheAskedSize) {
    direct3d.modes = {{1024, 768, 60, D3DFMT_X8R8G8B8}};
    // Every full-screen creation is refused, whatever its flags or refresh rate, so retries with
    // other settings cannot rescue it and only a window succeeds.
    direct3d.refuseDevice = [](DWORD, const D3DPRESENT_PARAMETERS& p) { return !p.Windowed; };
    ASSERT_TRUE(start({800, 600, 32, 0, 0}));
    ASSERT_FALSE(direct3d.creations.empty());
    // The scripted object records refused attempts too, so the device that was made is the last
    // entry. How many attempts came before it is left open.
    const D3DPRESENT_PARAMETERS& made = direct3d.creations.back().parameters;
    EXPECT_TRUE(made.Windowed);
    EXPECT_EQ(made.BackBufferWidth, 800u);
    EXPECT_EQ(made.BackBufferHeight, 600u);
    EXPECT_TRUE(logged("Full screen at 1024 x 768 cannot start: starting in a 800 x 600 window"));
    // The failure report belongs to a start that ends without a device, and here the window saved
    // it.
    EXPECT_FALSE(failed("3DDevice creation failed. Printing debug data....."));
}

TEST_F(PCDX8RendererStart, AScreenTooSmallForAWindowOrAnyFullScreenModeFailsTheStartAndSaysWhy) {
    // Neither entry is usable: the first is below 640 x 480 and the second is fifteen-bit and
    // never enters the list. With the desktop at 512 x 384, an 800 x 600 window does not fit
    // either.
    direct3d.modes = {{512, 384, 60, D3DFMT_X8R8G8B8}, {640, 480, 60, D3DFMT_A1R5G5B5}};
    direct3d.desktop = D3DDISPLAYMODE{512, 384, 60, D3DFMT_X8R8G8B8};
    for (std::uint8_t windowed : {0, 1}) {
        SCOPED_TRACE(int(windowed));
        capture.clear();
        EXPECT_FALSE(start({800, 600, 32, 0, windowed}));
        const std::vector<std::string> errors = capture.errors();
        ASSERT_FALSE(errors.empty());
        // Searching backwards from position 0 can match only at the start of the text, so this
        // checks the prefix and leaves the rest of the message free.
        EXPECT_EQ(errors[0].rfind("No display mode for 800 x 600: the screen is 512 x 384", 0), 0u) << errors[0];
        EXPECT_TRUE(failed("Invalid videomode specified"));
        EXPECT_TRUE(failed("Failed to create 3d device."));
        EXPECT_FALSE(failed("Failed to create the back and depth buffers.")) << "no device, nothing more to say";
        // The start gives up before asking Direct3D for a device, because there is no mode to ask
        // with.
        EXPECT_TRUE(direct3d.creations.empty());
        EXPECT_EQ(renderer->getDX8Device(), nullptr);
        EXPECT_EQ(direct3d.references, 0);  // closed again
    }

    // An adapter out of range answers the failure code as its count: an empty list, not an allocation of
    // billions of modes.
    direct3d.modeCountAnswer = static_cast<UINT>(D3DERR_INVALIDCALL);
    EXPECT_FALSE(start());
    EXPECT_EQ(renderer->getNumVideoModes(), 0);
}

TEST_F(PCDX8RendererStart, TheDepthFormatIsTheFirstTheAdapterTakes) {
    struct Case {
        std::set<D3DFORMAT> accepted;
        D3DFORMAT chosen;
        const char* record;
    };
    // None first: creation then keeps the format of the previous start, none at the first.
    const Case cases[] = {{{}, D3DFORMAT(0), nullptr},
        {{D3DFMT_D32, D3DFMT_D24S8, D3DFMT_D16}, D3DFMT_D32, "32bit depth buffer"},
        {{D3DFMT_D24S8, D3DFMT_D16}, D3DFMT_D24S8, "24:8 bit depth buffer"},
        {{D3DFMT_D16}, D3DFMT_D16, "16bit depth buffer"}};
    const char* records[] = {"32bit depth buffer", "24:8 bit depth buffer", "16bit depth buffer"};
    // The order of the cases matters. The renderer lives on through the loop and keeps its last
    // depth format, so the case that expects format 0 has to run before any case that picks one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        capture.clear();
        direct3d.creations.clear();
        direct3d.depthFormats = c.accepted;
        ASSERT_TRUE(start());
        // At most one of the three records may appear. For an adapter that takes D24S8 and D16
        // only the 24:8 line is expected, and with a null record none of them is.
        for (const char* record : records)
            EXPECT_EQ(logged(record), c.record && std::string(record) == c.record) << record;
        EXPECT_EQ(failed("no depthbuffer supported by the videocard"), c.record == nullptr);
        // Creation goes on without a depth format all the same.
        ASSERT_EQ(direct3d.creations.size(), 1u);
        EXPECT_EQ(direct3d.creations[0].parameters.AutoDepthStencilFormat, c.chosen);
        renderer->close();
    }
}

TEST_F(PCDX8RendererStart, AValidVertexShaderVersionMakesAPureDeviceAndAFailedOneRetriesMixed) {
    direct3d.caps.DevCaps |= D3DDEVCAPS_PUREDEVICE;
    // This is the full version token: the high word 0xFFFE marks a vertex shader and the low word
    // is version 1.1. The next test passes the bare 0x0101, which is logged as valid as well.
    direct3d.caps.VertexShaderVersion = 0xFFFE0101;
    // 96 equals the minimum in the logged text, so reaching it is enough; the next test goes one
    // below.
    direct3d.caps.MaxVertexShaderConst = 96;
    // The behaviour set beforehand does not matter here, as the start replaces either one with the
    // pure device.
    for (DeviceBehaviourMode behaviour : {DBMHardwareVertexProcessing, DBMMixedVertexProcessing}) {
        direct3d.creations.clear();
        renderer->setDeviceBehaviour(behaviour);
        ASSERT_TRUE(start());
        EXPECT_EQ(renderer->getDeviceBehaviour(), DBMPureDevice);
        ASSERT_EQ(direct3d.creations.size(), 1u);
        // 80 is 64 for hardware vertex processing plus 16 for the pure device, which is a modifier
        // and not a processing mode of its own.
        EXPECT_EQ(direct3d.creations[0].flags, 80u);
        EXPECT_TRUE(
            logged("supports pure d3d device. validVersion:1 getSupportedMaxVertexShaderConstants():96 "
                   "m_d3dCaps->mMinVertexShaderConstants:96"));
        renderer->close();
    }

    direct3d.creations.clear();
    // Only the pure combination is refused, so the first attempt with 80 fails and the second with
    // 128 succeeds. The behaviour reported afterwards is the one that worked.
    direct3d.refuseDevice = [](DWORD flags, const D3DPRESENT_PARAMETERS&) { return flags == 80; };
    ASSERT_TRUE(start());
    EXPECT_TRUE(logged("Could not create a pure device retry with mixed"));
    EXPECT_EQ(renderer->getDeviceBehaviour(), DBMMixedVertexProcessing);
    ASSERT_EQ(direct3d.creations.size(), 2u);
    EXPECT_EQ(direct3d.creations[1].flags, 128u);
}

TEST_F(PCDX8RendererStart, TooFewConstantsOrNoPureDeviceCreateWithTheBehaviour) {
    direct3d.caps.DevCaps |= D3DDEVCAPS_PUREDEVICE;
    direct3d.caps.VertexShaderVersion = 0x0101;
    // One constant short of 96. The version still passes and the device still offers the pure
    // capability, so the constant count alone keeps the start on mixed processing, flag 128.
    direct3d.caps.MaxVertexShaderConst = 95;
    ASSERT_TRUE(start());
    EXPECT_TRUE(
        logged("supports pure d3d device. validVersion:1 getSupportedMaxVertexShaderConstants():95 "
               "m_d3dCaps->mMinVertexShaderConstants:96"));
    EXPECT_EQ(renderer->getDeviceBehaviour(), DBMMixedVertexProcessing);
    ASSERT_EQ(direct3d.creations.size(), 1u);
    EXPECT_EQ(direct3d.creations[0].flags, 128u);
}

TEST_F(PCDX8RendererStart, ARefusedRefreshRateIsRetriedWithZeroAndSoftwareProcessingUsesItsFlag) {
    // Any rate other than 0 is refused. The request for 60 Hz therefore takes two creations, the
    // first with 60 and the second with 0, which leaves the rate to the display.
    direct3d.refuseDevice = [](DWORD, const D3DPRESENT_PARAMETERS& p) { return p.FullScreen_RefreshRateInHz != 0; };
    ASSERT_TRUE(start({640, 480, 32, 60, 0}));
    ASSERT_EQ(direct3d.creations.size(), 2u);
    EXPECT_EQ(direct3d.creations[0].parameters.FullScreen_RefreshRateInHz, 60u);
    EXPECT_EQ(direct3d.creations[1].parameters.FullScreen_RefreshRateInHz, 0u);
    renderer->close();

    // The refusal must go before the second half, or it could add a retry to the creations checked
    // there.
    direct3d.refuseDevice = nullptr;
    direct3d.creations.clear();
    // Without any device capability there is neither a pure device nor hardware transform, so the
    // start falls to software processing, flag 32.
    direct3d.caps.DevCaps = 0;
    ASSERT_TRUE(start());
    EXPECT_EQ(direct3d.creations.at(0).flags, 32u);
    EXPECT_TRUE(logged("doesn't supports pure d3d device."));
}

TEST_F(PCDX8RendererStart, GeForce4FamiliesLoseHardwareVertexShadersAndThePureDevice) {
    // These capabilities would earn a pure device on another chip, as the pure device test shows,
    // so the flag 128 below can come only from the rule for these families.
    direct3d.caps.DevCaps |= D3DDEVCAPS_PUREDEVICE;
    direct3d.caps.VertexShaderVersion = 0x0101;
    direct3d.caps.MaxVertexShaderConst = 96;
    // By the adapter rules 0x170 and 0x172 are generation 8, named MX here, and 0x174 and 0x179
    // are generation 9, named Go.
    const std::pair<DWORD, const char*> families[] = {{0x170, "MX"}, {0x172, "MX"}, {0x174, "Go"}, {0x177, "Go"},
        {0x179, "Go"}};
    for (const auto& [id, family] : families) {
        SCOPED_TRACE(id);
        capture.clear();
        direct3d.creations.clear();
        // The start switches this off and the renderer is reused, so it is switched on again for
        // each id. Otherwise the check below would pass from the second id on without the rule
        // having run.
        renderer->setHWProgramableTransformEnabled(true);
        renderer->setDeviceBehaviour(DBMMixedVertexProcessing);
        direct3d.identifier = adapter(0x10DE, id);
        // Set after the identifier is assigned, which would reset it to 0. The low word 0x1000 is
        // build 4096.
        direct3d.identifier.DriverVersion.QuadPart = 0x0006000E000A1000;
        ASSERT_TRUE(start());
        EXPECT_TRUE(
            logged(std::string("GeForce4 ") + family + " detected. Disabling hardware accelerated vertex shaders."));
        EXPECT_FALSE(renderer->getHWProgramableTransformEnabled());
        // The capabilities still say version 1.1, but the renderer reports 0, so callers that ask
        // for the version see no vertex shader support.
        EXPECT_EQ(renderer->getSupportedVertexShaderVersion(), 0u);
        EXPECT_EQ(direct3d.creations.at(0).flags, 128u);  // no pure device
        renderer->close();
    }
}

TEST_F(PCDX8RendererStart, TheAdapterReportNamesTheDriverAndOldNVidiaDriversAreWarned) {
    direct3d.identifier = adapter(0x10DE, 0x20);
    std::strcpy(direct3d.identifier.Driver, "nv4.dll");
    std::strcpy(direct3d.identifier.Description, "Board");
    // The version holds four 16-bit words: 0x0006 is product 6, 0x000E and 0x000A are driver
    // version 14 and 10, and 0x0834 is build 2100.
    direct3d.identifier.DriverVersion.QuadPart = 0x0006000E000A0834;  // build 2100
    direct3d.identifier.Revision = 3;
    ASSERT_TRUE(start());
    // The ids are logged in decimal: 0x10DE appears as 4318 and 0x20 as 32.
    for (const char* text : {"Number of adapters:1", "Adapter:0", "Driver:nv4.dll", "Description:Board",
             "Product:6 Build:2100", "DriverVersion:14:10", "VendorId:4318 DeviceId:32 Revision:3"})
        EXPECT_TRUE(logged(text)) << text;
    const std::string old =
        "Your NVidia Graphic card's (Board) driver version 2099 is fairly old, you might have "
        "performance issues or not be able to play Tarvos";
    EXPECT_FALSE(logged(old));
    renderer->close();

    capture.clear();
    // 0x0833 is build 2099, the first one that is warned about.
    direct3d.identifier.DriverVersion.QuadPart = 0x0006000E000A0833;
    ASSERT_TRUE(start());
    const std::vector<std::string> texts = logs();
    const auto at = std::find(texts.begin(), texts.end(), old);
    ASSERT_NE(at, texts.end());
    // The advice about the latest driver must be the record right after the warning, so there has
    // to be one before it is read.
    ASSERT_NE(at + 1, texts.end());
    EXPECT_NE(at[1].find("latest driver"), std::string::npos);
    // Only plain log records are held to this path; records of other types are passed over.
    for (const auto& record : capture.records())
        if (record.type == DebugType::Log)
            EXPECT_EQ(record.path, "PCDX8RendererInit");
}

TEST_F(PCDX8RendererStart, AnAdapterThatFillsNoIdentifierNamesNoVendorButOneWithoutTnLIsWarned) {
    // If these ids were read, the chip would count as a GeForce4 MX. The scripted object leaves
    // the identifier unfilled, so the renderer must see zeros and neither disable vertex shaders
    // nor name the vendor.
    direct3d.identifier = adapter(0x10DE, 0x170);
    direct3d.fillsIdentifier = false;
    direct3d.caps.DevCaps = 0;
    ASSERT_TRUE(start());
    EXPECT_TRUE(logged("VendorId:0 DeviceId:0 Revision:0"));
    EXPECT_TRUE(renderer->getHWProgramableTransformEnabled());
    for (const std::string& text : logs())
        EXPECT_EQ(text.find("NVidia"), std::string::npos) << text;
    EXPECT_TRUE(logged("Your Graphic card  does not support Hardware Transform and Lighting (HTL)"));
}

TEST_F(PCDX8RendererStart, ThePresentationIsLoggedFieldByField) {
    ASSERT_TRUE(start({800, 600, 32, 60, 0}));
    const std::vector<std::string> texts = logs();
    const auto at = std::find(texts.begin(), texts.end(), "D3D Present parameters");
    ASSERT_NE(at, texts.end());
    // The twelve records directly after the heading, so the order of the fields is checked along
    // with their values.
    const std::vector<std::string> fields(at + 1, at + 13);
    // The window handle differs from run to run. Field 5 is therefore compared with itself when
    // its 22-character prefix is right, and with the bare prefix when it is not, which then fails
    // with a readable difference. Format 21 is A8R8G8B8, depth format 75 is D24S8, swap effect 1
    // is discard, and 2147483648 is 0x80000000, the immediate presentation interval.
    const std::vector<std::string> expected = {"m_d3dpp.BackBufferWidth 800", "m_d3dpp.BackBufferHeight 600",
        "m_d3dpp.BackBufferFormat 21", "m_d3dpp.BackBufferCount 1", "m_d3dpp.SwapEffect 1",
        fields[5].substr(0, 22) == "m_d3dpp.hDeviceWindow " ? fields[5] : "m_d3dpp.hDeviceWindow ",
        "m_d3dpp.Windowed 0", "m_d3dpp.EnableAutoDepthStencil 1", "m_d3dpp.AutoDepthStencilFormat 75",
        "m_d3dpp.Flags 0", "m_d3dpp.FullScreen_RefreshRateInHz 60",
        "m_d3dpp.FullScreen_PresentationInterval 2147483648"};
    EXPECT_EQ(fields, expected);
    EXPECT_TRUE(logged("FullScreen Mode"));
}

TEST_F(PCDX8RendererStart, WithoutDirect3DEveryStepRunsAndTheStartFails) {
    sCurrent = nullptr;
    EXPECT_FALSE(start());
    // The missing object does not end the start at once: the device step runs as well and adds its
    // own failure record. The newline is part of the logged text.
    EXPECT_TRUE(failed("Failed to init Direct3D.\n"));
    EXPECT_TRUE(failed("Failed to create 3d device."));
    EXPECT_FALSE(failed("Failed to create the back and depth buffers.")) << "without a device there are none";
    // The initialising flag has to be cleared on the failing path too, or the renderer would seem
    // to be starting for good.
    EXPECT_FALSE(renderer->isInitialising());
    EXPECT_EQ(renderer->getDX8Device(), nullptr);
    EXPECT_EQ(renderer->getDepthBuffer(), nullptr);
}

TEST_F(PCDX8RendererStart, ASecondStartKeepsTheFirstCapabilityRecord) {
    direct3d.caps.MaxSimultaneousTextures = 4;
    ASSERT_TRUE(start());
    ASSERT_TRUE(renderer->close());
    // A changed value after close tells the two records apart: 8 would mean that the count was
    // read anew, 4 that the first record outlived close.
    direct3d.caps.MaxSimultaneousTextures = 8;
    ASSERT_TRUE(start());
    EXPECT_EQ(renderer->getMaxSimultaneousTextures(), 4);
}

TEST_F(PCDX8RendererStart, CloseUnbindsTheDeviceAndReleasesEverything) {
    // The factory supplies the standard memory pool class, so the start creates real pools whose
    // block size and capacity can be read back.
    SmartPtr<tarvos::test::FakeClasses> poolClass(new tarvos::test::FakeClasses(
        {{CID_MemoryPool, "quor.tal2.MemoryPool.Standard", &standardFactory<MemoryPool>}}));
    classManager->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
    ASSERT_TRUE(start());
    EXPECT_NE(renderer->getDepthBuffer(), nullptr);
    // The translucent record pools, of the records' own sizes.
    const struct {
        // A reference to the static pointer, not a copy, so the same table sees the pools after
        // the start and the nulls after close.
        IMemoryPool*& pool;
        std::size_t blockSize;
        int blocks;
    } pools[] = {{SpriteInfo::mMemoryPool, sizeof(SpriteInfo), 3600},
        {TriangleInfo::mMemoryPool, sizeof(TriangleInfo), 4096},
        {MaterialInfo::mMemoryPool, sizeof(MaterialInfo), 4096}};
    for (const auto& p : pools) {
        // The interface pointer is cast to the concrete class for its sizes. The cast gives null
        // for a missing pool as well as for one of another class.
        auto* pool = dynamic_cast<MemoryPool*>(p.pool);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->blockSize(), int(p.blockSize));
        EXPECT_EQ(pool->capacity(), p.blocks);
    }
    EXPECT_EQ(direct3d.references, 1);
    // Drops the calls made during the start, so the log below holds only what close does.
    device.clearLog();
    ASSERT_TRUE(renderer->close());
    const std::vector<std::string> log = device.log("Set");
    // Eight texture stages, the vertex shader, the pixel shader, the indices and two streams make
    // 13 calls. The count is checked first because the next line steps back 13 entries from the
    // end.
    ASSERT_GE(log.size(), 13u);
    const std::vector<std::string> tail(log.end() - 13, log.end());
    EXPECT_EQ(tail[0].rfind("SetTexture 0", 0), 0u) << tail[0];
    EXPECT_EQ(tail[7].rfind("SetTexture 7", 0), 0u) << tail[7];
    // In Direct3D 8 this call takes either a shader handle or a vertex format code. The value 2 is
    // the plain position format, so no shader handle stays bound.
    EXPECT_EQ(tail[8].rfind("SetVertexShader 2", 0), 0u) << tail[8];
    EXPECT_EQ(tail[9].rfind("SetPixelShader 0", 0), 0u) << tail[9];
    EXPECT_EQ(tail[10].rfind("SetIndices", 0), 0u) << tail[10];
    EXPECT_EQ(tail[11].rfind("SetStreamSource 0", 0), 0u) << tail[11];
    EXPECT_EQ(tail[12].rfind("SetStreamSource 1", 0), 0u) << tail[12];
    EXPECT_EQ(renderer->getDX8Device(), nullptr);
    EXPECT_EQ(renderer->getDepthBuffer(), nullptr);
    EXPECT_EQ(renderer->getVideoModes(), nullptr);
    // The single reference held while the renderer was open is given back, neither leaked nor
    // released twice.
    EXPECT_EQ(direct3d.references, 0);
    for (const auto& p : pools)
        EXPECT_EQ(p.pool, nullptr);
}

TEST_F(PCDX8RendererStart, TheStateStackWritesNothingToTheDeviceOfAClosedRenderer) {
    ASSERT_TRUE(start());
    {
        // States takes its device from the global renderer, so this renderer must stand in that
        // slot while init runs.
        tarvos::test::ScopedSlot<IRenderer*> slot{quor::tal2::rend::renderer, renderer.get()};
        tarvos::test::ScopedSlot<IRenderStates*> states{renderStates, renderStates};
        States::init();
    }
    ASSERT_EQ(States::getDevice(), renderer->getDX8Device());
    // A closed level leaves a restore queued, which the next apply in a frame would write to the device.
    States::push();
    States::setAlphaBlendEnable(true);
    States::pop();
    ASSERT_EQ(States::restoresQueued(), 1u);
    // Close has to make States forget the device while the restore is still queued; the stack
    // itself is left as it is.
    ASSERT_TRUE(renderer->close());
    EXPECT_EQ(States::getDevice(), nullptr);
    device.clearLog();
    {
        // The restore is only applied inside a frame, so without this flag the empty device log
        // would prove nothing.
        tarvos::test::ScopedSlot<bool> frame{g_frameInProgess, true};
        States::applyStack();
    }
    // The queue is emptied even without a device, so the old restore cannot reach a device made
    // later.
    EXPECT_EQ(States::restoresQueued(), 0u);
    EXPECT_TRUE(device.log("Set").empty()) << "the freed device is not touched";
    // The state stack is static and outlives the test, so it is set up again outside the slots for
    // whatever runs next.
    States::init();
}

TEST_F(PCDX8RendererStart, BackBuffersSetBeforeStartAreOnlyRecorded) {
    // There is no device yet, so the count is stored without a creation or a reset. The start that
    // follows still creates its device with one back buffer.
    renderer->setNumBackbuffers(3);
    EXPECT_EQ(renderer->getNumBackbuffers(), 3u);
    EXPECT_TRUE(direct3d.creations.empty());
    ASSERT_TRUE(start());
    EXPECT_EQ(direct3d.creations.at(0).parameters.BackBufferCount, 1u);
    EXPECT_TRUE(device.log("Reset").empty());
}

}  // namespace
}  // namespace quor::tal2::rend
