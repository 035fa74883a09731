// The io module: its classes and singletons, the constants and console objects its init provides, and
// what the Console object tells about the registered commands.
#include "tests/io/IoModuleSupport.h"
#include "tests/support/ScopedSlot.h"

#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "io/net/BitStream.h"
#include "io/file/AsyncMultiStreamer.h"
#include "io/api/Console.h"
#include "io/console/ConsoleQueries.h"
#include "io/api/IoModules.h"
#include "io/console/GlobalConsoles.h"
#include "io/IoCommands.h"
#include "io/api/IControlMap.h"
#include "io/api/IFileChangeManager.h"
#include "io/api/IFileManager.h"
#include "io/api/INetworkableInfoManager.h"
#include "io/api/IResourceManager.h"
#include "io/net/SocketManager.h"

#include <map>
#include <sstream>

namespace quor::tal2::io::test {
namespace {

using NameValues = std::map<std::string, std::string>;

// "name value" lines of a constant listing.
NameValues parseListing(const std::string& listing) {
    // Reads pairs of whitespace-separated words, so it fits only listings whose values are single
    // words. A repeated name keeps its last value, and a final name without a value is dropped:
    // "Unknown constant c_CM!" would give the one entry Unknown = constant.
    NameValues values;
    std::istringstream lines(listing);
    std::string name, value;
    while (lines >> name >> value)
        values[name] = value;
    return values;
}

// Compares with case, unlike the prefix argument of Console.listConstants, for which c_cm finds
// c_CMMinFallTime. A name shorter than the prefix does not match, and an empty prefix selects
// everything.
NameValues withPrefix(const NameValues& values, const std::string& prefix) {
    NameValues selected;
    for (const auto& [name, value] : values)
        if (name.compare(0, prefix.size(), prefix) == 0)
            selected[name] = value;
    return selected;
}

// The two families are numbered apart, each from 0, so values repeat across them; c_PINumInput and
// c_PINone even share 55, and c_GI has no 23. The table is compared for equality, so a constant
// added under either prefix must be entered here as well.
const NameValues kInputIds = {
    {"c_GIMenu", "0"}, {"c_GILeftCtrl", "16"}, {"c_GIMouseWheelDown", "32"}, {"c_GIToggleConsole", "1"},
    {"c_GIRightCtrl", "17"}, {"c_GIQuit", "33"}, {"c_GIEscape", "2"}, {"c_GILeftAlt", "18"}, {"c_GITab", "34"},
    {"c_GIUp", "3"}, {"c_GIRightAlt", "19"}, {"c_GIShowScoreBoard", "35"}, {"c_GIDown", "4"}, {"c_GIOk", "20"},
    {"c_GIEnter", "36"}, {"c_GILeft", "5"}, {"c_GICancel", "21"}, {"c_GIDelete", "37"}, {"c_GIRight", "6"},
    {"c_GIScreenShot", "22"}, {"c_GIBack", "38"}, {"c_GIScript1", "7"}, {"c_GIScript6", "39"},
    {"c_GIScript2", "8"}, {"c_GIToolTip", "24"}, {"c_GIScript7", "40"}, {"c_GIScript3", "9"},
    {"c_GITogglePause", "25"}, {"c_GIScript8", "41"}, {"c_GIScript4", "10"}, {"c_GIMouseLookX", "26"},
    {"c_GIScript9", "42"}, {"c_GIScript5", "11"}, {"c_GIMouseLookY", "27"}, {"c_GIScript10", "43"},
    {"c_GIPageUp", "12"}, {"c_GIInGameMenu", "28"}, {"c_GIScript11", "44"}, {"c_GIPageDown", "13"},
    {"c_GISayAll", "29"}, {"c_GIScript12", "45"}, {"c_GIRightShift", "14"}, {"c_GISayTeam", "30"},
    {"c_GIShowMapVote", "46"}, {"c_GILeftShift", "15"}, {"c_GIMouseWheelUp", "31"}, {"c_GINone", "47"},
    {"c_PIYaw", "0"}, {"c_PIMenuSelect6", "19"}, {"c_PIRadio5", "38"}, {"c_PIPitch", "1"},
    {"c_PIMenuSelect7", "20"}, {"c_PIRadio6", "39"}, {"c_PIRoll", "2"}, {"c_PIMenuSelect8", "21"},
    {"c_PIRadio7", "40"}, {"c_PIThrottle", "3"}, {"c_PIMenuSelect9", "22"}, {"c_PIRadio8", "41"},
    {"c_PIMouseLookX", "4"}, {"c_PIAltFire", "23"}, {"c_PIScreenShot", "42"}, {"c_PIMouseLookY", "5"},
    {"c_PIReload", "24"}, {"c_PIToolTip", "43"}, {"c_PICameraX", "6"}, {"c_PIDrop", "25"}, {"c_PISayAll", "44"},
    {"c_PICameraY", "7"}, {"c_PIToggleCameraMode", "26"}, {"c_PISayTeam", "45"}, {"c_PIFire", "8"},
    {"c_PIToggleCamera", "27"}, {"c_PINextItem", "46"}, {"c_PIAction", "9"}, {"c_PILie", "28"},
    {"c_PIPrevItem", "47"}, {"c_PIUse", "10"}, {"c_PICrouch", "29"}, {"c_PICommunication", "48"},
    {"c_PIMouseLook", "11"}, {"c_PICameraMode1", "30"}, {"c_PIShowScoreBoard", "49"}, {"c_PIWalk", "12"},
    {"c_PICameraMode2", "31"}, {"c_PIMap", "50"}, {"c_PIRun", "13"}, {"c_PICameraMode3", "32"},
    {"c_PIZoomMap", "51"}, {"c_PIMenuSelect1", "14"}, {"c_PICameraMode4", "33"}, {"c_PIShowMapVote", "52"},
    {"c_PIMenuSelect2", "15"}, {"c_PIRadio1", "34"}, {"c_PIVoteYes", "53"}, {"c_PIMenuSelect3", "16"},
    {"c_PIRadio2", "35"}, {"c_PIVoteNo", "54"}, {"c_PIMenuSelect4", "17"}, {"c_PIRadio3", "36"},
    {"c_PINumInput", "55"}, {"c_PINone", "55"}, {"c_PIMenuSelect5", "18"}, {"c_PIRadio4", "37"},
};

// These are looked up one at a time, so constants not named here may exist. The values are
// compared as text, so 0.001 has to be listed in just that form.
const NameValues kOtherConstants = {
    {"c_Debug", "0"}, {"c_Release", "1"}, {"c_Xbox", "0"}, {"c_Win32", "1"}, {"c_DTDebug", "0"},
    {"c_DTInfo", "1"}, {"c_DTWarning", "2"}, {"c_DTAssert", "3"}, {"c_DTError", "4"},
    {"c_CMMinFallTime", "0.001"}, {"c_CMNonRepetive", "10000"}, {"c_CMPushAndHold", "0"}, {"c_noAccess", "0"},
    {"c_endUserAccess", "1"}, {"c_fullAccess", "2"}, {"c_totalAccess", "7"}, {"c_NIGhostAlways", "-1"},
};

// The module starts with a reference count of 1 and queryInterface does not raise it: after three
// successful queries addRef still returns 2, where a counting query would lead to 5. The last
// release gives up the only reference, so module must not be used after it.
TEST(IoModule, AnswersOnlyItsModuleInterfaces) {
    IModule* module = newIoModule();
    for (unsigned int iid : {IID_IBase, IID_IModule, IID_IClassServer})
        EXPECT_EQ(module->queryInterface(iid), module) << iid;
    for (unsigned int iid : {2u, 40004u, IID_IControlMap, IID_IResourceManager})
        EXPECT_EQ(module->queryInterface(iid), nullptr) << iid;
    EXPECT_EQ(module->addRef(), 2);
    EXPECT_EQ(module->release(), 1);
    EXPECT_EQ(module->release(), 0);
}

// Both lists are compared as vectors, so a changed position fails the test just as a changed id or
// name does.
TEST(IoModule, ClassAndSingletonListsInTheirOrder) {
    SmartPtr<IModule> module(newIoModule());
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    std::vector<std::pair<unsigned int, std::string>> classIds;
    for (const ClassRegInfo& info : classes)
        classIds.emplace_back(info.classId, info.name);
    EXPECT_EQ(classIds, (std::vector<std::pair<unsigned int, std::string>>{
                            {0xc4cd20fb, "quor.tal2.io.ControlMap.Standard"},
                            {0xb89556fc, "quor.tal2.io.InputDeviceManager.Null"},
                            {0x67e0cefe, "quor.tal2.io.ResourceManager.Null"},
                            {0x4a07c0fe, "quor.tal2.io.CacheManager.Null"},
                            {0xc90479fb, "quor.tal2.io.ControlMapManager.Standard"}}));

    std::vector<SingletonRegInfo> singletons;
    module->getSingletonList(singletons);
    std::vector<std::string> rows;
    for (const SingletonRegInfo& info : singletons) {
        // std::hex stays set for both ids of the row and prints no leading zeros, hence 50f1a00.
        // The second id is the class to create: 67e0cefe of ResourceManager is in the class list
        // above, while 9f94b3fc of FileManager is not, so that singleton needs a class from
        // another module.
        std::ostringstream row;
        row << info.name << std::hex << " " << info.iid << " " << info.classId;
        rows.push_back(row.str());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"FileManager cc0146fb 9f94b3fc", "FileChangeManager b1eec3fc 336976ff",
                        "ResourceManager 90c80ffd 67e0cefe",
                        "CacheManager 485d1efe 4a07c0fe", "AsyncMultiStreamer 50f1a00 ab8d45fc",
                        "InputDeviceManager 547701fe b89556fc", "ControlMapManager 355fc2ff c90479fb",
                        "NetworkableInfoManager 8e29a2fd cccce9fb"}));
}

