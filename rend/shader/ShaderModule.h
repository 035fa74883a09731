#pragma once
// The render shader classes: the shader manager and the standard shader handler.
#include "core/ModuleBase.h"

namespace quor::tal2::rend {

class ShaderModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~ShaderModule() override = default;
};

}  // namespace quor::tal2::rend
