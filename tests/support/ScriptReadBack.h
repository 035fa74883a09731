#pragma once
// Whether the script lines a template writes read back to the same template, through the game's console
// (io::mainConsole) and the template manager in its slot (world::objectTemplateManager). Scripts run as
// files of the given disk, with paths relative to the script's folder.
//
// Every template class tests its writer with a table of its settings, one row per setting with an
// awkward value (a default-on switch turned off, a float six digits cannot carry, a name with a blank,
// a string emptied). Reads print six digits, as every console result does; a number of a set line that
// six digits cannot carry must be in the saved text in its shortest exact form (1234.5677 here):
//
//   ScriptReadBack scripts(*disk);
//   scripts.expectSettingsReadBack("ObjectTemplate.create SimpleObject \"my tank\"", {
//       {"ObjectTemplate.mass 1234.5678", "ObjectTemplate.mass", "1234.57"},
//       {"ObjectTemplate.isBundable 0", "ObjectTemplate.isBundable", "0"},
//   });
//
// By default the template's own lines are saved and run again. A save route goes through console commands
// instead (the object administration's save and load):
//
//   scripts.setSaveRoute({"ObjectTemplate.saveAll", "object/ObjectTemplates.con", "ObjectTemplate.loadAll"});
#include "tests/fakes/FakeArchive.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quor::tal2::world {
class IObjectTemplate;
}

namespace tarvos::test {

// Saving through a console line that writes the templates into a file (and prints "1"), and loading
// through one that deletes every template and runs that file (and prints "1"); the template the file
// makes last is then the one read.
struct SaveRoute {
    std::string saveLine;
    std::string savedFile;
    std::string loadLine;
};

// One setting of a template: the lines that set it, the line that reads it and what that read gives
// (without one: what it gave before the save, for values whose text is awkward to foresee).
struct ScriptSetting {
    std::string set;
    std::string read;
    std::optional<std::string> expected;
};

// Scripted things kept elsewhere than in the template manager (selector templates ...), saved to a file
// and deleted by console commands: the line that saves all of them to savedFile, and the line that deletes
// them all.
struct ScriptStore {
    std::string saveLine;
    std::string savedFile;
    std::string deleteLine;
};

class ScriptReadBack {
public:
    explicit ScriptReadBack(FakeArchive& disk) : mDisk(disk) {}

    void setSaveRoute(SaveRoute route) { mRoute = std::move(route); }

    // Runs the text as the script file name; what the console printed meanwhile, lines joined by "\n".
    std::string runScript(const std::string& name, const std::string& text);
    // Runs one line the way a script line runs: its result, or the console's refusal.
    std::string run(const std::string& line);
    // The template's script lines.
    static std::string scriptOf(world::IObjectTemplate* objectTemplate);

    // From no templates, runs the script (one template's lines) and expects that template to write it
    // back as expected (the text itself unless given), and the written lines to read back the same.
    void expectScriptReadsBack(const std::string& templateName, const std::string& text,
        const std::string& expected = std::string());

    // Each setting on its own, and then all of them on one template in row order: from no templates, runs
    // the create line (which leaves the new template active) and the set lines, saves the template's
    // lines, deletes every template, runs the saved lines alone, and expects every read line to give
    // the same text as before the save, and each setting on its own to give its expected text before
    // and after. The saved lines must run without a message and be written again unchanged. With a save
    // route, "saves" and "runs the saved lines" are its two lines.
    void expectSettingsReadBack(const std::string& create, const std::vector<ScriptSetting>& settings);
    // The same for things of the store: saved by its save line, deleted by its delete line, and reloaded by
    // running the saved file.
    void expectSettingsReadBack(const std::string& create, const std::vector<ScriptSetting>& settings,
        const ScriptStore& store);

    // How the things under test are forgotten, written back and rebuilt from what was written: for things
    // kept neither as templates nor in a store with a delete line (a manager replaced by a fresh one ...).
    struct Keeper {
        std::function<void()> clear;
        std::function<std::string()> save;
        std::function<void(const std::string&)> reload;
    };
    void expectSettingsReadBack(const std::string& create, const std::vector<ScriptSetting>& settings,
        const Keeper& keeper);

private:
    // The saved lines, after running create and the set lines from nothing; the reads of the settings then.
    std::string saved(const Keeper& keeper, const std::string& create,
        const std::vector<const ScriptSetting*>& settings, std::vector<std::string>& reads);
    // The reads of the settings after the saved lines ran alone.
    std::vector<std::string> reloaded(const Keeper& keeper, const std::string& savedText,
        const std::vector<const ScriptSetting*>& settings);
    // Templates: the active template's lines, or the route's file after its save line; rebuilt from the
    // saved text alone, or by the route's load line.
    Keeper templateKeeper();

    FakeArchive& mDisk;
    std::optional<SaveRoute> mRoute;
};

}  // namespace tarvos::test
