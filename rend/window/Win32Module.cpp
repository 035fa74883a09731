#include "rend/window/Win32Module.h"

#include "rend/api/RendModules.h"
#include "rend/window/Win32Window.h"

namespace quor::tal2::rend {

void Win32Module::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_Win32Window, "quor.tal2.rend.Window.Win32", &standardFactory<Win32Window>);
}

IModule* newWin32Module() { return new Win32Module(); }

}  // namespace quor::tal2::rend
