/*
 * Runs the registration functions of the menu framework's class groups one after another, in a
 * fixed sequence. The calls take no arguments and hand nothing to each other, so what this code
 * contributes is the set of groups and their order.
 */
#include "menu/MenuClasses.h"

#include "menu/Action.h"
#include "menu/ActionNode.h"
#include "menu/ChainNodes.h"
#include "menu/NameNode.h"
#include "menu/PathNode.h"
#include "menu/Tabstop.h"
#include "menu/ClassIStream.h"
#include "menu/Data.h"
#include "menu/DynamicIndexPointer.h"
#include "menu/ListData.h"
#include "menu/ClipEffect.h"
#include "menu/ColorEffect.h"
#include "menu/Effect.h"
#include "menu/MotionEffect.h"
#include "menu/EffectNode.h"
#include "menu/Event.h"
#include "menu/Function.h"
#include "menu/IStream.h"
#include "menu/OStream.h"
#include "menu/Node.h"
#include "menu/Object.h"
#include "menu/OperatorData.h"
#include "menu/Pointer.h"
#include "menu/StateData.h"
#include "menu/Style.h"
#include "menu/System.h"
#include "menu/Tree.h"
#include "menu/ValueData.h"
#include "menu/SliderNode.h"
#include "menu/SplitNode.h"
#include "menu/TransformNode.h"
#include "menu/EditNode.h"
#include "menu/NavigateViewNode.h"
#include "menu/NavigateAction.h"
#include "menu/FocusAction.h"
#include "menu/PathAction.h"
#include "menu/VariableAction.h"
#include "menu/AlignedStyles.h"
#include "menu/ScaleStyles.h"
#include "menu/LineStyles.h"
#include "menu/PictureNode.h"

namespace quor::vyne {

// The sequence of calls is behaviour, not style: moving one can change which of two classes with
// the same short name is found. A new group needs its header above and a call here, placed with
// that in mind.
void registerMenuClasses() {
    registerRuntimeObjectClasses();
    // The two stream classes have no group function in this list, so absoluteClass is called on
    // them directly; its result is not needed.
    IStream::absoluteClass();
    OStream::absoluteClass();
    registerObjectClasses();
    registerClassIStreamClasses();
    registerSystemClasses();
    registerNodeClasses();
    registerActionNodeClasses();
    registerEffectNodeClasses();
    registerChainNodeClasses();
    registerNameNodeClasses();
    registerPathNodeClasses();
    registerTabstopClasses();
    registerEventClasses();
    registerEffectClasses();
    registerColorEffectClasses();
    registerMotionEffectClasses();
    registerClipEffectClasses();
    registerDataClasses();
    registerValueDataClasses();
    // Adds DataListData, IndexDataData, IndexCountData and ConcatenateListData, in that sequence,
    // so the order inside a group function counts as well as the order of the groups here.
    registerListDataClasses();
    registerOperatorDataClasses();
    registerStateDataClasses();
    registerStyleClasses();
    registerFunctionClasses();
    registerPointerClasses();
    registerDynamicIndexPointerClasses();
    registerActionClasses();
    registerTreeClasses();
    registerSliderNodeClasses();
    registerSplitNodeClasses();
    registerTransformNodeClasses();
    registerEditNodeClasses();
    registerNavigateViewNodeClasses();
    registerNavigateActionClasses();
    registerFocusActionClasses();
    registerPathActionClasses();
    registerVariableActionClasses();
    registerAlignedStyleClasses();
    registerScaleStyleClasses();
    registerLineStyleClasses();
    registerPictureNodeClasses();
}

}  // namespace quor::vyne
