// The two forms a module takes without a class of its own: a ModuleOf asks its parts, which it makes from the
// maker's arguments and keeps to its last reference, and registers their commands around their start and close;
// a ClassModule offers its rows.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"
#include "core/SmartPtr.h"
#include "tests/support/ModuleLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor::tal2 {
namespace {

IBase* noFactory(unsigned int, IBase*) { return nullptr; }

std::vector<unsigned int> idsOf(const std::vector<ClassRegInfo>& classes) {
    std::vector<unsigned int> ids;
    for (const ClassRegInfo& info : classes)
        ids.push_back(info.classId);
    return ids;
}

// Parts with state: they log what the module asks of them, their start answers as they were told, and they
// leave the module's close to ModuleParts.
struct LoggingParts : ModuleParts {
    LoggingParts(std::vector<std::string>& log, bool starts) : mLog(log), mStarts(starts) {}
    ~LoggingParts() { mLog.push_back("gone"); }

    void classes(std::vector<ClassRegInfo>& classes) const {
        mLog.push_back("classes");
        classes.emplace_back(7, "test.Logged", noFactory);
    }
    bool init() {
        mLog.push_back("init");
        return mStarts;
    }

    std::vector<std::string>& mLog;
    bool mStarts;
};

TEST(ModuleOf, AsksPartsMadeFromTheMakersArgumentsWhichGoWithItsLastReference) {
    std::vector<std::string> log;
    IModule* module = new ModuleOf<LoggingParts>(log, false);
    std::vector<ClassRegInfo> classes{{1, "test.Before", noFactory}};
    module->getClassList(classes);
    EXPECT_FALSE(module->init()) << "the parts' answer";
    EXPECT_TRUE(module->close()) << "ModuleParts's close";
    EXPECT_EQ(idsOf(classes), (std::vector<unsigned int>{1, 7}));
    EXPECT_TRUE(test::singletonNamesOf(*module).empty());

    EXPECT_EQ(module->addRef(), 2);
    EXPECT_EQ(module->release(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"classes", "init"}));
    EXPECT_EQ(module->release(), 0);
    EXPECT_EQ(log.back(), "gone");
}

TEST(ModuleOf, OfModulePartsAloneOffersNothingAndStartsAndCloses) {
    SmartPtr<IModule> module(new ModuleOf<ModuleParts>());
    for (unsigned int iid : {IID_IBase, IID_IModule, IID_IClassServer})
        EXPECT_EQ(module->queryInterface(iid), module.get()) << iid;
    EXPECT_TRUE(test::classIdsOf(*module).empty());
    EXPECT_TRUE(test::singletonNamesOf(*module).empty());
    EXPECT_TRUE(module->init());
    EXPECT_TRUE(module->close());
}

const ConsoleTable& probeCommands() {
    using namespace console;
    static const ConsoleTable table{SetConsoleClassDefaults("ModuleProbe", 2), method("ping", [] { return 1; })};
    return table;
}

bool probeRegistered() { return mainConsoleObjects.getConsoleObject("ModuleProbe", "ping") != nullptr; }

// Parts with commands, which note whether the commands are there while their own start and close run.
struct CommandParts : ModuleParts {
    static const ConsoleObjectList& commands() { return probeCommands().objects(); }
    static bool init() {
        seenAtInit = probeRegistered();
        return true;
    }
    static bool close() {
        seenAtClose = probeRegistered();
        return false;
    }
    static inline bool seenAtInit = false;
    static inline bool seenAtClose = false;
};

TEST(ModuleOf, RegistersThePartsCommandsBeforeTheirStartAndTakesThemOutAfterTheirClose) {
    SmartPtr<IModule> module(new ModuleOf<CommandParts>());
    ASSERT_FALSE(probeRegistered());
    const std::size_t before = mainConsoleObjects.getConsoleObjects().size();
    EXPECT_TRUE(module->init());
    EXPECT_TRUE(CommandParts::seenAtInit);
    EXPECT_EQ(mainConsoleObjects.getConsoleObjects().size(), before + 1);
    EXPECT_FALSE(module->close()) << "the parts' answer";
    EXPECT_TRUE(CommandParts::seenAtClose);
    EXPECT_FALSE(probeRegistered());
    EXPECT_EQ(mainConsoleObjects.getConsoleObjects().size(), before);
}

TEST(ClassModule, AppendsItsRowsInOrderEachTimeItIsAsked) {
    SmartPtr<IModule> module(new ClassModule({{2, "test.Second", noFactory}, {3, "test.Third", noFactory}}));
    std::vector<ClassRegInfo> classes{{1, "test.First", noFactory}};
    module->getClassList(classes);
    module->getClassList(classes);
    EXPECT_EQ(idsOf(classes), (std::vector<unsigned int>{1, 2, 3, 2, 3}));
    EXPECT_EQ(classes[2].name, "test.Third");
    EXPECT_TRUE(test::singletonNamesOf(*module).empty());
    EXPECT_TRUE(module->init());
    EXPECT_TRUE(module->close());
}

TEST(ClassModule, RegistersTheCommandsItNamesAtInitAndTakesThemOutAtClose) {
    SmartPtr<IModule> module(new ClassModule({{2, "test.Second", noFactory}},
        []() -> const ConsoleObjectList& { return probeCommands().objects(); }));
    ASSERT_FALSE(probeRegistered());
    EXPECT_TRUE(module->init());
    EXPECT_TRUE(probeRegistered());
    EXPECT_TRUE(module->close());
    EXPECT_FALSE(probeRegistered());
    EXPECT_EQ(test::classIdsOf(*module), (std::vector<unsigned int>{2}));
}

}  // namespace
}  // namespace quor::tal2
