/*
 * Shader objects that carry a device handle and its program, and call their manager's remove()
 * when they are destroyed unless clearManager() came first.
 */
#include "rend/dx8/DX8Shaders.h"

#include "rend/dx8/DX8ShaderManager.h"

namespace quor::tal2::rend {

DX8VertexShader::DX8VertexShader(DX8ShaderManager* manager, std::uint32_t handle, ShaderWords code,
    ShaderWords declaration)
    : mManager(manager), mHandle(handle), mCode(std::move(code)), mDeclaration(std::move(declaration)) {}

DX8VertexShader::~DX8VertexShader() {
    if (mManager)
        mManager->remove(this);
}

// The declaration stays, because a reload makes the new device shader from it.
void DX8VertexShader::setData(std::uint32_t handle, ShaderWords code) {
    mHandle = handle;
    mCode = std::move(code);
}

DX8PixelShader::DX8PixelShader(DX8ShaderManager* manager, std::uint32_t handle, ShaderWords code)
    : mHandle(handle), mCode(std::move(code)), mManager(manager) {}

DX8PixelShader::~DX8PixelShader() {
    if (mManager)
        mManager->remove(this);
}

// Changes the data only; the manager deletes the old device shader before calling this.
void DX8PixelShader::setData(std::uint32_t handle, ShaderWords code) {
    mHandle = handle;
    mCode = std::move(code);
}

}  // namespace quor::tal2::rend
