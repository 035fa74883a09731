// The texture manager over real files and the fake renderer: names that match, the extension search, the
// default texture, disabled loading, non-power-of-two modes, skip settings and the pre-cache file.
#include "io/file/FileManager.h"
#include "io/file/Win32FileSystem.h"
#include "rend/texture/TextureHandlerCube.h"
#include "rend/texture/TextureHandlerDDS.h"
#include "rend/texture/TextureHandlerTarga.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/rend/texture/TextureFileFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"
#include "tools/content/TextureFileWriter.h"

#include <filesystem>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;
using quor::tal2::content::DdsImage;
using quor::tal2::content::TgaImage;

// A true-colour image, three bytes a texel, with every byte 0x40; the cube map test looks for that
// value in a face.
std::string tga(std::uint16_t width, std::uint16_t height) {
    TgaImage image;
    image.width = width;
    image.height = height;
    image.texels.assign(std::size_t(width) * height * 3, '\x40');
    return quor::tal2::content::writeTga(image);
}

// DXT1 packs 4 x 4 texels into 8 bytes, half a byte each: edge 4 needs 8 bytes and edge 8 needs
// 32. The edge must be a multiple of 4 for the sum to hold.
std::string dxt1(unsigned int edge) {
    return quor::tal2::content::writeDds({edge, edge, 0, 1, "DXT1", 0, 0, false, std::string(edge * edge / 2, '\0')});
}

// Each test works in its own temporary directory, made the current one so that relative names such
// as a.tga resolve there. Requests pass from the real manager through the file slot to the disk,
// and the textures are made by the fake renderer, whose call list shows what was really created
// and what came from the manager's table.
class TextureManagerTest : public TextureFileFixture {
protected:
    TextureManagerTest() {
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        files->setBaseSystem(disk);
        manager->setMipmapFilter(nullptr);
        for (ITextureHandler* handler : {static_cast<ITextureHandler*>(new TextureHandlerCube()),
                 static_cast<ITextureHandler*>(new TextureHandlerTarga()),
                 static_cast<ITextureHandler*>(new TextureHandlerDDS())}) {
            manager->addHandler(handler);
            // Drops the creation reference; the manager keeps the handler alive from here on.
            handler->release();
        }
    }
    ~TextureManagerTest() override {
        // Runs while the renderer, the file manager and their slots still exist, since members are
        // destroyed after this body.
        manager->unloadAll();
        // Leaves the directory before folder is destroyed, as Windows won't remove one that is
        // still current.
        std::filesystem::current_path(mPrevious);
    }
    SmartPtr<ITexture> load(const std::string& name) { return adopt(manager->load(name)); }
    // Matches the prefix, so createTexture2D and createTextureCube both count.
    int creations() const {
        int count = 0;
        for (const std::string& call : renderer->calls)
            count += call.rfind("createTexture", 0) == 0 ? 1 : 0;
        return count;
    }
    // Gives the name the manager has registered, which for a fallback is the default texture's and
    // not the one asked for.
    std::string nameOf(ITexture* texture) {
        std::string name;
        return manager->getFileName(texture, name) ? name : "(none)";
    }

    // Declared first and so destroyed last, after everything that reads files from it. Each slot
    // below likewise follows the object it points to.
    TempDir folder;
    SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    ScopedSlot<IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    SmartPtr<quor::tal2::io::FileManager> files{new quor::tal2::io::FileManager()};
    SmartPtr<quor::tal2::io::Win32FileSystem> disk{new quor::tal2::io::Win32FileSystem()};
    ScopedSlot<quor::tal2::io::IFileManager*> fileSlot{quor::tal2::io::fileManager, files.get()};

private:
    std::filesystem::path mPrevious;
};

TEST_F(TextureManagerTest, NamesMatchWithoutCaseDelimitersOrExtension) {
    folder.write("textures/wall.tga", tga(4, 4));
    auto first = load("Textures/Wall");
    auto second = load("textures\\WALL.tga");
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(creations(), 1);
    // The spelling of the first request is kept, not that of the file on disk or of the later
    // request.
    EXPECT_EQ(nameOf(first), "Textures/Wall");
}

