#pragma once
// The shader manager's named global parameters, found by name without regard to case and then used by index.
#include "core/SmartPtr.h"
#include "core/Vector.h"

#include <string>
#include <vector>

namespace quor::tal2::rend {

class ITexture;
class ITexturePalette;

struct ShaderParam {
    std::string name;
    SmartPtr<ITexture> texture;
    SmartPtr<ITexturePalette> palette;
    float floatValue = 0.0f;
    int integerValue = 0;
    Vec4 vectorValue{0.0f, 0.0f, 0.0f, 0.0f};
};

class ShaderParamTable {
public:
    ShaderParamTable();
    ~ShaderParamTable();

    // The parameter's index, appended with default values when there is none of that name.
    unsigned int handle(const std::string& name);
    // The handle must be one that handle() returned.
    ShaderParam& operator[](unsigned int handle) { return mParams[handle]; }

private:
    std::vector<ShaderParam> mParams;
};

}  // namespace quor::tal2::rend
