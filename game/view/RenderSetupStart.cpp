// The render setup's start: the texture and shader handlers, the machine class, the window and the renderer
// in the profile's video mode with the scene light, the shadow and decal managers, the terrain's builders,
// the object drawer and the fonts.
#include "core/Debug.h"
#include "fx/api/Sky.h"
#include "game/api/IShell.h"
#include "game/api/IGameViewHost.h"
#include "game/view/RenderSetup.h"
#include "game/view/WindowMessageHandler.h"
#include "game/view/VideoModeFile.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "geom/terrain/TerrainBase.h"
#include "io/api/Console.h"
#include "io/file/File.h"
#include "io/file/System.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/Multiprocessing.h"
#include "platform/mac/PSL.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture.h"
#include "tools/api/IRayTracer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Brings the rendering side up step by step, each step filing its handlers or builders with global
// managers or filling a member. The central one, initRenderer, settles the full-screen setting,
// picks a video mode, opens the window and starts the renderer on it, then sets what needs the
// running mode. The mode comes from the current profile, found by reading one settings file for
// the profile's name and a second for its display line. Most steps report success even when an
// optional object is missing; the renderer, the decal manager and the fonts can fail.
const char kFontFile[] = "font/TARVOS.font";
constexpr int kIconResource = 101;

// A sub-shader builder of the class name, filed with the shader manager.
void addShaderBuilder(const char* className) {
    SmartItf<rend::ISubShaderBuilder, rend::IID_ISubShaderBuilder> builder;
    if (builder.create(className) && rend::shaderManager)
        rend::shaderManager->addBuilder(builder);
}

// The whole settings file at the path; false when it does not open.
bool readSettingsFile(const std::string& path, std::string& text) {
    const auto confined = io::GamePath::confine(path);
    io::File file;
    if (!confined || !file.open(*confined, io::FM_OPEN_EXISTING, io::FA_READ))
        return false;
    text.resize(file.getSize());
    // Cut to the bytes really read, so a short read leaves no zero bytes at the end for the
    // parsers.
    text.resize(file.read(text.data(), static_cast<unsigned int>(text.size())));
    return true;
}

int readMachineClass() {
    // Starts zeroed, so a dwLength still 0 after the call marks the memory as unknown, which gives
    // class 1.
    MEMORYSTATUS memory{};
    GlobalMemoryStatus(&memory);
    io::System::getInfo();
    return machineClassOf(io::System::getCPUMHZ(), MPProcessors(), memory.dwLength != 0, memory.dwTotalPhys);
}

}  // namespace

int machineClassOf(unsigned int mhz, unsigned long processors, bool memoryKnown, std::uint64_t physicalBytes) {
    // Two processors at 1700 MHz count as 1700 + 425 = 2125 and reach class 3; one alone is class
    // 2. More than two add no further share.
    if (processors > 1)
        mhz += mhz / 4;
    const int speedClass = mhz > 1999 ? 3 : mhz > 1000 ? 2 : 1;
    // The shift gives whole megabytes, rounded down: 262144000 bytes are exactly 250 and pass, one
    // byte less gives 249 and class 1.
    return memoryKnown && (physicalBytes >> 20) >= 250 ? speedClass : 1;
}

bool RenderSetup::initTextureManager() {
    for (unsigned int handlerClass : {rend::CID_BinkTextureHandler, rend::CID_CubeTextureHandler,
             rend::CID_TargaTextureHandler, rend::CID_DDSTextureHandler}) {
        SmartItf<rend::ITextureHandler, rend::IID_ITextureHandler> handler;
        if (handler.create(handlerClass) && rend::textureManager)
            rend::textureManager->addHandler(handler);
    }
    return true;
}

bool RenderSetup::initShaderManager() {
    SmartItf<rend::IShaderHandler, rend::IID_IShaderHandler> handler;
    if (handler.create(rend::CID_StandardShaderHandler) && rend::shaderManager)
        rend::shaderManager->addHandler(handler);
    return true;
}

void RenderSetup::windowSize(const rend::VIDEOMODE& mode, unsigned int& width, unsigned int& height) {
    width = mode.width;
    height = mode.height;
    unsigned int desktopWidth = 0, desktopHeight = 0;
    // The mode's own size is already set, so it stands when there is no shell or the desktop size
    // is unknown. A full-screen 800 by 600 mode on a 1280 by 1024 desktop opens a 1280 by 1024
    // window, while the renderer is still started with 800 by 600.
    if (!mode.windowed && shell && shell->getDesktopSize(desktopWidth, desktopHeight)) {
        width = desktopWidth;
        height = desktopHeight;
    }
}