TEST_F(TextureManagerTest, TheExtensionSetOrderPicksTheFileNotTheRequestedExtension) {
    folder.write("a.dds", dxt1(4));
    folder.write("a.tga", tga(4, 4));
    folder.write("b.tga", tga(4, 4));
    // The DDS wins although a.tga was named and exists; b has no DDS beside it, so the search goes
    // on to the TGA.
    EXPECT_EQ(load("a.tga")->getFormat(), TF_S3TC1);
    EXPECT_EQ(load("b.tga")->getFormat(), TF_RGB_888);
}

TEST_F(TextureManagerTest, ACubeMapLoadsItsFacesWithMipmapsOffUnlessADdsBesideItWins) {
    std::string faces = "[CubeMap]\r\n";
    for (int i = 0; i < 6; ++i) {
        folder.write("sky/f" + std::to_string(i) + ".tga", tga(4, 4));
        faces += "face=  sky/f" + std::to_string(i) + ".tga\r\n";
    }
    folder.write("sky.rcm", faces);
    auto cube = load("sky.RCM");
    ASSERT_NE(cube.get(), nullptr);
    EXPECT_EQ(cube->getType(), IID_ITextureCube);
    EXPECT_EQ(renderer->calls.back(), "createTextureCube 4 1 1 1");
    // Mipmaps are off just while the cube loads; the manager's own setting must be back
    // afterwards.
    EXPECT_TRUE(manager->getMipmapsEnable());
    EXPECT_EQ(renderer->cubes.back()->faces[5]->level0[0], 0x40);

    folder.write("sky2.rcm", faces);
    folder.write("sky2.dds", dxt1(8));
    auto flat = load("sky2.RCM");
    EXPECT_EQ(flat->getType(), IID_ITexture2D);
    // The level count is 1 here, while a DDS from the same helper loaded as the default texture
    // records 0. Asking for an RCM name turned mipmaps off even though a flat file answered it.
    EXPECT_EQ(renderer->calls.back(), "createTexture2D 8 8 1 12 1 sky2");
}

TEST_F(TextureManagerTest, AMissingNameGivesTheDefaultTextureRegisteredUnderItsOwnName) {
    folder.write("texture/defaultTexture.dds", dxt1(4));
    auto first = load("missing");
    auto second = load("missing.tga");
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(creations(), 1);
    EXPECT_EQ(nameOf(first), "texture/defaultTexture");
    EXPECT_EQ(first->addRef(), 4);  // the table's, two callers', this one
    first->release();
    std::filesystem::remove(folder.file("texture/defaultTexture.dds"));
    // Without this the table would still hold the default texture and hand it out although its
    // file is gone.
    manager->unloadAll();
    EXPECT_EQ(load("missing").get(), nullptr);
}

TEST_F(TextureManagerTest, WhileLoadingIsDisabledNothingLoadsAndThePreCacheFileIsLeftAlone) {
    folder.write("a.tga", tga(4, 4));
    auto loaded = load("a");
    manager->setTextureLoadingDisabled(true);
    // Being in the table already doesn't help: the switch is obeyed before a loaded texture is
    // handed out.
    EXPECT_EQ(load("a").get(), nullptr);
    manager->createPreCacheFile();
    EXPECT_FALSE(std::filesystem::exists(folder.file("texturePreCache.dat")));
    // The length of 17 is needed because the text contains zero bytes, at the first of which a
    // plain literal would end.
    folder.write("texturePreCache.dat", std::string("\x01\0\0\0\x01\0\0\0\x01\0\0\0b\x03\0\0\0", 17));
    folder.write("b.tga", tga(4, 4));
    manager->loadPreCacheFile();
    // The one creation is the load made before the switch; b was listed and present but not
    // loaded.
    EXPECT_EQ(creations(), 1);
}

TEST_F(TextureManagerTest, ARendererThatMakesNoTexturesGivesNull) {
    folder.write("a.tga", tga(4, 4));
    folder.write("texture/defaultTexture.dds", dxt1(4));
    renderer->refuseTextures = true;
    // The default texture is no way out here, since it needs the same renderer.
    EXPECT_EQ(load("a").get(), nullptr);
    // The global is written with its namespace because the fixture's member of the same name hides
    // it. The slot is empty until the end of the test.
    ScopedSlot<IRenderer*> none{quor::tal2::rend::renderer, nullptr};
    EXPECT_EQ(load("a").get(), nullptr);
}

