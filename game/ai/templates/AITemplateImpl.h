#pragma once
// An AI template: the AI half of an object template. It says which AI object kind a world object gets (Real
// or Shared, Primary or Secondary), which parts the object carries (one per plug-in template it holds) and
// what the sides' records of the object start with. Shared by its registry entry and the AI objects made
// from it; it shares its plug-in templates in turn.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/templates/AITemplatePlugIn.h"

#include <array>
#include <string>

namespace quor::gw::ai {

struct AITemplateSettings {
    // Bit t: the objects are known as InformationType t.
    int types = 0;
    float degeneration = 0.0f;
    float allowedTimeDiff = 0.0f;
    float basicTemp = 0.0f;
    bool commonKnowledge = false;
    bool secondary = false;
};

class AITemplateImpl final : public quor::tal2::RefCounted<quor::tal2::IBase>, public AITemplate {
public:
    static constexpr int kPlugInSlots = 6;

    explicit AITemplateImpl(std::string name) : mName(std::move(name)) {}

    // An AI object of the template's kind for the world object, with one part per plug-in template held;
    // null (and "AI::Allocation failed") when none could be made. The object and its parts share the
    // templates.
    IAIObject* createObject(int side, quor::tal2::world::IObject* object) override;
    // Holds the plug-in template in the slot of its id, letting go of another one held there.
    void addPlugIn(AITemplatePlugIn* plugIn);
    AITemplatePlugIn* getPlugIn(int id) const;
    // Bit id set for every plug-in id ever added.
    unsigned int getPlugInMask() const override { return mPlugInMask; }
    quor::tal2::IBase* getShare() override { return this; }

    const std::string& getName() const override { return mName; }
    const AITemplateSettings& settings() const { return mSettings; }
    void setTypes(int types) { mSettings.types = types; }
    // A negative type, or one of 32 and more, sets nothing.
    void addType(int type);
    int getTypes() const override { return mSettings.types; }
    void setDegeneration(float degeneration) { mSettings.degeneration = degeneration; }
    float getDegeneration() const override { return mSettings.degeneration; }
    void setAllowedTimeDiff(float difference) { mSettings.allowedTimeDiff = difference; }
    float getAllowedTimeDiff() const override { return mSettings.allowedTimeDiff; }
    void setBasicTemp(float temperature) { mSettings.basicTemp = temperature; }
    float getBasicTemp() const override { return mSettings.basicTemp; }
    void setCommonKnowledge(bool on) { mSettings.commonKnowledge = on; }
    bool getCommonKnowledge() const override { return mSettings.commonKnowledge; }
    void setSecondary(bool on) { mSettings.secondary = on; }
    bool getSecondary() const override { return mSettings.secondary; }

private:
    ~AITemplateImpl() override = default;

    std::array<quor::tal2::SmartPtr<AITemplatePlugIn>, kPlugInSlots> mPlugIns;
    unsigned int mPlugInMask = 0;
    AITemplateSettings mSettings;
    std::string mName;
};

}  // namespace quor::gw::ai
