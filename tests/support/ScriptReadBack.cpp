/*
 * Drives a round trip through the main console: set lines run as a script, the result is saved as
 * text, everything is deleted, the text runs again, and the reads and a second save are compared
 * with the first. The overloads for templates and for a store only build a Keeper, three functions
 * that clear, save and reload; the last overload runs the same checks with whichever it gets.
 * Messages are found by how far the console's output history has grown. The console must be in its
 * slot before any of this runs.
 */
#include "tests/support/ScriptReadBack.h"

#include "core/ConsoleValue.h"
#include "io/console/OldConsole.h"
#include "io/file/MemStream.h"
#include "tests/support/BuildVariant.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

namespace tarvos::test {

namespace {

constexpr const char* kSetScript = "objects/readback/set.con";
constexpr const char* kSavedScript = "objects/readback/saved.con";

// The cast is unchecked, so the main console must be set and be an OldConsole.
io::OldConsole& console() { return *static_cast<io::OldConsole*>(io::mainConsole); }

world::IObjectTemplate* activeTemplate() {
    world::IObjectTemplate* active =
        world::objectTemplateManager ? world::objectTemplateManager->getActiveObjectTemplate() : nullptr;
    // A missing manager ends here too. The failure is recorded but does not stop the test;
    // scriptOf turns the null into an empty text.
    if (!active)
        ADD_FAILURE() << "no active template";
    return active;
}

void deleteAllTemplates() {
    if (world::objectTemplateManager)
        world::objectTemplateManager->deleteAll();
}

// The decimal numbers of the lines that six significant digits cannot carry, each in its shortest exact
// form. Reads print six digits, as every console result does, so only the saved text can show that a save
// kept such a number whole.
std::vector<std::string> numbersPastSixDigits(const std::string& lines) {
    std::vector<std::string> numbers;
    std::string token;
    // The added newline closes the last token. Slashes split too, so 1.5/2/0.25 gives three
    // tokens.
    for (const char c : lines + "\n") {
        if (c != ' ' && c != '\n' && c != '/' && c != '"') {
            token += c;
            continue;
        }
        float value = 0.0f;
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        // The whole token must parse and hold a point, which leaves out names, empty tokens and
        // whole numbers. 1234.5678 becomes a float that prints as 1234.57 in six digits and as
        // 1234.5677 in full, so the full form is listed.
        if (error == std::errc() && end == token.data() + token.size() && token.find('.') != std::string::npos) {
            std::ostringstream six;
            quor::tal2::console::writeResult(six, value);
            if (six.str() != quor::tal2::floatText(value))
                numbers.push_back(quor::tal2::floatText(value));
        }
        token.clear();
    }
    return numbers;
}

}  // namespace

std::string ScriptReadBack::runScript(const std::string& name, const std::string& text) {
    mDisk.add(name, text);
    // Noted before the run, so that only texts printed by this script are returned and not those
    // of earlier ones.
    const std::size_t seen = console().view().getOutputHistory().size();
    console().setUseRelativePaths(true);
    std::string result;
    EXPECT_TRUE(console().run(name, "", "", "", "", "", "", "", "", result)) << name;
    // Set to false whatever it was before the run.
    console().setUseRelativePaths(false);
    std::string out;
    const auto& history = console().view().getOutputHistory();
    for (std::size_t i = seen; i < history.size(); ++i)
        out += (out.empty() ? "" : "\n") + history[i];
    return out;
}

std::string ScriptReadBack::run(const std::string& line) {
    std::string result;
    console().handleCommand(line, result, io::TotalAccess);
    return result;
}

std::string ScriptReadBack::scriptOf(world::IObjectTemplate* objectTemplate) {
    if (!objectTemplate)
        return std::string();
    io::MemStream stream;
    EXPECT_TRUE(objectTemplate->makeScript(static_cast<io::IMemStream*>(&stream)));
    // The length comes from the stream, so the text needs no terminating zero.
    return std::string(reinterpret_cast<const char*>(stream.getPtr()), stream.getSize());
}

void ScriptReadBack::expectScriptReadsBack(const std::string& templateName, const std::string& text,
    const std::string& expected) {
    deleteAllTemplates();
    EXPECT_EQ(runScript("objects/" + templateName + ".con", text), "");
    // Found by name, so the script has to create its template under templateName.
    world::IObjectTemplate* objectTemplate = world::objectTemplateManager->getTemplate(templateName);
    ASSERT_NE(objectTemplate, nullptr);
    const std::string written = scriptOf(objectTemplate);
    EXPECT_EQ(written, asWrittenByThisBuild(expected.empty() ? text : expected));
    // This ends the life of the template found above; only the copied text is used from here, and
    // the template is looked up afresh after the second run.
    deleteAllTemplates();
    EXPECT_EQ(runScript("objects/" + templateName + "_again.con", written), "");
    objectTemplate = world::objectTemplateManager->getTemplate(templateName);
    ASSERT_NE(objectTemplate, nullptr);
    EXPECT_EQ(scriptOf(objectTemplate), written);
}

void ScriptReadBack::expectSettingsReadBack(const std::string& create, const std::vector<ScriptSetting>& settings) {
    expectSettingsReadBack(create, settings, templateKeeper());
}

void ScriptReadBack::expectSettingsReadBack(const std::string& create, const std::vector<ScriptSetting>& settings,
    const ScriptStore& store) {
    // Holds the store by reference, which is enough because the keeper is used only within this
    // call. The reload below takes its own copy of this function.
    const auto clear = [this, &store] { EXPECT_EQ(run(store.deleteLine), "") << store.deleteLine; };
    const Keeper keeper{clear,
        [this, &store] {
            EXPECT_EQ(run(store.saveLine), "1") << store.saveLine;
            return mDisk.written(store.savedFile);
        },
        [this, clear](const std::string& savedText) {
            clear();
            EXPECT_EQ(runScript(kSavedScript, savedText), "");
        }};
    expectSettingsReadBack(create, settings, keeper);
}

void ScriptReadBack::expectSettingsReadBack(const std::string& create, const std::vector<ScriptSetting>& settings,
    const Keeper& keeper) {
    std::vector<const ScriptSetting*> all;
    for (const ScriptSetting& setting : settings) {
        SCOPED_TRACE(setting.set);
        all.push_back(&setting);
        std::vector<std::string> before;
        const std::string text = saved(keeper, create, {&setting}, before);
        // Taken from the set line, not from a read: a save that wrote 1234.57 for 1234.5678 would
        // give equal reads before and after, and only this search for 1234.5677 would catch it.
        for (const std::string& number : numbersPastSixDigits(setting.set))
            EXPECT_NE(text.find(number), std::string::npos) << "the save keeps " << number << " in\n" << text;
        // Without an expected text the first read stands in for it, so the next check holds by
        // itself and the one after the reload does the work.
        const std::string expected = setting.expected.value_or(before.at(0));
        EXPECT_EQ(before.at(0), expected) << "read before the save";
        EXPECT_EQ(reloaded(keeper, text, {&setting}).at(0), expected) << "read after the reload of\n" << text;
    }
    SCOPED_TRACE("all settings on one template");
    std::vector<std::string> before;
    const std::string text = saved(keeper, create, all, before);
    const std::vector<std::string> after = reloaded(keeper, text, all);
    // Compared with the reads before the save, not with the rows' expected texts, so a row may
    // change what an earlier one reads as long as the reload gives the same.
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << all[i]->read << " after the reload of\n" << text;
}

// Appends one read per setting, in order, so reads must come in empty for its indexes to match the
// settings. The reads are taken before the save, while the things made by the script still stand.
std::string ScriptReadBack::saved(const Keeper& keeper, const std::string& create,
    const std::vector<const ScriptSetting*>& settings, std::vector<std::string>& reads) {
    keeper.clear();
    std::string script = create + "\n";
    for (const ScriptSetting* setting : settings)
        script += setting->set + "\n";
    EXPECT_EQ(runScript(kSetScript, script), "");
    for (const ScriptSetting* setting : settings)
        reads.push_back(run(setting->read));
    return keeper.save();
}

std::vector<std::string> ScriptReadBack::reloaded(const Keeper& keeper, const std::string& savedText,
    const std::vector<const ScriptSetting*>& settings) {
    // Nothing is cleared here beforehand: a keeper's reload must itself drop the old things, or
    // the reads could pass on what was never saved.
    keeper.reload(savedText);
    std::vector<std::string> reads;
    for (const ScriptSetting* setting : settings)
        reads.push_back(run(setting->read));
    EXPECT_EQ(keeper.save(), savedText) << "written again";
    return reads;
}

ScriptReadBack::Keeper ScriptReadBack::templateKeeper() {
    if (!mRoute)
        return Keeper{deleteAllTemplates, [] { return scriptOf(activeTemplate()); },
            [this](const std::string& savedText) {
                deleteAllTemplates();
                EXPECT_EQ(runScript(kSavedScript, savedText), "");
            }};
    // Copied into both functions, so the keeper does not depend on the member afterwards.
    const SaveRoute route = *mRoute;
    return Keeper{deleteAllTemplates,
        [this, route] {
            EXPECT_EQ(run(route.saveLine), "1") << route.saveLine;
            return mDisk.content(route.savedFile);
        },
        [this, route](const std::string&) {
            // The load line's own result is 1, so a message from a saved line shows only as growth
            // of the history.
            const std::size_t seen = console().view().getOutputHistory().size();
            EXPECT_EQ(run(route.loadLine), "1") << route.loadLine;
            EXPECT_EQ(console().view().getOutputHistory().size(), seen) << "the saved lines ran with a message";
            world::IObjectTemplateManager* templates = world::objectTemplateManager;
            // The reads and the second save work on the active template, so the last in the list
            // is made active; an empty list leaves the choice as it was.
            if (templates && !templates->getTemplateList().empty())
                templates->setActiveObjectTemplate(
                    const_cast<world::IObjectTemplate*>(templates->getTemplateList().back().get()));
        }};
}

}  // namespace tarvos::test
