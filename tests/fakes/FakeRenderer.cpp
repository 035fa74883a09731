// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeRenderer.h"

namespace tarvos::test {

// The base sizes its bytes from the format parameter, because the member of that name is
// initialised after the base. A count of 0 leaves the bytes empty, which makes a block that grows
// with its locks.
FakeVertexBlock::FakeVertexBlock(const FakeRenderer& renderer, std::string cluster, unsigned int blockFormat,
    unsigned int format, unsigned int count)
    : FakeBlock(renderer, std::move(cluster), blockFormat, count, quor::tal2::rend::getVertexStride(format)),
      format(format) {}

FakeVertexBlock::~FakeVertexBlock() = default;

// The stride of 2 matches getIndexStride and the 16-bit words indexes() reads: 36 indices take 72
// bytes.
FakeIndexBlock::FakeIndexBlock(const FakeRenderer& renderer, std::string cluster, unsigned int blockFormat,
    unsigned int count)
    : FakeBlock(renderer, std::move(cluster), blockFormat, count, 2) {}

FakeIndexBlock::~FakeIndexBlock() = default;

FakeVertexShader::FakeVertexShader(std::string name) : name(std::move(name)) {}
FakeVertexShader::~FakeVertexShader() = default;

FakeRenderer::FakeRenderer() = default;
FakeRenderer::~FakeRenderer() = default;

FakeShader::FakeShader(std::string name, bool transparent) : name(std::move(name)), transparent(transparent) {}
FakeShader::~FakeShader() = default;

FakeShaderHandler::~FakeShaderHandler() = default;

FakeShaderManager::~FakeShaderManager() = default;

FakeTexture::FakeTexture(std::string name, unsigned int width, unsigned int height, unsigned int format)
    : FakeTextureOps(quor::tal2::rend::IID_ITexture2D, format), name(std::move(name)), width(width), height(height) {}

FakeTexture::~FakeTexture() = default;

void FakeTextureList::addTexture(quor::tal2::rend::ITexture* texture) {
    // A null texture casts to null as well, so the choice below must still tell "null" from a
    // texture of another class.
    auto* named = dynamic_cast<FakeTexture*>(texture);
    calls.push_back("addTexture " + (named ? named->name : texture ? std::string("texture") : std::string("null")));
}

FakeTexture3D::FakeTexture3D(unsigned int depth)
    : FakeTextureOps(quor::tal2::rend::IID_ITexture3D, quor::tal2::rend::TF_ARGB_8888), depth(depth) {}
FakeTexture3D::~FakeTexture3D() = default;

FakeTextureCube::FakeTextureCube(unsigned int edge, unsigned int format)
    : FakeTextureOps(quor::tal2::rend::IID_ITextureCube, format), edge(edge) {
    for (int i = 0; i < 6; ++i) {
        faces[i].reset(new FakeTexture("cube" + std::to_string(i), edge, edge, format));
        // Four bytes a texel whatever the format, since texel() reads whole 32-bit words; an edge
        // of 2 gives 16 bytes a face.
        faces[i]->level0.assign(std::size_t(edge) * edge * 4, 0);
    }
}
FakeTextureCube::~FakeTextureCube() = default;

FakeMemTexture::~FakeMemTexture() = default;

// As long as the 768 bytes setPalette copies, so a caller can pass back what getPalette answered
// without the copy running past the end.
FakeTextureHandler::FakeTextureHandler() : own(768, 7) {}
FakeTextureHandler::~FakeTextureHandler() = default;

FakeTextureManager::~FakeTextureManager() = default;

}  // namespace tarvos::test
