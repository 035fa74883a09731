#pragma once
// The texture classes: the manager, the file handlers, the converter, the memory textures and the mipmap
// filter, in the registry's order.
#include "core/ModuleBase.h"

namespace quor::tal2::rend {

class TextureModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~TextureModule() override = default;
};

}  // namespace quor::tal2::rend
