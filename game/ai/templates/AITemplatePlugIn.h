#pragma once
// The plug-in templates of AI templates: each says which part (cover, physical, mobile, unit, armament or
// control info) an AI object of the template carries and with which settings. A plug-in template is shared
// by its registry entry, every AI template that holds it and every part made from it. The simple kinds
// live in AITemplatePlugIns.h, the geometric ones in AITemplateControlInfo.h and AITemplateCover.h.
#include "core/RefCounted.h"
#include "game/ai/api/AIPlugInTemplates.h"

namespace quor::gw::ai {

class AIObject;
class AIObjectPlugIn;

class AITemplatePlugIn : public quor::tal2::RefCounted<quor::tal2::IBase> {
public:
    // A new part of the plug-in's kind for the AI object; null when none could be made.
    virtual AIObjectPlugIn* createPlugIn(AIObject*) { return nullptr; }
    // The part slot the plug-in fills (AIObjectFlags).
    virtual int getId() const = 0;
    // 1 for the 3d control-info kind, else 0.
    virtual int getTemplateKind() const { return 0; }

protected:
    ~AITemplatePlugIn() override = default;
};

// A plug-in template as its part reads it; the part holds the template through the share.
template <class View>
class AITemplatePlugInOf : public AITemplatePlugIn, public View {
public:
    quor::tal2::IBase* getShare() override { return this; }
};

}  // namespace quor::gw::ai
