#pragma once
// The null renderer's class (CID_RendererNullD), which the render module's "Renderer" row names when
// useNullDeviceRenderer is set before the registration. The game's only.
#include "core/ModuleBase.h"

namespace quor::tal2::rend {

class NullDModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~NullDModule() override = default;
};

}  // namespace quor::tal2::rend
