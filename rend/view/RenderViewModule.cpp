/*
 * Adds one record that ties the camera view's class id and name to its factory.
 */
#include "rend/view/RenderViewModule.h"

#include "rend/view/RenderView.h"

namespace quor::tal2::rend {

void RenderViewModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_RenderView, "quor.tal2.rend.RenderView", &standardFactory<RenderView>);
}

}  // namespace quor::tal2::rend