bool RenderSetup::initRenderer() {
    mMachineClass = readMachineClass();
    mWindow.create(rend::CID_Win32Window);
    mScreenShotRequested = false;
    mPauseRendering = false;
    if (io::mainConsole)
        io::mainConsole->run(mSetup.getValidLoadSettingsDir("Settings/VideoDefault.con"), "", "", "", "", "", "", "",
            "", io::Console::ignoredString_);
    // Comes before the mode is chosen, since both the profile's mode and the fallback take their
    // windowed flag from getFullScreen(). Without a shell the value is 1, full screen.
    mSetup.setFullScreenSetting((shell ? shell->getPreference("GameDisplayMode", 1) : 1) == 1);

    rend::VIDEOMODE mode;
    if (!getDefaultVideoMode(mode)) {
        mode = rend::VIDEOMODE();
        mode.width = 800;
        mode.height = 600;
        mode.bitDepth = 32;
        mode.windowed = !getFullScreen();
    }
    unsigned int width = 0, height = 0;
    windowSize(mode, width, height);
    if (!mWindow ||
        !mWindow->open(PSL::mGameName, width, height, !mode.windowed, !mSetup.getDedicatedServer(), kIconResource)) {
        debugError() << "Error opening window";
        return false;
    }
    mWindow->addMessageHandler(&winMessageHandler);
    if (!rend::renderer || !rend::renderer->init(mode, mWindow)) {
        debugError() << "Error initializing renderer";
        return false;
    }
    // The aspect follows the mode the renderer reports after its start, not the one asked for. It
    // is height over width, 0.75 for 800 by 600, and a width of 0 is skipped to avoid the
    // division.
    const rend::VIDEOMODE running = rend::currentVideoMode();
    if (rend::renderView && running.width != 0)
        rend::renderView->setAspect(static_cast<float>(running.height) / static_cast<float>(running.width));

    mLight.type = 0;
    Vec3 sun = fx::mySky ? fx::mySky->mSunLightDirection : Vec3(0, 0, 0);
    sun.normalize();
    // The light points the opposite way to the sky's sun vector: (0, 1, 0) becomes (0, -1, 0).
    mLight.direction = Vec3(-sun.x, -sun.y, -sun.z);

    if (rend::shaderManager)
        rend::shaderManager->setMaxCost(0);
    if (mSetup.getRendering() && rend::renderStates)
        rend::renderStates->init();
    addShaderBuilder("quor.tal2.rend.SubShaderBuilder.StandardMesh");
    if (mSetup.getRendering() && geom::standardMeshRenderer)
        geom::standardMeshRenderer->init();
    return true;
}

bool RenderSetup::getDefaultVideoMode(rend::VIDEOMODE& mode) {
    std::string text;
    if (!readSettingsFile(mSetup.getValidLoadSettingsDir("Settings/Profile.con"), text))
        return false;
    const std::optional<std::string> profile = readProfileName(text);
    // The name is a folder below the profiles: one that climbs out of it names no profile.
    if (!profile || !io::GamePath::confine(*profile))
        return false;
    if (!readSettingsFile(mSetup.getValidLoadSettingsDir("Settings/Profiles/" + *profile + "/Video.con"), text))
        return false;
    const std::optional<DisplayModeLine> line = readDisplayMode(text);
    if (!line)
        return false;
    // The mode is first written here, after the last check, so each failing return above leaves
    // the caller's value as it was.
    mode.width = static_cast<std::uint32_t>(line->width);
    mode.height = static_cast<std::uint32_t>(line->height);
    mode.bitDepth = static_cast<std::uint32_t>(line->depth);
    mode.refreshRate = 0;
    mode.windowed = !getFullScreen();
    return true;
}

bool RenderSetup::initShadowManager() {
    // Saves the colour of a manager still in place, so calling this again replaces the manager but
    // keeps its colour. If no new one can be made the member stays null, and the step still
    // succeeds.
    deleteShadowManager();
    if (fx::makeShadowManager)
        mShadowManager = fx::makeShadowManager();
    if (mShadowManager) {
        mShadowManager->init(getNumberOfActiveShadows());
        mShadowManager->setShadowColor(g_pausedShadowColor);
    }
    return true;
}

// Unlike the shadow manager and the object drawer, a decal manager that cannot be created makes
// this step fail.
bool RenderSetup::initDecalManager() { return mDecalManager.create(world::CID_DecalManager); }

bool RenderSetup::initTerrain() {
    geom::setTerrainBase(nullptr);
    addShaderBuilder("quor.tal2.rend.SubShaderBuilder.Patch");
    // The builder is filed before this lookup by name. The lookup adds no reference, so one is
    // added here for the smart pointer to release later.
    mPatchShaderBuilder = addRefed(getPatchShaderBuilder());
    return true;
}

bool RenderSetup::initObjectDrawer() {
    if (!mObjectDrawer.create(world::CID_ObjectDrawer))
        debugError() << "Failed to create the object drawer";
    return true;
}

bool RenderSetup::makeFont(FontRef& font, const char* creationError) {
    if (!font.create(fx::CID_NewRendFont)) {
        debugError() << creationError;
        return false;
    }
    if (!font->load(kFontFile)) {
        debugError() << "Failed to load font \"" << kFontFile << "\", aborting.";
        return false;
    }
    return true;
}

bool RenderSetup::loadFonts() {
    // Without rendering both fonts stay null, and drawText writes to the text context instead.
    if (!mSetup.getRendering())
        return true;
    // Mipmaps are off only while the fonts load. A failure is kept in a variable rather than
    // returned at once, so that they are switched on again either way.
    setTextureMipmaps(false);
    const bool made =
        makeFont(mMainFont, "Error creating font, aborting") && makeFont(mSecondFont, "Error creating font, aborting.");
    // The ray tracer gets the main font only when both fonts loaded; the flag tells the shut-down
    // to take it back.
    if (made && tool::rayTracer) {
        tool::rayTracer->setFont(mMainFont);
        mRayTracerHasFont = true;
    }
    setTextureMipmaps(true);
    return made;
}

void RenderSetup::graphicDetailHasChanged() {
    geom::IPatchShaderBuilder* builder = getPatchShaderBuilder();
    if (!builder)
        return;
    // A scale of exactly 0.5 still gives the water its specular light; the environment map is
    // switched off at any scale.
    builder->setWaterSpecularEnable(mSetup.getIntensityScale() >= 0.5f);
    builder->setWaterEnvmapEnable(false);
}

geom::IPatchShaderBuilder* getPatchShaderBuilder() {
    rend::ISubShaderBuilder* builder = rend::shaderManager ? rend::shaderManager->getBuilder("PatchTerrain") : nullptr;
    return builder ? static_cast<geom::IPatchShaderBuilder*>(builder->queryInterface(geom::IID_IPatchShaderBuilder))
                   : nullptr;
}

}  // namespace quor::gw
