#pragma once
// The bots' descriptions that a simple-object template names (its aiTemplate): an AI template, else a
// weapon template of that name; and the managers of the bots' template kinds, which also tell the script
// files their templates in use came from. The bots' module fills the slots; null while the bots' world
// model is not set up.
#include "core/IBase.h"

#include <string>
#include <vector>

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

using quor::tal2::world::IObject;

class IAIObject;

inline constexpr unsigned int IID_IWeapon = 9990004;

// The weapon component of an object, for the bots.
class IWeapon : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IWeapon;

    virtual void init() = 0;

protected:
    ~IWeapon() = default;
};

class AITemplate {
public:
    // A new AI object for the object, with one reference.
    virtual IAIObject* createObject(int kind, IObject* object) = 0;

protected:
    ~AITemplate() = default;
};

// Appends the script files that the manager's templates in use came from.
class UsedTemplateFiles {
public:
    virtual void getAllUsedTemplateFiles(std::vector<std::string>& files) = 0;

protected:
    ~UsedTemplateFiles() = default;
};

class AITemplateManager : public UsedTemplateFiles {
public:
    virtual AITemplate* getTemplate(const std::string& name) = 0;

protected:
    ~AITemplateManager() = default;
};

class WeaponTemplate {
public:
    // A new weapon for the object, with one reference.
    virtual IWeapon* createWeapon(bool flag, IObject* object) = 0;

protected:
    ~WeaponTemplate() = default;
};

class WeaponTemplateManager : public UsedTemplateFiles {
public:
    virtual WeaponTemplate* getTemplate(const std::string& name) = 0;

protected:
    ~WeaponTemplateManager() = default;
};

// The plug-ins of AI templates and the bots' kit templates.
class AITemplatePlugInManager : public UsedTemplateFiles {
protected:
    ~AITemplatePlugInManager() = default;
};

class KitTemplateManager : public UsedTemplateFiles {
public:
    // The bots' kit description with the id, filled once from the AI object of a soldier wearing the kit.
    virtual bool isKitInitialised(int) { return true; }
    virtual void initKit(int, IAIObject*) {}

protected:
    ~KitTemplateManager() = default;
};

extern AITemplateManager* aiTemplateManager;
extern AITemplatePlugInManager* aiTemplatePlugInManager;
extern KitTemplateManager* kitTemplateManager;
extern WeaponTemplateManager* weaponTemplateManager;

}  // namespace quor::gw::ai
