#pragma once
// The effects area's empty module: both programs register it, and it brings no class, no singleton and no work.
#include "core/ModuleBase.h"

namespace quor::tal2::fx {

class Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>&) override {}
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~Module() override = default;
};

}  // namespace quor::tal2::fx
