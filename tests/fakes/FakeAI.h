#pragma once
// The bots as world objects meet them: the AI and weapon parts of objects (reference counts only
// counted, inits counted), template managers that know one template each and hand out the part the
// test owns, and an AI main object that records the AI parts it hears of.
#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIObject.h"

#include <string>
#include <vector>

namespace tarvos::test {

// A part of an object behind one interface id.
template <class I, unsigned int Iid>
struct BotsPart : I {
    int addRef() override { return ++refs; }
    int release() override { return --refs; }
    quor::tal2::IBase* queryInterface(unsigned int iid) override { return iid == Iid ? this : nullptr; }
    void init() override { ++inits; }
    int refs = 1, inits = 0;
};
using FakeAIObject = BotsPart<quor::gw::ai::IAIObject, quor::gw::ai::IID_IAIObject>;
using FakeWeapon = BotsPart<quor::gw::ai::IWeapon, quor::gw::ai::IID_IWeapon>;

// Knows the AI template "tankAI".
struct FakeAITemplates : quor::gw::ai::AITemplateManager, quor::gw::ai::AITemplate {
    quor::gw::ai::AITemplate* getTemplate(const std::string& name) override {
        return name == "tankAI" ? this : nullptr;
    }
    quor::gw::ai::IAIObject* createObject(int, quor::tal2::world::IObject*) override { return &made; }
    FakeAIObject made;
};

// Knows the weapon template "rifle".
struct FakeWeaponTemplates : quor::gw::ai::WeaponTemplateManager, quor::gw::ai::WeaponTemplate {
    quor::gw::ai::WeaponTemplate* getTemplate(const std::string& name) override {
        return name == "rifle" ? this : nullptr;
    }
    quor::gw::ai::IWeapon* createWeapon(bool, quor::tal2::world::IObject*) override { return &made; }
    FakeWeapon made;
};

struct FakeAIMain : quor::gw::ai::IAIMain {
    int addRef() override { return 1; }
    int release() override { return 1; }
    quor::tal2::IBase* queryInterface(unsigned int) override { return nullptr; }
    void updateAIObject(quor::gw::ai::IAIObject* object) override { told.push_back(object); }
    std::vector<quor::gw::ai::IAIObject*> told;
};

}  // namespace tarvos::test
