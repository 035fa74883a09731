/*
 * Holds two static LOD settings and looks up an interface of the active LOD selector template,
 * giving null without a manager or an active template.
 */
#include "world/api/ILodObject.h"

namespace quor::tal2::world {

bool LodObject::m_forceHighestLod = false;
int DistCompareLodSelector2::m_comparisonLodSelectorValue = 0;

IBase* queryActiveLodSelectorTemplate(unsigned int iid) {
    if (!lodSelectorTemplateManager)
        return nullptr;
    ILodSelectorTemplate* active = lodSelectorTemplateManager->getActive();
    return active ? active->queryInterface(iid) : nullptr;
}

}  // namespace quor::tal2::world
