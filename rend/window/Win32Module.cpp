// The module of the output window's class.
#include "core/ModuleBase.h"
#include "rend/api/RendModules.h"
#include "rend/window/Win32Window.h"

namespace quor::tal2::rend {

IModule* newWin32Module() {
    return new ClassModule({{CID_Win32Window, "quor.tal2.rend.Window.Win32", &standardFactory<Win32Window>}});
}

}  // namespace quor::tal2::rend
