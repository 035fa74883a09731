#pragma once
// The IBase part that modules share: counted from the creator's one reference, deleted at zero, and
// answering IBase, IModule and IClassServer. A module that offers classes alone is a ClassModule of its rows;
// one that is only its rows, its start and its close is a ModuleOf its parts: no module writes the class again.
#include "core/IModule.h"
#include "core/RefCounted.h"

#include <utility>
#include <vector>

namespace quor::tal2 {

using ModuleBase = RefCounted<IModule>;

// What a module does where its parts say nothing: no classes, no singletons, nothing to start or close.
struct ModuleParts {
    static void classes(std::vector<ClassRegInfo>&) {}
    static void singletons(std::vector<SingletonRegInfo>&) {}
    static bool init() { return true; }
    static bool close() { return true; }
};

// The module of Parts, a struct derived from ModuleParts that declares only the static functions it has.
template <class Parts>
class ModuleOf final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override { Parts::classes(classes); }
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override { Parts::singletons(singletons); }
    bool init() override { return Parts::init(); }
    bool close() override { return Parts::close(); }

private:
    ~ModuleOf() override = default;
};

// The module of a list of classes: no singletons, nothing to start or close.
class ClassModule final : public ModuleBase {
public:
    explicit ClassModule(std::vector<ClassRegInfo> classes) : mClasses(std::move(classes)) {}

    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.insert(classes.end(), mClasses.begin(), mClasses.end());
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override { return true; }
    bool close() override { return true; }

private:
    ~ClassModule() override = default;

    std::vector<ClassRegInfo> mClasses;
};

}  // namespace quor::tal2
