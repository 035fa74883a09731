#pragma once
// The module of the standard resource and cache managers (game program only). Both programs keep the
// null managers unless a class is selected for the "ResourceManager" or "CacheManager" singleton.
#include "core/ModuleBase.h"

namespace quor::tal2::io {

class ResourceModule final : public ModuleBase {
public:
    // The standard resource manager, then the standard cache manager.
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Its console list is empty: the resource manager's commands belong to the io module.
    bool init() override;
    bool close() override;
};

}  // namespace quor::tal2::io
