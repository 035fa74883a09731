#pragma once
// The world with the base template classes (registered with the class registry and the template
// manager as the base template module does), the physics pools their objects' physics parts come from,
// and the neighbours their objects call, installed in their slots: recording physics managers, the
// material manager, the sound engine and a game (the server, in the world's authority slot too; not an AI
// level) with the engine libraries' hosts. Calls of the armours, the game, its hosts and the sound objects go
// to one log.
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeEngineHosts.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/ScriptReadBack.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/WorldCommandTest.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <string>

namespace tarvos::test {

class BaseTemplateTest : public WorldCommandTest {
protected:
    BaseTemplateTest();
    ~BaseTemplateTest() override;

    // A template of the class, made through the template manager (and so the active template).
    using WorldTest::makeTemplate;
    template <class T>
    T* makeTemplateOf(unsigned int templateClassId, const std::string& name) {
        return static_cast<T*>(templates().createTemplate(templateClassId, name));
    }
    SimpleObjectTemplate* makeSimpleTemplate(const std::string& name) {
        return makeTemplateOf<SimpleObjectTemplate>(CID_SimpleObjectTemplate, name);
    }
    // An object of the template, initialised.
    template <class T = SimpleObject>
    T* makeSimpleObject(IObjectTemplate* objectTemplate) {
        IObject* object = objectTemplate->createObject();
        if (object)
            object->init();
        return static_cast<T*>(object);
    }
    // The template's script lines.
    static std::string scriptOf(IObjectTemplate* objectTemplate);
    // Runs the script file on the game's console, with paths relative to the script's folder; what it
    // printed meanwhile, lines joined by "\n".
    std::string runScript(const std::string& name, const std::string& text) { return scripts.runScript(name, text); }
    // From no templates, runs the script (one template's lines) and expects that template to write it
    // back exactly (or as expected), and the written lines to read back to the same template.
    void expectScriptReadsBack(const std::string& templateName, const std::string& text,
        const std::string& expected = std::string()) {
        scripts.expectScriptReadsBack(templateName, text, expected);
    }
    // The lines every template of the manager writes, in creation order.
    std::string scriptOfAll();
    // The console constants the physics module offers for grips (c_PGFNoGrip ...) and the input module
    // for player inputs (c_PIFire ...), on the game's console and the test's own.
    void addGripConstants();
    void addInputConstants();
    // The game serves the world, or is a client's game (out of the authority slot).
    void setServer(bool server) {
        game.isServer = server;
        mAuthoritySlot.set(server ? &game : nullptr);
    }
    // The armour the material manager made n-th (from 0).
    FakeArmor& armor(std::size_t n = 0) { return *materials.armors.at(n); }

    SmartPtr<io::FileManager> mFiles{new io::FileManager()};
    SmartPtr<FakeArchive> mDisk{new FakeArchive()};
    // Script round trips through the game's console, from mDisk.
    ScriptReadBack scripts{*mDisk};
    CallLog log;
    FakePhysicsNodeManager nodeManager;
    FakeResponsePhysicsManager responseManager;
    FakeMaterialManager materials{log};
    FakeSound sound{log};
    FakeGame game{log};
    FakeEngineHosts hosts{log};

private:
    ScopedSlot<io::IFileManager*> mFileSlot{io::fileManager, mFiles};
    ScopedSlot<IPhysicsNodeManager*> mNodeSlot{physicsNodeManager, &nodeManager};
    ScopedSlot<IResponsePhysicsManager*> mResponseSlot{responsePhysicsManager, &responseManager};
    ScopedSlot<IMaterialManager*> mMaterialSlot{materialManager, &materials};
    ScopedSlot<quor::gw::ISoundEngine*> mSoundSlot{quor::gw::soundEngine, &sound};
    ScopedSlot<ISoundObjectManager*> mSoundObjectSlot{soundObjectManager, &sound};
    ScopedSlot<quor::gw::IGame*> mGameSlot{quor::gw::game, &game};
    ScopedSlot<IAuthority*> mAuthoritySlot{authority, &game};
};

}  // namespace tarvos::test
