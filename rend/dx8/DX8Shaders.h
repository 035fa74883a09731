#pragma once
// A device vertex or pixel shader: the device's handle, the program it was made from and (for a vertex
// shader) its declaration. It tells its manager when it goes, so the device shader goes with it; a shader
// that outlives its manager just keeps its data.
#include "core/RefCounted.h"
#include "rend/api/IGPUShader.h"
#include "rend/api/IRenderer.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::rend {

class DX8ShaderManager;

using ShaderWords = std::vector<std::uint32_t>;

// The vertex shader as the renderer's interface names it: a shader with a program and its declaration.
class DX8VertexShader final : public RefCounted<IVertexShader, IDX8VertexShaderImpl> {
public:
    DX8VertexShader(DX8ShaderManager* manager, std::uint32_t handle, ShaderWords code, ShaderWords declaration);
    ~DX8VertexShader() override;

    std::uint32_t getHandle() override { return mHandle; }
    const ShaderWords& getCode() override { return mCode; }
    const ShaderWords& getDeclaration() override { return mDeclaration; }
    const std::uint32_t* getHandlePtr() override { return &mHandle; }
    void clearManager() { mManager = nullptr; }
    void setData(std::uint32_t handle, ShaderWords code);

private:
    DX8ShaderManager* mManager;
    std::uint32_t mHandle;
    ShaderWords mCode;
    ShaderWords mDeclaration;
};

class DX8PixelShader final : public RefCounted<IPixelShader, IDX8PixelShaderImpl> {
public:
    DX8PixelShader(DX8ShaderManager* manager, std::uint32_t handle, ShaderWords code);
    ~DX8PixelShader() override;

    std::uint32_t getHandle() override { return mHandle; }
    const ShaderWords& getCode() override { return mCode; }
    const std::uint32_t* getHandlePtr() override { return &mHandle; }
    void clearManager() { mManager = nullptr; }
    void setData(std::uint32_t handle, ShaderWords code);

private:
    std::uint32_t mHandle;
    ShaderWords mCode;
    DX8ShaderManager* mManager;
};

}  // namespace quor::tal2::rend
