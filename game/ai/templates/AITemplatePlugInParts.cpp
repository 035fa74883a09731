// The part each plug-in template kind makes for an AI object, from the part class's pool.
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/AITemplateCover.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectArmament.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/AIObjectUnit.h"

namespace quor::gw::ai {

namespace {

// The caller names Part, while Template is deduced from its this pointer, so the part's
// constructor receives the template as its own class and not as a bare AITemplatePlugIn. A null
// owner makes no part.
template <class Part, class Template>
AIObjectPlugIn* makePart(AIObject* owner, Template* plugIn) {
    return owner ? checkPointer(new Part(owner, plugIn)) : nullptr;
}

}  // namespace

// The template passes itself, so the part reads the values measured here.
AIObjectPlugIn* AITemplateCover::createPlugIn(AIObject* owner) { return makePart<AIObjectCover>(owner, this); }

// Both control-info kinds make the one part class.
AIObjectPlugIn* AITemplateControlInfo::createPlugIn(AIObject* owner) {
    // The 3d kind inherits this method, so the part gets a base pointer there too; the wider masks
    // are still reached because they are virtual.
    return makePart<AIObjectControlInfo>(owner, this);
}

AIObjectPlugIn* AITemplatePhysical::createPlugIn(AIObject* owner) { return makePart<AIObjectPhysical>(owner, this); }

AIObjectPlugIn* AITemplateMobile::createPlugIn(AIObject* owner) { return makePart<AIObjectMobile>(owner, this); }

AIObjectPlugIn* AITemplateUnit::createPlugIn(AIObject* owner) { return makePart<AIObjectUnit>(owner, this); }

AIObjectPlugIn* AITemplateArmament::createPlugIn(AIObject* owner) { return makePart<AIObjectArmament>(owner, this); }

}  // namespace quor::gw::ai
