#pragma once
// The input module of the game (not in the server build): the DirectInput device manager's class. No
// singletons; the module table makes it the "InputDeviceManager" singleton's class.
#include "core/ModuleBase.h"

namespace quor::tal2::io {

class InputDX8Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~InputDX8Module() override = default;
};

}  // namespace quor::tal2::io
