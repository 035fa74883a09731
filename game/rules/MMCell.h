#pragma once
// One cell of the material pair table (attacker group x defender group): the damage modifier between the
// pair and the effect templates a collision between them shows, chosen by a value between 0 and 1.
#include <map>
#include <string>

namespace quor::tal2::world {

class IObjectTemplate;

class MMCell {
public:
    // The template of that name (from the template manager) under the key; a key keeps its first template
    // and an unknown name adds nothing.
    void setEffectTemplate(const std::string& name, float key);
    // Null without templates; the only one whatever the value; else by the value clamped to [0, 1]: the
    // template of the smallest key at or above it, or of the largest key below it.
    IObjectTemplate* getEffectTemplate(float value) const;
    // The templates belong to the template manager, which deletes them all on every level load.
    void dropEffectTemplates() { mEffectTemplates.clear(); }
    const std::map<float, IObjectTemplate*>& getEffectTemplates() const { return mEffectTemplates; }

    float mDamageMod = 1.0f;

private:
    std::map<float, IObjectTemplate*> mEffectTemplates;
};

}  // namespace quor::tal2::world
