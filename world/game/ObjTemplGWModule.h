#pragma once
// The game-object module: offers the template classes of the game's object kinds to the class registry,
// and at init registers their words with the template manager (the words scripts write after
// ObjectTemplate.create), the named constants the game's scripts use, and the game-object console bindings.
//
// A kind joins by giving its row of gameTemplateClasses() (ObjTemplGWModule.cpp) its factory; until then
// the row's word is registered but names no class that can be made. The bindings are rows of the game
// layer's tables: the program hands their list in when it makes the module (game/app/ModuleTable.cpp).
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"

#include <vector>

namespace quor::tal2::world {

// One template class of the game's object kinds.
struct GameTemplateClass {
    unsigned int templateClassId;  // also its class registry id
    const char* word;              // "GWSoldier": what scripts create it by
    const char* registryName;      // "quor.tal2.world.ObjectTemplate.GWSoldier"
    ClassFactory factory;          // null until the kind is built
};

class ObjTemplGWModule final : public ModuleBase {
public:
    using BindingList = const ConsoleObjectList& (*)();

    // bindings: the game-object bindings in registration order (none when null); classes: the template
    // classes in class-list order.
    explicit ObjTemplGWModule(BindingList bindings = nullptr,
        std::vector<GameTemplateClass> classes = gameTemplateClasses());

    // The classes that have a factory, in class-list order.
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Registers the bindings, the template-kind words (with a template manager) and the named constants;
    // always true.
    bool init() override;
    // Always true; the bindings stay registered.
    bool close() override;

    // The 23 template classes of the game's object kinds, in class-list order.
    static const std::vector<GameTemplateClass>& gameTemplateClasses();

private:
    ~ObjTemplGWModule() override = default;

    const ConsoleObjectList& bindings() const;

    BindingList mBindings;
    std::vector<GameTemplateClass> mClasses;
};

}  // namespace quor::tal2::world