using IoModuleSingletons = IoModuleFixture;

// The fixture's initSingletons has already run. It filled the global slots whose classes the io
// module lists and left the others null without failing. ASSERT guards each slot because the call
// after it would dereference null.
TEST_F(IoModuleSingletons, AreCreatedIntoTheirSlots) {
    ASSERT_NE(resourceManager, nullptr);
    EXPECT_EQ(resourceManager->getMemoryLimit(), 50000u);  // the null manager
    ASSERT_NE(inputDeviceManager, nullptr);
    EXPECT_EQ(inputDeviceManager->getInputDevice(IDFMouse), nullptr);
    ASSERT_NE(controlMapManager, nullptr);
    EXPECT_EQ(controlMapManager->getActive(), nullptr);
    // Their classes come with other modules.
    EXPECT_EQ(fileManager, nullptr);
    EXPECT_EQ(fileChangeManager, nullptr);
    EXPECT_EQ(networkableInfoManager, nullptr);
}

TEST_F(IoModuleSingletons, WithTheFileModuleTheFileLayerSingletonsExistToo) {
    SmartPtr<IModule> files(newFileModule());
    mClassManager->registerServer(files);
    // The test gives up its own reference before the singletons are made, so from here on it
    // relies on the registry's hold on the module.
    files.reset();
    // A second pass creates the singletons that the fixture's first pass could not, since their
    // classes are registered now. Neither module brings the class of networkableInfoManager, so
    // that slot stays null.
    mClassManager->initSingletons();
    EXPECT_NE(fileManager, nullptr);
    EXPECT_NE(fileChangeManager, nullptr);
    EXPECT_NE(asyncMultiStreamer, nullptr);
    EXPECT_EQ(networkableInfoManager, nullptr);
    // Their console objects are reachable now.
    EXPECT_EQ(Console_isDynamic("FileManager", "fileExists"), "1");
    // With an argument a property is set and the line's result is empty; without one its value is
    // returned. The two spellings also show that object names are matched without regard to case.
    EXPECT_EQ(mainScript("FileChangeManager.enable 1"), "");
    EXPECT_EQ(mainScript("fileChangeManager.enable"), "1");
}

