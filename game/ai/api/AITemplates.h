#pragma once
// The bots' descriptions that a simple-object template names (its aiTemplate): an AI template, else a
// weapon template of that name; and the managers of the bots' template kinds, which also tell the script
// files their templates in use came from. The AI module creates the managers into their slots from its
// singleton list, AI.kill empties and deletes them and AI.reset makes them anew; null while the bots' world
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
class WeaponTemplate;

inline constexpr unsigned int IID_IWeapon = 9990004;
inline constexpr unsigned int IID_AITemplateManager = 9990011;
inline constexpr unsigned int IID_AITemplatePlugInManager = 9990012;
inline constexpr unsigned int IID_WeaponTemplateManager = 9990013;
inline constexpr unsigned int IID_KitTemplateManager = 9990014;

// The weapon component of an object, for the bots.
class IWeapon : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IWeapon;

    virtual void init() = 0;
    // What the bots' armament reads of a weapon: its kind (0 a fire arm), its ammunition (-1 unlimited),
    // the game time of its last shot (-1 or below: none), a refill by a fraction of its full load, its
    // template, a perceived copy of a fire arm for the other sides (with one reference, null when it has
    // none), and a refresh.
    virtual int getId() const { return 0; }
    virtual int getAmmo() { return 0; }
    virtual float getTimeOfFiring() const { return -1.0f; }
    virtual void refillAmmo(float) {}
    virtual WeaponTemplate* getTemplate() const { return nullptr; }
    virtual IWeapon* createKnown() { return nullptr; }
    // False when the weapon is gone.
    virtual bool update() { return true; }

protected:
    ~IWeapon() = default;
};

class AITemplate {
public:
    // A new AI object for the object, with one reference.
    virtual IAIObject* createObject(int kind, IObject* object) = 0;
    // What its AI objects read: the name, the InformationType bits, the records' degeneration, allowed
    // time difference and basic temperature, the kind choices, and bit k for a part of kind k.
    virtual const std::string& getName() const {
        static const std::string none;
        return none;
    }
    virtual int getTypes() const { return 0; }
    virtual float getDegeneration() const { return 0.0f; }
    virtual float getAllowedTimeDiff() const { return 0.0f; }
    virtual float getBasicTemp() const { return 0.0f; }
    virtual bool getCommonKnowledge() const { return false; }
    virtual bool getSecondary() const { return false; }
    virtual unsigned int getPlugInMask() const { return 0; }
    // The counted object whose reference keeps the template alive for what is made from it (null: the
    // template is not shared).
    virtual quor::tal2::IBase* getShare() { return nullptr; }

protected:
    ~AITemplate() = default;
};

// A manager of templates: it appends the script files that its templates in use came from, and forgets every
// template at reset.
class UsedTemplateFiles : public quor::tal2::IBase {
public:
    virtual void getAllUsedTemplateFiles(std::vector<std::string>& files) = 0;
    virtual void reset() = 0;

protected:
    ~UsedTemplateFiles() = default;
};

class AITemplateManager : public UsedTemplateFiles {
public:
    static constexpr unsigned int IID = IID_AITemplateManager;

    virtual AITemplate* getTemplate(const std::string& name) = 0;

protected:
    ~AITemplateManager() = default;
};

class WeaponTemplate {
public:
    // A new weapon for the object, with one reference.
    virtual IWeapon* createWeapon(bool flag, IObject* object) = 0;
    // The player inputs that select and fire the weapon (55: none), its strength in a battle-strength
    // class, and whether it heals.
    virtual int getWeaponActivate() const { return 55; }
    virtual int getWeaponFire() const { return 55; }
    virtual int getStrength(int) const { return 0; }
    virtual bool getHealing() const { return false; }
    // The longest range the weapon reaches (metres).
    virtual float getMaxRange() const { return 0.0f; }
    // How far a shot of the weapon is heard (metres).
    virtual float getSoundSphereRadius() const { return 0.0f; }

protected:
    ~WeaponTemplate() = default;
};

// Made for 6 combat-strength classes.
class WeaponTemplateManager : public UsedTemplateFiles {
public:
    static constexpr unsigned int IID = IID_WeaponTemplateManager;

    virtual WeaponTemplate* getTemplate(const std::string& name) = 0;

protected:
    ~WeaponTemplateManager() = default;
};

// The plug-ins of AI templates and the bots' kit templates.
class AITemplatePlugInManager : public UsedTemplateFiles {
public:
    static constexpr unsigned int IID = IID_AITemplatePlugInManager;

protected:
    ~AITemplatePlugInManager() = default;
};

class KitTemplateManager : public UsedTemplateFiles {
public:
    static constexpr unsigned int IID = IID_KitTemplateManager;

    // The bots' kit description with the id, filled once from the AI object of a soldier wearing the kit.
    virtual bool isKitInitialised(int) { return true; }
    virtual void initKit(int, IAIObject*) {}
    // The strategic strengths 0 to count - 1 of the kit template of that name (0 past its own); false, and
    // out untouched, when there is none.
    virtual bool getKitStrategicStrengths(const std::string&, int*, int) { return false; }

protected:
    ~KitTemplateManager() = default;
};

extern AITemplateManager* aiTemplateManager;
extern AITemplatePlugInManager* aiTemplatePlugInManager;
extern KitTemplateManager* kitTemplateManager;
extern WeaponTemplateManager* weaponTemplateManager;

// The slots' registries as the AI's own classes, for its console and its tests; null when a slot is empty
// or holds another class.
class AITemplateRegistry;
class AITemplatePlugInRegistry;
class KitTemplateRegistry;
class WeaponTemplateRegistry;
AITemplateRegistry* aiTemplateManagerImpl();
AITemplatePlugInRegistry* aiTemplatePlugInManagerImpl();
KitTemplateRegistry* kitTemplateManagerImpl();
WeaponTemplateRegistry* weaponTemplateManagerImpl();

}  // namespace quor::gw::ai
