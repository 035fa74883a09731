// The object editor's module: the editor's class, the console object ObjectEditor (objectEditor, acting on
// the editor the tool handler or the editor itself last named), and the game's tool handler, which its parts
// own and put in the tools' slot while the module runs, as they do the classic object editor.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"
#include "core/VectorConsole.h"
#include "tools/api/IToolHandler.h"
#include "tools/api/ToolModules.h"
#include "tools/editors/ModifierText.h"
#include "tools/editors/ObjectEditor.h"
#include "tools/editors/ObjectEditor2.h"
#include "tools/editors/ToolHandler.h"

namespace quor::tal2::tool {

namespace {

using Editor = ObjectEditor2Base;

bool editorExists() { return currentObjectEditor() != nullptr; }

// Runs the call on the current editor; the command's row is active only while there is one.
template <class F>
void onEditor(F call) {
    if (Editor* editor = currentObjectEditor())
        call(*editor);
}

// A setting of the editor's random placement, read without an argument and set with one.
template <bool RandParameters::*Flag>
console::ConsoleRow randFlag(const char* name) {
    return console::property(
        name, [] { return editorExists() && currentObjectEditor()->randParameters().*Flag; },
        [](const bool& on) { onEditor([&](Editor& editor) { editor.randParameters().*Flag = on; }); });
}

template <Vec3 RandParameters::*Field>
console::ConsoleRow randVector(const char* name) {
    return console::method(
        name, [](const Vec3& value) { onEditor([&](Editor& editor) { editor.randParameters().*Field = value; }); });
}

template <float Editor::*Field>
console::ConsoleRow sensitivity(const char* name) {
    return console::method(name, [](float value) { onEditor([&](Editor& editor) { editor.*Field = value; }); });
}

}  // namespace

namespace {

std::vector<console::ConsoleRow> objectEditor2Rows() {
    using namespace console;
    using M = Modifier;
    std::vector<ConsoleRow> rows{
            SetConsoleClassDefaults("ObjectEditor", 2),
            method("addMousePos",
                [](float x, float y, M keys) { onEditor([&](Editor& e) { e.addMousePos(x, y, keys, nullptr); }); },
                ModifierNone),
            method("addMouseLeft",
                [](bool pressed, M keys) { onEditor([&](Editor& e) { e.addMouseLeft(pressed, keys, nullptr); }); },
                true, ModifierNone),
            method("addMouseRight",
                [](bool pressed, M keys) { onEditor([&](Editor& e) { e.addMouseRight(pressed, keys, nullptr); }); },
                true, ModifierNone),
            method("addKeyDown",
                [](unsigned int key, M keys) { onEditor([&](Editor& e) { e.addKeyDown(key, keys, nullptr); }); },
                ModifierNone)
                .argType(0, "unsigned int"),
            method("addKeyUp",
                [](unsigned int key, M keys) { onEditor([&](Editor& e) { e.addKeyUp(key, keys, nullptr); }); },
                ModifierNone)
                .argType(0, "unsigned int"),
            method("setLimits",
                [](float x, float y, float z) { onEditor([&](Editor& e) { e.setLimits(x, y, z); }); }),
            sensitivity<&Editor::mMouseSensitivity>("setMouseSensitivity"),
            sensitivity<&Editor::mMouseSensitivityFast>("setMouseSensitivityFast"),
            sensitivity<&Editor::mMouseSensitivitySlow>("setMouseSensitivitySlow"),
            method("setToolSensitivity", [](float value) { onEditor([&](Editor& e) { e.setToolSensitivity(value); }); }),
            method("invertMouse", [] { onEditor([](Editor& e) { e.mInvertMouse = !e.mInvertMouse; }); }),
            randVector<&RandParameters::minScale>("setRandMinScale"),
            randVector<&RandParameters::maxScale>("setRandMaxScale"),
            randVector<&RandParameters::minColor>("setRandMinColor"),
            randVector<&RandParameters::maxColor>("setRandMaxColor"),
            method("setRandMaxTilt",
                [](float value) { onEditor([&](Editor& e) { e.randParameters().maxTilt = value; }); }),
            randFlag<&RandParameters::scaleEnabled>("enableRandScale"),
            randFlag<&RandParameters::rotationEnabled>("enableRandRotation"),
            randFlag<&RandParameters::tiltEnabled>("enableRandTilt"),
            randFlag<&RandParameters::colorEnabled>("enableRandColor"),
        };
    // Every command acts on the current editor and exists while there is one.
    for (std::size_t i = 1; i < rows.size(); ++i)
        rows[i] = rows[i].dynamic().activeWhen(editorExists);
    return rows;
}

}  // namespace

const ConsoleTable& objectEditor2Commands() {
    static const ConsoleTable table(objectEditor2Rows());
    return table;
}

namespace {

class ObjectEditorParts : public ModuleParts {
public:
    ~ObjectEditorParts() {
        // The tools live as long as the program's modules: the last module's end is theirs.
        for (ITool* tool : mHandler.tools())
            tool->release();
        if (toolHandler == &mHandler)
            toolHandler = nullptr;
        if (objectEditor == getObjectEditor())
            objectEditor = nullptr;
    }

    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.emplace_back(CID_ObjectEditor2, "quor.tal2.tool.ObjectEditor", standardFactory<ObjectEditor2>);
    }
    static const ConsoleObjectList& commands() { return objectEditor2Commands().objects(); }
    // A handler or classic editor put in the slot before the start (a test's) stays there.
    bool init() {
        if (!toolHandler)
            toolHandler = &mHandler;
        if (!objectEditor)
            objectEditor = getObjectEditor();
        return true;
    }

private:
    ToolHandler mHandler;
};

}  // namespace

IModule* newObjectEditorModule() { return new ModuleOf<ObjectEditorParts>(); }

}  // namespace quor::tal2::tool
