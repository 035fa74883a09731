#pragma once
// The Direct3D 8 renderer's class (CID_RendererPCDX8), the game's renderer. The game's only.
#include "core/ModuleBase.h"

namespace quor::tal2::rend {

class PCDX8Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~PCDX8Module() override = default;
};

}  // namespace quor::tal2::rend
