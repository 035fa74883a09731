/*
 * Binds the object editor to the script console. The console first learns to read and write the
 * editor's state as a word; the table then joins command names to calls on whatever editor the
 * global objectEditor points at when a command runs. Some rows name an editor method directly,
 * while random placement settings, axis switches and the randomising command go through small
 * helpers that reach the same global themselves. The table is built once and handed out by
 * reference.
 */
#include "tools/admin/ObjectEditorCommands.h"

#include "core/VectorConsole.h"
#include "tools/admin/OptionalArgument.h"
#include "tools/api/IObjectEditor.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/WorldConsoleTypes.h"

#include <sstream>
#include <type_traits>
#include <utility>

namespace quor::tal2::console {

// This and the Text specialization stand ahead of the table because a template specialization must
// be declared before the first use that would instantiate it.
template <> struct TypeName<tool::ObjectEditorState> { static constexpr const char* value = "ObjectEditorState"; };

// The state words. A word other than MOVE, ROTATE or SCALE (letter case counts) is SELECT; only a word
// followed by more is refused. A value out of range writes nothing.
template <>
struct Text<tool::ObjectEditorState> {
    // The state is assigned before the text is judged, so a caller that gets false finds it
    // changed all the same: "MOVE 1" stores MOVE and is refused.
    static bool read(const std::string& text, tool::ObjectEditorState& state) {
        std::string word;
        std::istringstream in(text);
        in >> word >> std::ws;
        state = word == "MOVE"     ? tool::ObjectEditorState::MOVE
                : word == "ROTATE" ? tool::ObjectEditorState::ROTATE
                : word == "SCALE"  ? tool::ObjectEditorState::SCALE
                                   : tool::ObjectEditorState::SELECT;
        // The end of the input is tested, not the success of the reads. "MOVE " passes because
        // std::ws eats the trailing blank and reaches the end; an empty text passes too, as
        // SELECT, since the failed word read has already hit the end.
        return in.eof();
    }
    static void write(std::ostream& out, tool::ObjectEditorState state) {
        // Indexed by the state's number, so the order here must follow the enumerators' values: 2
        // writes ROTATE. A new state needs its word here, a wider bound below and a case in read.
        static const char* const words[] = {"SELECT", "MOVE", "ROTATE", "SCALE"};
        const int index = static_cast<int>(state);
        if (index >= 0 && index < 4)
            out << words[index];
    }
};

}  // namespace quor::tal2::console

