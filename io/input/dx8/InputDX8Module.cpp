#include "io/input/dx8/InputDX8Module.h"

#include "io/input/dx8/DX8InputDeviceManager.h"

namespace quor::tal2::io {

void InputDX8Module::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_DX8InputDeviceManager, "quor.tal2.io.InputDeviceManager.DX8",
        &DX8InputDeviceManager::create);
}

}  // namespace quor::tal2::io