// Each call stores a new object and leaves the earlier one alive, so the test has to delete both.
// Because the first still exists when the second is made, differing addresses prove that a new
// object was created.
TEST(IoModule, SetSocketManagerStoresANewOne) {
    tarvos::test::ScopedSlot slot(socketManager, nullptr);
    network::SocketManager* first = setSocketManager();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(socketManager, first);
    network::SocketManager* second = setSocketManager();
    EXPECT_NE(second, first);
    EXPECT_EQ(socketManager, second);
    // The slot gets its earlier value back before the deletes, so the global is not left pointing
    // at a deleted manager.
    slot.restore();
    delete first;
    delete second;
}

TEST(IoModuleConstants, ScriptsListThemWithTheirValues) {
    StartedIoModule io;
    const NameValues all = parseListing(mainScript("Console.listConstants"));
    NameValues inputs = withPrefix(all, "c_GI");
    NameValues players = withPrefix(all, "c_PI");
    // The prefixes differ, so insert drops nothing. Equality also catches constants that are
    // listed but not expected, which the lookups for kOtherConstants below do not.
    inputs.insert(players.begin(), players.end());
    EXPECT_EQ(inputs, kInputIds);
    for (const auto& [name, value] : kOtherConstants) {
        auto it = all.find(name);
        ASSERT_NE(it, all.end()) << name;
        EXPECT_EQ(it->second, value) << name;
    }
    // The remote console has them too.
    EXPECT_EQ(withPrefix(parseListing(remoteConsole->listConstants("c_GI")), "c_GI"), withPrefix(kInputIds, "c_GI"));
    // A "c_" word on a line is a constant to substitute, so a prefix reaches the command only from code.
    EXPECT_EQ(mainScript("Console.listConstants c_CM"), "Unknown constant c_CM!");
    ConsoleObject* list = mainConsoleObjects.getConsoleObject("Console", "listConstants");
    ASSERT_NE(list, nullptr);
    // No script line is running to say which console the command works for, so the test sets
    // activeMethodConsole itself.
    tarvos::test::ScopedSlot methodConsole(activeMethodConsole, mainConsole);
    const std::string prefix = "c_cm";
    EXPECT_EQ(parseListing(list->execute(&prefix, 1)),
        (NameValues{{"c_CMMinFallTime", "0.001"}, {"c_CMNonRepetive", "10000"}, {"c_CMPushAndHold", "0"}}));
}

