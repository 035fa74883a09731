#pragma once
// The registry of the bots' kit templates, by name and by kit type, which the AI module makes into its slot.
// A soldier picking up a kit fills that type's template once from the soldier's AI object.
#include "core/RefCounted.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/templates/KitTemplate.h"
#include "game/ai/templates/TemplateTable.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quor::gw::ai {

inline constexpr unsigned int CID_KitTemplateManager = 9990026;

class KitTemplateRegistry final : public quor::tal2::RefCounted<KitTemplateManager> {
public:
    static constexpr int kKitTypes = 6;

    // The class factory of CID_KitTemplateManager.
    static quor::tal2::IBase* classFactory(unsigned int iid, quor::tal2::IBase* outer);

    // A new active template, found by name and from now on by its type; KTNoKit (or a type outside the six
    // kits) and an existing name make none and leave none active.
    std::string create(const std::string& name, KitType type);
    void setActive(const std::string& name) { mTable.setActive(name); }
    std::string getActive() const { return mTable.activeName(); }
    KitTemplate* getActiveTemplate() const { return mTable.active(); }
    KitTemplate* getTemplate(const std::string& name) const { return mTable.find(name); }
    // Null for KTNoKit and a type without a template.
    KitTemplate* getTemplate(int type) const;
    const std::array<KitTemplate*, kKitTypes>& getAllTemplates() const { return mByType; }

    // True once the type's template is filled, or when it has none.
    bool isKitInitialised(int type) override;
    void initKit(int type, IAIObject* aiObject) override;
    bool getKitStrategicStrengths(const std::string& name, int* out, int count) override;

    void getAllUsedTemplateFiles(std::vector<std::string>& files) override { mTable.appendUsedFiles(files); }
    void reset() override;

private:
    ~KitTemplateRegistry() override = default;

    TemplateTable<KitTemplate, std::unique_ptr<KitTemplate>> mTable;
    std::array<KitTemplate*, kKitTypes> mByType{};
};

}  // namespace quor::gw::ai
