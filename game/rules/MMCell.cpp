/*
 * Keeps one cell's effect templates in a map ordered by key and picks one of them for a given
 * value.
 */
#include "game/rules/MMCell.h"

#include "world/api/IObjectTemplateManager.h"

namespace quor::tal2::world {

void MMCell::setEffectTemplate(const std::string& name, float key) {
    IObjectTemplate* found = objectTemplateManager ? objectTemplateManager->getTemplate(name) : nullptr;
    if (found)
        mEffectTemplates.emplace(key, found);
}

IObjectTemplate* MMCell::getEffectTemplate(float value) const {
    if (mEffectTemplates.empty())
        return nullptr;
    if (mEffectTemplates.size() == 1)
        return mEffectTemplates.begin()->second;
    value = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
    // With keys 0.3 and 1.0, a value of 0.3 finds the first template and 0.31 the second.
    auto found = mEffectTemplates.lower_bound(value);
    if (found == mEffectTemplates.end())
        return mEffectTemplates.rbegin()->second;
    return found->second;
}

}  // namespace quor::tal2::world