TEST(IoModuleConstants, AreNotRedefinedAndNeedTheirPrefix) {
    StartedIoModule io;
    // Init has already defined the first two names, so they keep 0 and -1 instead of taking 99 and
    // 5. The third name is new but lacks the c_ prefix, so it is not stored at all.
    addConstantHelper("c_GIMenu", 99);
    addConstantFloatHelper("c_NIGhostAlways", 5.0f);
    addConstantHelper("GIMenuCopy", 3);
    const NameValues all = parseListing(mainConsole->listConstants(""));
    EXPECT_EQ(all.at("c_GIMenu"), "0");
    EXPECT_EQ(all.at("c_NIGhostAlways"), "-1");
    EXPECT_EQ(all.count("GIMenuCopy"), 0u);
}

// The io console objects in registration order, with their kinds.
const std::vector<std::string> kBindings = {
    "Console.workingPath=", "Console.run", "Console.echo=", "Console.echoErrors=", "Console.listVariables",
    "Console.listConstants", "Console.bindKeyToConsoleScript", "Console.getArgumentTypes", "Console.getReturnType",
    "Console.isDynamic", "Console.getActiveMethods", "Console.maxLineSize=", "Console.maxHistorySize=",
    "Console.maxCommandHistorySize=", "Console.useRelativePaths=",
    "Utils.modI", "Utils.setV3X", "Utils.setV3Y", "Utils.setV3Z", "Utils.getV3X", "Utils.getV3Y", "Utils.getV3Z",
    "Utils.expr", "Utils.mathExprI", "Utils.mathExprF", "Utils.mathExprV2", "Utils.mathExprV3", "Utils.mathExprV4",
    "InputDevices.setInvertAxis", "InputDevices.setAxisScale",
    "controlMap.create", "controlMap.deleteControlMap", "controlMap.setButtonRiseTime",
    "controlMap.setButtonFallTime", "controlMap.addAxisToAxisMapping", "controlMap.addButtonsToAxisMapping",
    "controlMap.addKeyAndButtonToAxisMapping", "controlMap.addButtonAndKeyToAxisMapping",
    "controlMap.addKeysToAxisMapping", "controlMap.addButtonToTriggerMapping", "controlMap.AddKeyToTriggerMapping",
    "controlMap.addAxisToTriggerMapping",
    "fileManager.fileExists", "fileManager.deleteFile", "fileManager.moveFile", "fileManager.copyFile",
    "fileManager.addMergeDirectory", "fileManager.removeMergeDirectory", "fileManager.addPathOverload",
    "fileManager.removePathOverload",
    "fileChangeManager.delayTime=", "fileChangeManager.enable=",
    "resourceManager.memoryLimit=", "resourceManager.tempPrintPriorityList",
    "BitStream.relativeCompressionEnabled=",
};

