#pragma once
// The running engine as the object administration's saved scripts meet it: the fake geometry kinds, a
// grid, the camera (object id1), an object editor, and template classes for the kinds that are saved apart
// or followed by parts (EffectBundle, Emitter, Projectile, FireArmsBundle, Engine, Spring, ControlPoint and
// SpawningControlPoint, ObjectSpawner, Vehicle); firearms are the game's own.
#include "tests/fakes/FakeEditors.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

class AdministrationScriptsTest : public ::testing::Test {
protected:
    AdministrationScriptsTest();

    quor::tal2::tool::IObjectTemplateAdm& adm() { return *quor::tal2::tool::objectTemplateAdm; }
    std::string run(const std::string& line) { return mEngine.run(line); }
    // Runs each line, expecting the console not to refuse it (its refusals end with '!').
    void runLines(const std::vector<std::string>& lines);
    // The template of that name, as its class.
    template <class T>
    T& templateNamed(const std::string& name) {
        auto* found = quor::tal2::world::objectTemplateManager->getTemplate(name);
        EXPECT_NE(found, nullptr) << name;
        return *static_cast<T*>(found);
    }
    // What the file holds now; empty when it does not exist.
    std::string file(const std::string& path) { return has(path) ? mEngine.disk().content(path) : std::string(); }
    bool has(const std::string& path) { return mEngine.disk().has(path); }
    static quor::tal2::io::GamePath path(const std::string& text) { return *quor::tal2::io::GamePath::confine(text); }
    // The names of the objects of the grid (no-collision grid first, the camera left out), each as the
    // console shows it and followed by a blank, after the pending destructions.
    std::string objectNames();

    RunningEngine mEngine;
    FakeObjectEditor mEditor;
    ScopedSlot<quor::tal2::tool::IObjectEditor*> mEditorSlot{quor::tal2::tool::objectEditor, &mEditor};
};

}  // namespace tarvos::test
