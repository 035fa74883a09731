/*
 * Creates weapon and kit templates by name for the console and hands out kits by type as well.
 * Kits sit in two places: the name table owns them, and an array indexed by type points to the
 * latest one made for each type. Game code first asks isKitInitialised and initKit by type, so the
 * array has to stay in step with the table.
 */
#include "core/IModule.h"
#include "game/ai/templates/KitTemplateRegistry.h"
#include "game/ai/templates/WeaponTemplateRegistry.h"

#include <new>

namespace quor::gw::ai {

WeaponTemplateRegistry* weaponTemplateManagerImpl() {
    return dynamic_cast<WeaponTemplateRegistry*>(weaponTemplateManager);
}

quor::tal2::IBase* WeaponTemplateRegistry::classFactory(unsigned int iid, quor::tal2::IBase* outer) {
    return quor::tal2::standardFactory<WeaponTemplateRegistry>(iid, outer);
}

std::string WeaponTemplateRegistry::create(const std::string& name) {
    if (mTable.contains(name)) {
        // Later lines of the script must not change the older template, so none stays active.
        mTable.clearActive();
        return "Error: Template '" + name + "' already exists";
    }
    mTable.add(name, quor::tal2::SmartPtr<WeaponTemplateImpl>(new WeaponTemplateImpl(mStrengthClasses)));
    return "WeaponTemplate '" + name + "' successfully created";
}

KitTemplateRegistry* kitTemplateManagerImpl() { return dynamic_cast<KitTemplateRegistry*>(kitTemplateManager); }

quor::tal2::IBase* KitTemplateRegistry::classFactory(unsigned int iid, quor::tal2::IBase* outer) {
    return quor::tal2::standardFactory<KitTemplateRegistry>(iid, outer);
}

std::string KitTemplateRegistry::create(const std::string& name, KitType type) {
    // As after a taken name, no template stays active: the lines after a mistyped kit word then fail
    // visibly instead of rewriting the kit made before.
    if (type < 0 || type >= kKitTypes) {
        mTable.clearActive();
        return "Error: Template '" + name + "' is of type 'KTNoKit'";
    }
    if (mTable.contains(name)) {
        mTable.clearActive();
        return "Error: Template '" + name + "' already exists";
    }
    // The non-throwing new turns a failed allocation of the kit into an answer for the console.
    std::unique_ptr<KitTemplate> made(new (std::nothrow) KitTemplate(type));
    if (!made) {
        mTable.clearActive();
        return "Error: Template '" + name + "' could not be created";
    }
    // An earlier template of the type stays registered by name only.
    mByType[static_cast<std::size_t>(type)] = mTable.add(name, std::move(made));
    return "KitTemplate '" + name + "' successfully created";
}

// Valid types run from 0 to 5; a type of 6 or -1 gives null instead of reading outside the array.
KitTemplate* KitTemplateRegistry::getTemplate(int type) const {
    return type >= 0 && type < kKitTypes ? mByType[static_cast<std::size_t>(type)] : nullptr;
}

bool KitTemplateRegistry::isKitInitialised(int type) {
    const KitTemplate* kit = getTemplate(type);
    // A type without a template counts as initialised, as there is nothing to fill.
    return !kit || kit->isInitialised();
}

void KitTemplateRegistry::initKit(int type, IAIObject* aiObject) {
    // The first soldier with a unit part decides the strengths. One without it leaves the kit
    // uninitialised, so the next soldier is tried.
    if (KitTemplate* kit = getTemplate(type); kit && !kit->isInitialised())
        kit->initFromObject(aiObject);
}

bool KitTemplateRegistry::getKitStrategicStrengths(const std::string& name, int* out, int count) {
    const KitTemplate* kit = getTemplate(name);
    if (!kit || !out)
        return false;
    // The caller's array must have room for count values. Classes beyond the kit's two read 0: a
    // count of 3 writes both strengths and then 0.
    for (int i = 0; i < count; ++i)
        out[i] = kit->getStrategicStrength(i);
    return true;
}

void KitTemplateRegistry::reset() {
    // These pointers own nothing, and the kits die with the table, so they are cleared along with
    // it.
    mByType.fill(nullptr);
    mTable.clear();
}

}  // namespace quor::gw::ai