// Rebuilds each name in the notation of kBindings, where a trailing = marks a property: the
// property echo of Console becomes "Console.echo=". Comparing vectors makes the registration order
// part of the check, so a new command must be entered there at its own place.
TEST(IoConsoleObjects, AreListedInOrderWithFullAccess) {
    std::vector<std::string> names;
    for (const ConsoleObject* binding : ioCommands()) {
        std::string object = binding->getObjectName();
        names.push_back(object + "." + binding->getFunctionName() +
                        (binding->getType() == kConsoleProperty ? "=" : ""));
        EXPECT_EQ(binding->getAccess(), 2u) << names.back();
        // The case of the first letter has to agree with the kind of binding: controlMap is
        // dynamic, Console is not. The queries accept either case, so only the registered name
        // shows the difference.
        EXPECT_EQ(binding->isDynamic(), object[0] >= 'a' && object[0] <= 'z') << names.back();
        EXPECT_TRUE(binding->getType() == kConsoleMethod || binding->getType() == kConsoleProperty);
    }
    EXPECT_EQ(names, kBindings);
}

using IoCommandQueries = IoModuleFixture;

// Type names are separated by blanks, and a command without arguments gives an empty text. Empty
// is therefore a valid answer here, and only kInvalidBindingText marks a failed query.
TEST_F(IoCommandQueries, DescribesRegisteredCommands) {
    EXPECT_EQ(Console_getArgumentTypes("Console", "run"),
        "std::string std::string std::string std::string std::string");
    EXPECT_EQ(Console_getArgumentTypes("resourceManager", "tempPrintPriorityList"), "");
    EXPECT_EQ(Console_getArgumentTypes("ControlMap", "create"), "std::string");
    EXPECT_EQ(Console_getReturnType("ResourceManager", "tempPrintPriorityList"), "void");
    EXPECT_EQ(Console_getReturnType("console", "getEcho"), "bool");  // a property through its get form
    EXPECT_EQ(Console_getReturnType("ResourceManager", "memoryLimit"), "uint");
    EXPECT_EQ(Console_isDynamic("ControlMap", "create"), "1");
    EXPECT_EQ(Console_isDynamic("ResourceManager", "memoryLimit"), "1");
    EXPECT_EQ(Console_isDynamic("Console", "run"), "0");
    EXPECT_EQ(Console_isDynamic("Utils", "modI"), "0");
    // Unknown, and inactive (no control map yet, no file manager).
    for (const auto& [object, member] : std::vector<std::pair<std::string, std::string>>{
             {"Console", "nothing"}, {"Nobody", "run"}, {"ControlMap", "setButtonRiseTime"},
             {"FileManager", "fileExists"}}) {
        // A wrong member, a wrong object and an inactive command all give the same text, so a
        // caller cannot tell them apart. ControlMap.create is found above while
        // ControlMap.setButtonRiseTime fails here, so activity is decided for each command, not
        // for the whole object.
        EXPECT_EQ(Console_getArgumentTypes(object, member), kInvalidBindingText) << object << "." << member;
        EXPECT_EQ(Console_getReturnType(object, member), kInvalidBindingText);
        EXPECT_EQ(Console_isDynamic(object, member), kInvalidBindingText);
    }

    // Without a control map only the two commands that can do without one are listed. An unknown
    // object gives an empty list, not the invalid text.
    EXPECT_EQ(Console_getActiveMethods("CONTROLMAP"), "create\ndeleteControlMap\n");
    EXPECT_EQ(Console_getActiveMethods("nobody"), "");
    // The rest of the test depends on the control map made here: it activates the ten other
    // commands, so addKeysToAxisMapping can be queried below.
    EXPECT_EQ(mainScript("ControlMap.create introspected"), "");
    EXPECT_EQ(Console_getActiveMethods("controlmap"),
        "create\ndeleteControlMap\nsetButtonRiseTime\nsetButtonFallTime\naddAxisToAxisMapping\n"
        "addButtonsToAxisMapping\naddKeyAndButtonToAxisMapping\naddButtonAndKeyToAxisMapping\n"
        "addKeysToAxisMapping\naddButtonToTriggerMapping\nAddKeyToTriggerMapping\naddAxisToTriggerMapping\n");
    // The same through console lines.
    EXPECT_EQ(mainScript("Console.getReturnType Console echo"), "bool");
    EXPECT_EQ(mainScript("Console.isDynamic ControlMap addKeysToAxisMapping"), "1");
    EXPECT_EQ(mainScript("Console.getArgumentTypes controlMap AddKeyToTriggerMapping"),
        "int InputDeviceFlags InputDeviceKeys float bool");
    // The console shows text arguments as "string".
    EXPECT_EQ(mainConsoleObjects.typeAsString("std::string"), "string");
}