TEST_F(TextureManagerTest, TheNonPowerOfTwoModeRefusesRoundsOrKeepsOneLevel) {
    folder.write("odd.tga", tga(100, 64));
    folder.write("texture/defaultTexture.dds", dxt1(4));
    // The same 100 x 64 file under each mode: refused, so the default texture is created instead;
    // rounded up to 128 x 64, the 64 staying as it is; or kept at 100 x 64 with a level count of
    // 1.
    struct Case {
        NonPow2TextureMode mode;
        const char* created;
    } cases[] = {
        {NP2_NONE, "createTexture2D 4 4 0 12 1 texture/defaultTexture"},
        {NP2_FIT_POW2, "createTexture2D 128 64 0 1 1 odd"},
        {NP2_SINGLE_LEVEL, "createTexture2D 100 64 1 1 33 odd"},
    };
    for (const Case& c : cases) {
        // Otherwise the second round would get back the texture made under the previous mode.
        manager->unloadAll();
        manager->setNonPow2Mode(c.mode);
        auto texture = load("odd");
        ASSERT_NE(texture.get(), nullptr) << c.mode;
        EXPECT_EQ(renderer->calls.back(), c.created);
        EXPECT_EQ(texture->mNonPow2Mode, c.mode);
    }
}

// A file the manager cannot use is said once, by name and why, however often its name is asked for, and again
// only once it has loaded in between.
TEST_F(TextureManagerTest, ARefusedFileIsSaidOnceWithItsNameAndWhy) {
    folder.write("texture/defaultTexture.dds", dxt1(4));
    TgaImage foreign;
    foreign.imageType = 9;
    foreign.width = foreign.height = 4;
    folder.write("foreign.tga", quor::tal2::content::writeTga(foreign));
    // A DDS header takes 128 bytes and the 8 x 8 DXT1 level 32, so cutting at 140 leaves 12 bytes
    // of the level.
    folder.write("cut.dds", dxt1(8).substr(0, 140));
    folder.write("odd.tga", tga(100, 64));
    DebugCapture capture;
    const auto warnings = [&] {
        std::vector<std::string> texts;
        for (const DebugCapture::Record& r : capture.records())
            if (r.type == quor::tal2::DebugType::Warning)
                texts.push_back(r.text);
        return texts;
    };
    // Six requests, three warnings: the second round must fall back to the default texture
    // silently.
    for (int round = 0; round < 2; ++round)
        for (const char* name : {"foreign", "cut", "odd"})
            EXPECT_EQ(nameOf(load(name)), "texture/defaultTexture") << name;
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "Texture foreign.TGA refused: image type 9: only 1 (colour-mapped), 2 (true colour), 3 "
                              "(grey) and 10 (run-length true colour) are read",
                              "Texture cut.DDS refused: it ends inside level 0",
                              "Texture odd.TGA refused: its size 100 x 64 is not a power of two each way, which the "
                              "non-power-of-two mode refuses",
                          }));
    capture.clear();
    folder.write("foreign.tga", tga(4, 4));
    // A refusal isn't final: the file is tried again at each request, and this success clears the
    // mark that kept its warning quiet.
    EXPECT_EQ(nameOf(load("foreign")), "foreign");
    // Takes the loaded texture out of the table, so that the bad file written next is actually
    // read.
    manager->unloadAll();
    folder.write("foreign.tga", quor::tal2::content::writeTga(foreign));
    load("foreign");
    EXPECT_EQ(warnings().size(), 1u) << "refused again after it had loaded";
}

TEST_F(TextureManagerTest, PowersOfTwoEndAt4096) {
    // 8192 is a power of two but lies beyond the accepted range, and 0 is refused as well.
    for (auto [value, pow2] : {std::pair{1, true}, {4096, true}, {8192, false}, {0, false}, {100, false}})
        EXPECT_EQ(TextureManager::isPow2(value), pow2) << value;
    // Changes its argument in place: 100 goes up to 128, 64 stays, and 0 becomes 2, not 1.
    for (auto [value, fitted] : {std::pair{0u, 2u}, {100u, 128u}, {64u, 64u}}) {
        unsigned int size = value;
        TextureManager::fitToPow2(size);
        EXPECT_EQ(size, fitted) << value;
    }
}

