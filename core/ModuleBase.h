#pragma once
// The IBase part that modules share: counted from the creator's one reference, deleted at zero, and
// answering IBase, IModule and IClassServer. A module that offers classes alone is a ClassModule of its rows;
// one that is only its rows, its start, its close and what it keeps for them is a ModuleOf its parts: no module
// writes the class again.
#include "core/ConsoleObjects.h"
#include "core/IModule.h"
#include "core/RefCounted.h"

#include <utility>
#include <vector>

namespace quor::tal2 {

using ModuleBase = RefCounted<IModule>;

// What a module does where its parts say nothing: no classes, no singletons, no commands, nothing to start or
// close.
struct ModuleParts {
    static void classes(std::vector<ClassRegInfo>&) {}
    static void singletons(std::vector<SingletonRegInfo>&) {}
    // The console bindings the module registers before the parts' start and takes out after their close.
    static const ConsoleObjectList& commands() {
        static const ConsoleObjectList none;
        return none;
    }
    static bool init() { return true; }
    static bool close() { return true; }
};

// Parts whose console bindings the program hands in when it makes the module (none when null).
class HandedCommands : public ModuleParts {
public:
    explicit HandedCommands(BindingList commands) : mCommands(commands) {}

    const ConsoleObjectList& commands() const { return mCommands ? mCommands() : ModuleParts::commands(); }

private:
    BindingList mCommands;
};

// The module of Parts, a struct derived from ModuleParts that declares only the functions it has. A module that
// keeps state keeps it in its parts, which it owns: they are made with it, from the maker's arguments, and go
// with it, their destructor its last step.
template <class Parts>
class ModuleOf final : public ModuleBase {
public:
    template <class... Args>
    explicit ModuleOf(Args&&... args) : mParts(std::forward<Args>(args)...) {}

    void getClassList(std::vector<ClassRegInfo>& classes) override { mParts.classes(classes); }
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override { mParts.singletons(singletons); }
    bool init() override {
        if (const ConsoleObjectList& commands = mParts.commands(); !commands.empty())
            mainConsoleObjects.registerConsoleObjects(commands);
        return mParts.init();
    }
    bool close() override {
        const bool closed = mParts.close();
        if (const ConsoleObjectList& commands = mParts.commands(); !commands.empty())
            mainConsoleObjects.unregisterConsoleObjects(commands);
        return closed;
    }

private:
    ~ModuleOf() override = default;

    Parts mParts;
};

// The module of a list of classes and, where it names one, a list of console bindings, which it registers at
// init and takes out at close: no singletons, nothing else to start or close.
class ClassModule final : public ModuleBase {
public:
    explicit ClassModule(std::vector<ClassRegInfo> classes, BindingList commands = nullptr)
        : mClasses(std::move(classes)), mCommands(commands) {}

    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.insert(classes.end(), mClasses.begin(), mClasses.end());
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override {
        if (mCommands)
            mainConsoleObjects.registerConsoleObjects(mCommands());
        return true;
    }
    bool close() override {
        if (mCommands)
            mainConsoleObjects.unregisterConsoleObjects(mCommands());
        return true;
    }

private:
    ~ClassModule() override = default;

    std::vector<ClassRegInfo> mClasses;
    BindingList mCommands;
};

}  // namespace quor::tal2
