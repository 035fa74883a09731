#pragma once
// The module of the output window's class.
#include "core/ModuleBase.h"

namespace quor::tal2::rend {

class Win32Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~Win32Module() override = default;
};

}  // namespace quor::tal2::rend
