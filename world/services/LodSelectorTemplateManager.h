#pragma once
// LodSelectorTemplateManager: the named selector templates (names without regard to case), each held with
// one reference, and the active template the lodSelectorTemplate commands act on. It writes every template
// back, in name order, for LodSelectorTemplate.saveAll.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/api/GamePath.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/ILodObject.h"

#include <map>
#include <string>

namespace quor::tal2::world {

// The registry names of the selector template kinds begin with this; the kind is the rest.
inline constexpr const char* kLodSelectorTemplateClassPrefix = "quor.tal2.world.LodSelectorTemplate.";

class LodSelectorTemplateManager : public RefCounted<ILodSelectorTemplateManager, IConsoleSaveable> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    void addTemplate(ILodSelectorTemplate* selectorTemplate, const std::string& name) override;
    ILodSelectorTemplate* createTemplate(unsigned int classId, const std::string& name) override;
    // A template of the kind ("DistanceSelector" ...) named after the kind; null for an unknown kind.
    ILodSelectorTemplate* createTemplate(const std::string& kind);
    ILodSelectorTemplate* getTemplate(const std::string& name) override;
    ILodSelectorTemplate* findTemplate(const std::string& name) override;
    void setActive(ILodSelectorTemplate* selectorTemplate) override { mActive.share(selectorTemplate); }
    ILodSelectorTemplate* getActive() override { return mActive; }
    void deleteAll() override;
    // Each template under a comment header with its name; false when the stream refused a line.
    bool makeScript(io::IStream* stream) override;

protected:
    ~LodSelectorTemplateManager() override = default;

private:
    std::map<std::string, SmartPtr<ILodSelectorTemplate>, NoCaseStringCompare> mTemplates;
    SmartPtr<ILodSelectorTemplate> mActive;
};

// The class id of the selector template kind; false for a kind the class registry does not know.
bool lodSelectorTemplateClassOf(const std::string& kind, unsigned int& classId);
// LodSelectorTemplate.create: a template of the kind under the name, made active; null for an unknown kind
// (nothing else changes) or a name in use (no active template then).
ILodSelectorTemplate* lodSelectorTemplate_create(const std::string& kind, const std::string& name);
// LodSelectorTemplate.saveAll: every template into the file; false when the file cannot be opened or
// written, or there is no manager.
bool lodSelectorTemplate_saveAll(const io::GamePath& fileName);
// LodSelectorTemplate.printScript: the active template's lines; empty without one.
std::string lodSelectorTemplate_printScript();

}  // namespace quor::tal2::world
