#pragma once
// A render font over font files on a fake disk, drawn through the recording renderer and render-state stack:
// each draw call notes the states the text is drawn with and whether drawing was switched on.
#include "fx/font/NewRendFont.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

// What a text was drawn with.
struct TextDraw {
    std::string call;
    bool drawing;
    DWORD zEnable, alphaBlend, alphaTest, alphaFunc, alphaRef, sourceBlend, destBlend, alphaOp, colourOp;
    std::string texture;
};

class FontRenderer : public FakeRenderer {
public:
    void drawBlock(quor::tal2::rend::BlockPrimitive primitive, unsigned int first, unsigned int count) override {
        FakeRenderer::drawBlock(primitive, first, count);
        draws.push_back({calls.back(), drawEnabled, device->renderState(D3DRS_ZENABLE),
            device->renderState(D3DRS_ALPHABLENDENABLE), device->renderState(D3DRS_ALPHATESTENABLE),
            device->renderState(D3DRS_ALPHAFUNC), device->renderState(D3DRS_ALPHAREF),
            device->renderState(D3DRS_SRCBLEND), device->renderState(D3DRS_DESTBLEND),
            device->stageState(0, D3DTSS_ALPHAOP), device->stageState(0, D3DTSS_COLOROP), device->textureName(0)});
    }
    RecordingDevice* device = nullptr;
    std::vector<TextDraw> draws;
};

class FontTest : public ::testing::Test {
protected:
    using Font = quor::tal2::fx::NewRendFont;

    FontTest() { renderer->device = &device; }

    // A font file: the header lines given (eight), a skipped line, then the glyph lines.
    static std::string fontFile(const std::vector<std::string>& header, const std::vector<std::string>& glyphs) {
        std::string text;
        for (const std::string& line : header)
            text += line + "\n";
        text += "# glyphs\n";
        for (const std::string& line : glyphs)
            text += line + "\n";
        return text;
    }
    static std::vector<std::string> header(const std::string& texture = "font/glyphs", int width = 256, int between = 1,
        int space = 4, int alphaTest = 1, int alphaBlend = 0) {
        return {"Texture = " + texture, "TextureWidth = " + std::to_string(width), "TextureHeight = 128",
            "BetweenWidth = " + std::to_string(between), "SpaceWidth = " + std::to_string(space), "Height = 16",
            "AlphaTest = " + std::to_string(alphaTest), "AlphaBlend = " + std::to_string(alphaBlend)};
    }
    // A new font that loaded the file (expected to load).
    SmartPtr<Font> loaded(const std::string& text, const std::string& name = "font/test.font") {
        files.add(name, text);
        SmartPtr<Font> font(new Font());
        EXPECT_TRUE(font->load(name)) << text;
        return font;
    }
    quor::tal2::rend::IVertexBlock* sharedBlock() const { return Font::sharedBlock(); }
    FakeVertexBlock& block() const { return *static_cast<FakeVertexBlock*>(Font::sharedBlock()); }
    // The bytes of vertex v's colour.
    std::vector<int> colourBytes(unsigned int v) const {
        const unsigned char* bytes = block().bytes.data() + v * 28 + 16;
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    FakeDiskFiles files;
    RecordingDevice device;
    SmartPtr<FakeRenderStates> states{new FakeRenderStates(device)};
    SmartPtr<FontRenderer> renderer{new FontRenderer()};
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    ScopedSlot<quor::tal2::rend::IRenderStates*> statesSlot{quor::tal2::rend::renderStates, states.get()};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
};

}  // namespace tarvos::test
