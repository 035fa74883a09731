#include "rend/view/MiscModule.h"

#include "rend/api/RendModules.h"

#include "rend/view/RenderView.h"

namespace quor::tal2::rend {

void MiscModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_RenderView, "quor.tal2.rend.RenderView.Standard", &standardFactory<RenderView>);
}

IModule* newMiscModule() { return new MiscModule(); }

}  // namespace quor::tal2::rend
