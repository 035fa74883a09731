#pragma once
// What device vertex and pixel shaders share (rend/api/IRenderer.h): the device's 32-bit handle and the
// program the device received (its bytes, one per word), and the implementation side that gives the handle's
// address, so a holder reads the new handle after a reload.
#include "core/IBase.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IGPUShader = 500031;
inline constexpr unsigned int IID_IDX8VertexShaderImpl = 1100070;
inline constexpr unsigned int IID_IDX8PixelShaderImpl = 1100080;

class IGPUShader : public IBase {
public:
    static constexpr unsigned int IID = IID_IGPUShader;

    virtual std::uint32_t getHandle() = 0;
    // Empty for a shader without program (a fixed-function vertex format).
    virtual const std::vector<std::uint32_t>& getCode() = 0;

protected:
    ~IGPUShader() = default;
};

class IDX8VertexShaderImpl : public IBase {
public:
    static constexpr unsigned int IID = IID_IDX8VertexShaderImpl;

    virtual const std::uint32_t* getHandlePtr() = 0;

protected:
    ~IDX8VertexShaderImpl() = default;
};

class IDX8PixelShaderImpl : public IBase {
public:
    static constexpr unsigned int IID = IID_IDX8PixelShaderImpl;

    virtual const std::uint32_t* getHandlePtr() = 0;

protected:
    ~IDX8PixelShaderImpl() = default;
};

}  // namespace quor::tal2::rend
