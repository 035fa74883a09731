#pragma once
// The recording renderer over the render-state stack of a recording device, noting for each draw it is handed
// the texture then on stage 0, whether a vertex shader is current, and the vertices' bytes (a fan's or a
// flare's).
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderer.h"

#include <string>
#include <vector>

namespace tarvos::test {

// One draw the renderer was handed, with the state it met.
struct DrawSeen {
    int kind;
    unsigned int count;
    unsigned long format;
    std::string texture;
    bool vertexShader;
    std::vector<unsigned char> bytes;  // the vertices handed over
};

class DrawNotingRenderer : public FakeRenderer {
public:
    explicit DrawNotingRenderer(FakeRenderStates& states) : mStates(states) {}
    void draw(quor::tal2::rend::BlockPrimitive kind, unsigned int count, unsigned long format,
        const void* vertices) override {
        FakeRenderer::draw(kind, count, format, vertices);
        const unsigned int vertexCount = kind == quor::tal2::rend::BP_TRIANGLEFAN ? count + 2 : 0;
        const auto* first = static_cast<const unsigned char*>(vertices);
        draws.push_back({int(kind), count, format, mStates.device.textureName(0), mStates.vertexShader != nullptr,
            std::vector<unsigned char>(first,
                first + quor::tal2::rend::getVertexStride(unsigned(format)) * vertexCount)});
    }
    std::vector<DrawSeen> draws;

private:
    FakeRenderStates& mStates;
};

}  // namespace tarvos::test
