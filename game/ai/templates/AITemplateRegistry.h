#pragma once
// The registries of AI templates and of their plug-in templates, which the AI module makes into its slots.
// Scripts create templates and plug-in templates by name, make them active and add plug-ins to templates;
// the answers are texts for the console. Each registry remembers the script file every template came from.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/templates/AITemplateImpl.h"
#include "game/ai/templates/TemplateTable.h"

#include <string>
#include <vector>

namespace quor::gw::ai {

inline constexpr unsigned int CID_AITemplateManager = 9990023;
inline constexpr unsigned int CID_AITemplatePlugInManager = 9990024;

class AITemplateRegistry final : public quor::tal2::RefCounted<AITemplateManager> {
public:
    // The class factory of CID_AITemplateManager.
    static quor::tal2::IBase* classFactory(unsigned int iid, quor::tal2::IBase* outer);

    // A new active template; an existing name leaves none active.
    std::string create(const std::string& name);
    // The plug-in template of that name into the active template.
    std::string addPlugIn(const std::string& plugInName);
    void setActive(const std::string& name) { mTable.setActive(name); }
    std::string getActive() const { return mTable.activeName(); }
    AITemplateImpl* getActiveTemplate() const { return mTable.active(); }
    AITemplateImpl* getTemplate(const std::string& name) override { return mTable.find(name); }
    void getAllUsedTemplateFiles(std::vector<std::string>& files) override { mTable.appendUsedFiles(files); }
    // Lets go of every template; objects made from one keep it.
    void reset() override { mTable.clear(); }

private:
    ~AITemplateRegistry() override = default;

    TemplateTable<AITemplateImpl, quor::tal2::SmartPtr<AITemplateImpl>> mTable;
};

class AITemplatePlugInRegistry final : public quor::tal2::RefCounted<AITemplatePlugInManager> {
public:
    // The class factory of CID_AITemplatePlugInManager.
    static quor::tal2::IBase* classFactory(unsigned int iid, quor::tal2::IBase* outer);

    // A new active plug-in template of the type ("Cover", "Physical", "Mobile", "Unit", "Armament",
    // "ControlInfo", "ControlInfo3d"); an existing name or an unknown type leaves none active.
    std::string create(const std::string& type, const std::string& name);
    void setActive(const std::string& name) { mTable.setActive(name); }
    std::string getActive() const { return mTable.activeName(); }
    AITemplatePlugIn* getActiveTemplatePlugIn() const { return mTable.active(); }
    AITemplatePlugIn* getTemplatePlugIn(const std::string& name) const { return mTable.find(name); }
    void getAllUsedTemplateFiles(std::vector<std::string>& files) override { mTable.appendUsedFiles(files); }
    // Plug-in templates that templates hold live on with them.
    void reset() override { mTable.clear(); }

private:
    ~AITemplatePlugInRegistry() override = default;

    TemplateTable<AITemplatePlugIn, quor::tal2::SmartPtr<AITemplatePlugIn>> mTable;
};

}  // namespace quor::gw::ai
