// The game's input module: the DirectInput device manager's class.
#include "io/api/IoModules.h"

#include "core/ModuleBase.h"
#include "io/input/dx8/DX8InputDeviceManager.h"

namespace quor::tal2::io {

IModule* newInputDX8Module() {
    return new ClassModule(
        {{CID_DX8InputDeviceManager, "quor.tal2.io.InputDeviceManager.DX8", &DX8InputDeviceManager::create}});
}

}  // namespace quor::tal2::io
