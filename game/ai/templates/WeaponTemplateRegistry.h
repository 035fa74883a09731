#pragma once
// The registry of weapon templates, which the AI module makes into its slot for 6 battle-strength classes.
// Scripts create templates by name and make them active; the answers are texts for the console.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/templates/TemplateTable.h"
#include "game/ai/templates/WeaponTemplateImpl.h"

#include <string>
#include <vector>

namespace quor::gw::ai {

inline constexpr unsigned int CID_WeaponTemplateManager = 9990025;

class WeaponTemplateRegistry final : public quor::tal2::RefCounted<WeaponTemplateManager> {
public:
    explicit WeaponTemplateRegistry(int strengthClasses = 6) : mStrengthClasses(strengthClasses) {}

    // The class factory of CID_WeaponTemplateManager.
    static quor::tal2::IBase* classFactory(unsigned int iid, quor::tal2::IBase* outer);

    // A new active template with the registry's strength classes; an existing name leaves none active.
    std::string create(const std::string& name);
    void setActive(const std::string& name) { mTable.setActive(name); }
    std::string getActive() const { return mTable.activeName(); }
    WeaponTemplateImpl* getActiveTemplate() const { return mTable.active(); }
    WeaponTemplateImpl* getTemplate(const std::string& name) override { return mTable.find(name); }
    void getAllUsedTemplateFiles(std::vector<std::string>& files) override { mTable.appendUsedFiles(files); }
    // Lets go of every template; weapons made from one keep it.
    void reset() override { mTable.clear(); }

private:
    ~WeaponTemplateRegistry() override = default;

    int mStrengthClasses;
    TemplateTable<WeaponTemplateImpl, quor::tal2::SmartPtr<WeaponTemplateImpl>> mTable;
};

}  // namespace quor::gw::ai