TEST_F(TextureManagerTest, SkipSettingsAndAlternativePaths) {
    manager->setSkipMipmaps(3);
    EXPECT_EQ(manager->getSkipMipmaps(), 3u);
    manager->setSkipMipmapsTemp(1);
    // The temporary value hides the 3 set before it; switching skipping off then makes both
    // getters answer 0.
    EXPECT_EQ(manager->getSkipMipmaps(), 1u);
    manager->enableSkipMipmaps(false);
    EXPECT_EQ(manager->getSkipMipmaps(), 0u);
    EXPECT_EQ(manager->getSkipMipmapsTemp(), 0u);

    const auto path = quor::tal2::io::GamePath::confine("mods/x/");
    manager->setAlternativePath(*path);
    // The paths start out locked, so the set above is ignored without an error until the lock is
    // lifted.
    EXPECT_TRUE(manager->getAlternativePath().empty());
    manager->setAlternativePathLocked(false);
    manager->addAlternativePath(*path);
    EXPECT_EQ(manager->getAlternativePath().size(), 1u);
}

TEST_F(TextureManagerTest, ThePreCacheFileListsTheLoadedTexturesInNameOrderAndLoadsThemBack) {
    for (const char* name : {"c", "a", "b"})
        folder.write(std::string(name) + ".tga", tga(4, 4));
    for (const char* name : {"c", "a", "b"})
        load(name);
    manager->createPreCacheFile();
    const std::string file = folder.read("texturePreCache.dat");
    const std::string record = std::string("\x01\0\0\0", 4);
    // A count of 3 follows the first four bytes; then comes each name, preceded by its length and
    // followed by four more bytes. The textures were loaded as c, a, b, so the order a, b, c comes
    // from sorting.
    EXPECT_EQ(file, std::string("\x01\0\0\0\x03\0\0\0", 8) + record + "a" + std::string("\x03\0\0\0", 4) + record +
                        "b" + std::string("\x03\0\0\0", 4) + record + "c" + std::string("\x03\0\0\0", 4));

    manager->unloadAll();
    renderer->calls.clear();
    manager->loadPreCacheFile();
    EXPECT_EQ(creations(), 3);
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(nameOf(load(name)), name);
    // Still 3: the loads in the loop found their textures in the table, under the names the file
    // gave them.
    EXPECT_EQ(creations(), 3);
}

TEST_F(TextureManagerTest, DamagedPreCacheFilesStopReadingOrPassOverTheirNames) {
    folder.write("a.tga", tga(4, 4));
    const std::string header = std::string("\x01\0\0\0\x03\0\0\0", 8);
    const std::string flags = std::string("\x03\0\0\0", 4);
    // In order: a name leading out of the directory is passed over and the a after it still loads;
    // a length of 0x7FFFFFFF, far more than the file holds, stops the reading; a name without its
    // closing four bytes isn't loaded; a file starting with 2 instead of 1 is ignored.
    struct Case {
        std::string file;
        int created;
    } cases[] = {
        {header + std::string("\x04\0\0\0../a", 8) + flags + std::string("\x01\0\0\0a", 5) + flags, 1},
        {header + std::string("\xFF\xFF\xFF\x7F", 4) + "a", 0},
        {header + std::string("\x01\0\0\0a", 5), 0},
        {std::string("\x02\0\0\0\x01\0\0\0\x01\0\0\0a", 13) + flags, 0},
    };
    for (const Case& c : cases) {
        manager->unloadAll();
        // Together with unloadAll this starts each case from zero, so a texture from the case
        // before can't hide a missing load.
        renderer->calls.clear();
        folder.write("texturePreCache.dat", c.file);
        manager->loadPreCacheFile();
        EXPECT_EQ(creations(), c.created) << c.file.size();
    }
}

TEST_F(TextureManagerTest, UnloadAllLeavesHoldersTheirTextures) {
    folder.write("a.tga", tga(4, 4));
    auto held = load("a");
    manager->unloadAll();
    EXPECT_EQ(held->getFormat(), TF_RGB_888);
    // held keeps the first texture alive, so its address can't be reused and a different pointer
    // proves a fresh load.
    EXPECT_NE(load("a").get(), held.get());
    manager->unload("A.tga");
    EXPECT_EQ(creations(), 2);
}

}  // namespace
}  // namespace tarvos::test
