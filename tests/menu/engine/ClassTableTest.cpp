// The class table of the menus: every class the framework and the engine side register, by its full name,
// with the parent it is registered with (the game's list-box data comes with the game's list boxes).
#include "menu/MenuClasses.h"
#include "menu/engine/EngineClasses.h"
#include "menu/RuntimeClass.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

using quor::vyne::RuntimeClass;

// One expected registration. Both names are written without their namespace, which fullName() adds
// before they are compared.
struct ClassRow {
    const char* name;
    // The direct parent, not a more distant ancestor.
    const char* parent;
};

// Rows are grouped by parent, with the base classes near the top, but the order does not affect
// the result, since each row is looked up by itself once registration is done. Each parent has a
// row of its own except RuntimeObject, the root, so the rows can be followed upwards:
// SetVariableSinusAction, SetVariableSineAction, SetVariableSoftAction, SetVariableAction, Action,
// Object, RuntimeObject. A class that moves to another parent needs its row changed, and a new
// class needs a row to be checked here.
const ClassRow kClassTable[] = {
    {"IStream", "RuntimeObject"},
    {"OStream", "RuntimeObject"},
    {"Object", "RuntimeObject"},
    {"ClassIStream", "IStream"},
    {"Action", "Object"},
    {"Data", "Object"},
    {"Effect", "Object"},
    {"Event", "Object"},
    {"Function", "Object"},
    {"Node", "Object"},
    {"Pointer", "Object"},
    {"Style", "Object"},
    {"System", "Object"},
    {"Tree", "Object"},
    {"ActionListAction", "Action"},
    {"CallFunctionAction", "Action"},
    {"LastInputIndexAction", "Action"},
    {"LockPointerAction", "Action"},
    {"ModifyVariableAction", "Action"},
    {"NavigateAction", "Action"},
    {"RemoveEventAction", "Action"},
    {"SetFocusAction", "Action"},
    {"SetPathAction", "Action"},
    {"SetStringAction", "Action"},
    {"SetTabstopAction", "Action"},
    {"SetVariableAction", "Action"},
    {"SoundAction", "Action"},
    {"SplitAction", "Action"},
    {"ToggleVariableAction", "Action"},
    {"UnlockPointerAction", "Action"},
    {"CallFunctionVariableAction", "CallFunctionAction"},
    {"NavigateChildAction", "NavigateAction"},
    {"NavigateChildAndRunAction", "NavigateAction"},
    {"NavigateFirstSiblingAction", "NavigateAction"},
    {"NavigateLastSiblingAction", "NavigateAction"},
    {"NavigateNextSiblingAction", "NavigateAction"},
    {"NavigateParentAction", "NavigateAction"},
    {"NavigateParentAndRunAction", "NavigateAction"},
    {"NavigatePreviousSiblingAction", "NavigateAction"},
    {"NavigateRunAction", "NavigateAction"},
    {"NavigateRunAndChildAction", "NavigateAction"},
    {"NavigateSiblingIndexAction", "NavigateAction"},
    {"PopPathAction", "SetPathAction"},
    {"PushPathAction", "SetPathAction"},
    {"SetVariableArrayAction", "SetVariableAction"},
    {"SetVariableSoftAction", "SetVariableAction"},
    {"SetVariableSineAction", "SetVariableSoftAction"},
    {"SetVariableSinusAction", "SetVariableSineAction"},
    {"VolumedSoundAction", "SoundAction"},
    {"BoolData", "Data"},
    {"ConcatenateListData", "Data"},
    {"DataListData", "Data"},
    {"FloatData", "Data"},
    {"FloatRefData", "Data"},
    {"FocusLockedData", "Data"},
    {"IndexCountData", "Data"},
    {"IndexDataData", "Data"},
    {"IntData", "Data"},
    {"LogicalData", "Data"},
    {"OperatorData", "Data"},
    {"PlayerInputIndexData", "Data"},
    {"PointerXData", "Data"},
    {"PointerYData", "Data"},
    {"StringData", "Data"},
    {"StringRefData", "Data"},
    {"ToggleData", "Data"},
    {"WstringData", "Data"},
    {"AndData", "LogicalData"},
    {"EqualData", "LogicalData"},
    {"ExclusiveOrData", "LogicalData"},
    {"LessData", "LogicalData"},
    {"LessEqualData", "LogicalData"},
    {"NotData", "LogicalData"},
    {"NotEqualData", "LogicalData"},
    {"OrData", "LogicalData"},
    {"AddData", "OperatorData"},
    {"DivData", "OperatorData"},
    {"MulData", "OperatorData"},
    {"SubData", "OperatorData"},
    {"LocaleStringData", "StringData"},
    {"AlphaFadeEffect", "Effect"},
    {"BlendFuncEffect", "Effect"},
    {"ClipEffect", "Effect"},
    {"ColorEffect", "Effect"},
    {"HideDisableEffect", "Effect"},
    {"MoveEffect", "Effect"},
    {"RotateEffect", "Effect"},
    {"SplitEffect", "Effect"},
    {"VariableColorEffect", "Effect"},
    {"VertexColorEffect", "Effect"},
    {"MoveClipEffect", "ClipEffect"},
    {"MultiplyColorEffect", "ColorEffect"},
    {"SinMoveEffect", "MoveEffect"},
    {"RotateAroundCoordinateEffect", "RotateEffect"},
    {"MultiplyVertexColorEffect", "VertexColorEffect"},
    {"AnyKeyEvent", "Event"},
    {"TypeEvent", "Event"},
    {"ButtonEvent", "TypeEvent"},
    {"ExtendedButtonEvent", "TypeEvent"},
    {"ExtendedUnicodeEvent", "TypeEvent"},
    {"UnicodeEvent", "TypeEvent"},
    {"ActionFunction", "Function"},
    {"ActionNode", "Node"},
    {"ClipNode", "Node"},
    {"CullNode", "Node"},
    {"CullVariableNode", "Node"},
    {"CurserNode", "Node"},
    {"DisableNode", "Node"},
    {"EditNode", "Node"},
    {"EffectNode", "Node"},
    {"FocusNode", "Node"},
    {"NameNode", "Node"},
    {"NavigateViewNode", "Node"},
    {"NodeListNode", "Node"},
    {"PictureNode", "Node"},
    {"ScaleNode", "Node"},
    {"SliderNode", "Node"},
    {"SplitNode", "Node"},
    {"StickyNode", "Node"},
    {"TabstopManagerNode", "Node"},
    {"TabstopNode", "Node"},
    {"TextNode", "Node"},
    {"TransformNode", "Node"},
    {"TranslateNode", "Node"},
    {"VariablePictureNode", "Node"},
    {"ZoomNode", "Node"},
    {"CullActionNode", "ActionNode"},
    {"CullEventActionNode", "ActionNode"},
    {"CullVariableActionNode", "ActionNode"},
    {"CullVariableAndEventActionNode", "ActionNode"},
    {"IfElseEventActionNode", "ActionNode"},
    {"TimeoutActionNode", "ActionNode"},
    {"CullEventTimeoutActionNode", "CullEventActionNode"},
    {"FocusEffectNode", "EffectNode"},
    {"FocusToPressedEffectNode", "EffectNode"},
    {"NormalToFocusEffectNode", "EffectNode"},
    {"NotFocusEffectNode", "EffectNode"},
    {"ShowEffectNode", "EffectNode"},
    {"TransitionalEffectNode", "EffectNode"},
    {"TransitionalHideEffectNode", "EffectNode"},
    {"TransitionalShowEffectNode", "EffectNode"},
    {"VariableEffectNode", "EffectNode"},
    {"ExtendedFocusToPressedEffectNode", "FocusToPressedEffectNode"},
    {"ExtendedNormalToFocusEffectNode", "NormalToFocusEffectNode"},
    {"PathNode", "NameNode"},
    {"StackPathNode", "PathNode"},
    {"ExtendedRememberingTabstopManagerNode", "TabstopManagerNode"},
    {"RememberingTabstopManagerNode", "TabstopManagerNode"},
    {"VariableTabstopNode", "TabstopNode"},
    {"WindowNode", "TransformNode"},
    {"DragWindowNode", "WindowNode"},
    {"DynamicIndexPointer", "Pointer"},
    {"CenterAlignedStyle", "Style"},
    {"RightAlignedStyle", "Style"},
    {"RowDistanceStyle", "Style"},
    {"ScaleYStyle", "Style"},
    {"SingleLineStyle", "Style"},
    {"SizeStyle", "Style"},
    {"CenterAlignedScaleYStyle", "ScaleYStyle"},
    {"SingleLineSizeStyle", "SizeStyle"},
    {"Tal2System", "System"},
    {"NavigateTree", "Tree"},
};