TEST_F(IoCommandQueries, ResourceManagerAndBitStreamProperties) {
    EXPECT_EQ(mainScript("ResourceManager.memoryLimit"), "50000");
    EXPECT_EQ(mainScript("resourceManager.memoryLimit 123"), "");
    EXPECT_EQ(mainScript("ResourceManager.getMemoryLimit"), "123");
    EXPECT_EQ(mainScript("ResourceManager.tempPrintPriorityList"), "");

    EXPECT_EQ(mainScript("BitStream.relativeCompressionEnabled"), "1");
    // The flag is a static member and outlives the fixture, so the test sets it back to true at
    // its end. A failed EXPECT does not leave the function, so that last line is still reached.
    mainScript("BitStream.relativeCompressionEnabled 0");
    EXPECT_FALSE(BitStream::m_relativeCompressionEnabled);
    EXPECT_EQ(mainScript("BitStream.relativeCompressionEnabled"), "0");
    BitStream::m_relativeCompressionEnabled = true;
}

// The io commands need access 2 and the end user has 1, so methods, property reads and dynamic
// objects are refused alike. The main console outlives the test, so its access level is saved and
// put back.
TEST_F(IoCommandQueries, EndUserLinesCanUseNoIoCommand) {
    const std::string none;
    int previous = mainConsole->getAccess();
    mainConsole->setAccess(EndUserAccess);
    std::string result;
    for (const char* line : {"Console.echo", "Utils.modI 7 2", "BitStream.relativeCompressionEnabled",
             "ControlMap.create x", "ResourceManager.memoryLimit"}) {
        // Emptied for each line, so that the refusal of the line before cannot pass for this
        // one's.
        result.clear();
        // The flags are those of mainScript except the last, which is false here, so the line runs
        // with the console's own access level instead of total access.
        mainConsole->executeLine(std::string(line) + "\n", result, false, false, false, true, false);
        EXPECT_EQ(result, "Unauthorised method!") << line;
    }
    mainConsole->setAccess(previous);
}

}  // namespace
}  // namespace quor::tal2::io::test
