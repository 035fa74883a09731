// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeRenderer.h"

namespace tarvos::test {

FakeVertexBlock::~FakeVertexBlock() = default;
FakeIndexBlock::~FakeIndexBlock() = default;
FakeVertexShader::~FakeVertexShader() = default;
FakeRenderer::~FakeRenderer() = default;
FakeShader::~FakeShader() = default;
FakeShaderHandler::~FakeShaderHandler() = default;
FakeShaderManager::~FakeShaderManager() = default;
FakeTexture::~FakeTexture() = default;
FakeTexture3D::~FakeTexture3D() = default;
FakeMemTexture::~FakeMemTexture() = default;
FakeMemTextureClass::~FakeMemTextureClass() { quor::tal2::classManager->unregisterServer(this); }
FakeTextureHandler::~FakeTextureHandler() = default;
FakeTextureManager::~FakeTextureManager() = default;

}  // namespace tarvos::test
