/*
 * Puts up the world an armour test runs in, with player 5 known to the player manager, and does
 * the tests' console, effect, child list and log work. Tests reach the engine through console
 * lines and see the results in the one log that the fakes share.
 */
#include "tests/game/rules/ArmorTest.h"

#include "world/api/IObjectTemplateManager.h"

namespace tarvos::test {

ArmorTest::ArmorTest() {
    EXPECT_TRUE(engine.started());
    players.addPlayer(hitter);
    tank->setId(77);
}

ArmorTest::~ArmorTest() {
    // The armour goes back to its pool before the engine closes the pool.
    armor.reset();
}

void ArmorTest::addEffectLevel(int level, const std::vector<std::string>& names) {
    auto set = std::make_unique<DamageEffects>();
    for (const std::string& name : names) {
        // Created only when missing, so a name can appear in several effect levels.
        IObjectTemplate* found = objectTemplateManager->getTemplate(name);
        if (!found) {
            EXPECT_EQ(engine.run("ObjectTemplate.create SimpleObject " + name), name);
            found = objectTemplateManager->getTemplate(name);
        }
        set->mTemplates.push_back(found);
        set->mPositions.emplace_back(0.0f, 2.0f, 0.0f);
    }
    effects[level] = std::move(set);
}

std::vector<std::string> ArmorTest::childNames() const {
    std::vector<std::string> names;
    auto* composite = getCompositeObject(owner);
    // An owner that is no composite has no children to walk and gives an empty list.
    for (ICompositeObject* child = composite ? composite->mChild : nullptr; child; child = child->getSibling())
        names.push_back(child->getTemplate() ? child->getTemplate()->getName() : std::string("?"));
    return names;
}

void ArmorTest::runLines(std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        engine.run(line);
}

std::vector<std::string> ArmorTest::takeLog() {
    std::vector<std::string> lines(log.begin(), log.end());
    log.clear();
    return lines;
}

}  // namespace tarvos::test