namespace quor::tal2::tool {

namespace {

using console::ConsoleRow;

// Serves as the activeWhen condition of rows whose functions use objectEditor without a binding
// through on(). The placement and axis helpers dereference the pointer unchecked and depend on
// this condition.
bool hasObjectEditor() { return objectEditor != nullptr; }

// A setting of random placement as a property of its own.
template <auto Field>
ConsoleRow placementProperty(const char* name) {
    using T = std::remove_reference_t<decltype(std::declval<RandomPlacement&>().*Field)>;
    // Neither lambda captures anything: each looks up objectEditor when it is called, so the
    // property follows a replaced editor. The setter writes straight into the placement settings
    // the editor hands out, and no editor method is told of the change.
    return console::property(
        name, [] { return objectEditor->getRandomPlacement().*Field; },
        [](const T& value) { objectEditor->getRandomPlacement().*Field = value; })
        .dynamic()
        .activeWhen(hasObjectEditor);
}

// The three axis switches as "1" or "0", each followed by a blank.
template <void (IObjectEditor::*Get)(bool&, bool&, bool&)>
std::string axesText() {
    // Preset to false, so a switch the getter leaves untouched reads as "0".
    bool first = false, second = false, third = false;
    (objectEditor->*Get)(first, second, third);
    std::string text;
    // The order is that of the getter's parameters, and the last blank stays: true, false, true
    // gives "1 0 1 ".
    for (bool on : {first, second, third})
        text += on ? "1 " : "0 ";
    return text;
}

// The template given, or the active one; a name that names no template changes nothing.
void randomiseTemplate(OptionalArgument<const world::IObjectTemplate*> objectTemplate) {
    // Without a template manager there is no active template, and a call without an argument then
    // does nothing.
    const world::IObjectTemplate* active =
        world::objectTemplateManager ? world::objectTemplateManager->getActiveObjectTemplate() : nullptr;
    const world::IObjectTemplate* chosen = objectTemplate.orElse(active);
    if (chosen && objectEditor)
        objectEditor->randAllObjectsOfTemplate(chosen);
}

}  // namespace

const console::ConsoleTable& objectEditorCommands() {
    using namespace console;
    using Editor = IObjectEditor;
    // The address of the global pointer, not its present value. The static table is filled on the
    // first call only, so a copied pointer would stay fixed at the editor, or null, of that
    // moment.
    IObjectEditor** const editor = &objectEditor;
    // Rows register in the order written, so moving one changes the registration order. Rows made
    // with on() state no condition here; those calling a free function or lambda add
    // activeWhen(hasObjectEditor) themselves, and a new row of that sort needs it too.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Editor", 2),
        property("fixToGround", on(editor, &Editor::getFixToGround), on(editor, &Editor::setFixToGround)).dynamic(),
        property("fixToGroundHeight", on(editor, &Editor::getFixToGroundHeight),
            on(editor, &Editor::setFixToGroundHeight))
            .dynamic(),
        method("isStrafing", on(editor, &Editor::isStrafing)).dynamic(),
        method("enable", on(editor, &Editor::enable)).dynamic(),
        method("disable", on(editor, &Editor::disable)).dynamic(),
        method("enableChildEditing", on(editor, &Editor::enableChildEditing)).dynamic(),
        method("disableChildEditing", on(editor, &Editor::disableChildEditing)).dynamic(),
        method("setStrafing", on(editor, &Editor::setStrafing)).dynamic(),
        method("setForceCameraToGround", on(editor, &Editor::setForceCameraToGround)).dynamic(),
        method("setCameraHeight", on(editor, &Editor::setCameraHeight)).dynamic(),
        method("showObjectEditorObjects", on(editor, &Editor::showObjectEditorObjects)).dynamic(),
        method("viewMesh", on(editor, &Editor::viewMesh)).dynamic(),
        method("setRotatingAxisYPR", on(editor, &Editor::setRotatingAxisYPR)).dynamic(),
        method("setPositionAxisDUR", on(editor, &Editor::setPositionAxisDUR)).dynamic(),
        method("getRotatingAxisYPR", axesText<&Editor::getRotatingAxisYPR>).dynamic().activeWhen(hasObjectEditor),
        method("getPositionAxisDUR", axesText<&Editor::getPositionAxisDUR>).dynamic().activeWhen(hasObjectEditor),
        method("setState", on(editor, &Editor::setState)).dynamic(),
        method("getState", on(editor, &Editor::getState)).dynamic(),
        method("setCameraPosition", on(editor, &Editor::setCameraPosition)).dynamic(),
        method("moveAllObjects", on(editor, &Editor::moveAllObjects)).dynamic(),
        placementProperty<&RandomPlacement::scaleOn>("enableRandScale"),
        placementProperty<&RandomPlacement::rotationOn>("enableRandRotation"),
        placementProperty<&RandomPlacement::positionOn>("enableRandPosition"),
        placementProperty<&RandomPlacement::offsetOn>("enableRandOffset"),
        placementProperty<&RandomPlacement::tiltOn>("enableRandTilt"),
        placementProperty<&RandomPlacement::colorOn>("enableRandColor"),
        placementProperty<&RandomPlacement::heightScale>("randScaleHeight"),
        placementProperty<&RandomPlacement::widthScale>("randScaleWidth"),
        placementProperty<&RandomPlacement::positionVariance>("randPosVariance"),
        placementProperty<&RandomPlacement::tiltLimit>("randTilt"),
        placementProperty<&RandomPlacement::offsetLimit>("randOffset"),
        placementProperty<&RandomPlacement::colorMin>("randColorMin"),
        placementProperty<&RandomPlacement::colorMax>("randColorMax"),
        method("randAllObjectsOfTemplate", randomiseTemplate, OptionalArgument<const world::IObjectTemplate*>())
            .dynamic()
            .activeWhen(hasObjectEditor),
    };
    return table;
}

}  // namespace quor::tal2::tool