// Turns a short name from the table into the name a class is registered under. It serves the class
// and its parent alike, so the exceptions below hold in both columns.
std::string fullName(const std::string& name) {
    // The root is registered without a namespace. It occurs only as a parent in the table.
    if (name == "RuntimeObject")
        return name;
    // The one row whose class lives in the engine's namespace. Its parent, System, still takes the
    // common prefix. Another class from that namespace would need its own case here, or the lookup
    // would use the wrong prefix and find nothing.
    if (name == "Tal2System")
        return "quor::tal2::menu::Tal2System";
    // The common case: "FloatData" becomes "quor::vyne::FloatData".
    return "quor::vyne::" + name;
}

TEST(MenuClassTable, EveryClassIsRegisteredWithItsParent) {
    // Both registrations come before the first lookup, because the table mixes classes of the
    // framework with the engine's own and a parent must be known as well as its child.
    quor::vyne::registerMenuClasses();
    quor::tal2::menu::registerEngineMenuClasses();
    for (const ClassRow& row : kClassTable) {
        // Adds the row's name to a failure inside this pass of the loop; the checks themselves do
        // not say which row they were on.
        SCOPED_TRACE(row.name);
        // The string from fullName() is a temporary that lasts until the end of this statement,
        // long enough for the lookup. The pointer into it must not be kept.
        const RuntimeClass* made = RuntimeClass::findClass(fullName(row.name).c_str());
        // A missing class ends the whole test here, since the lines below would read through a
        // null pointer. Rows after it are then not looked at, whereas a wrong name only fails its
        // own check and the loop goes on.
        ASSERT_NE(made, nullptr);
        // Compares the text and not the pointers: the registered name and the one built here are
        // separate strings.
        EXPECT_STREQ(made->name(), fullName(row.name).c_str());
        const RuntimeClass* parent = made->parentClass();
        // Each row has a parent, even the top ones, whose parent is RuntimeObject, so null is
        // wrong for all of them.
        ASSERT_NE(parent, nullptr);
        // For "DragWindowNode" this expects "quor::vyne::WindowNode"; TransformNode, one level
        // further up, would fail.
        EXPECT_STREQ(parent->name(), fullName(row.parent).c_str());
    }
}

}  // namespace
}  // namespace tarvos::test
