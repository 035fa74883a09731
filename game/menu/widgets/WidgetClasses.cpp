/*
 * Touches the class object of one widget class after another so that menu files can refer to them.
 * The calls are made for their effect alone, and their results are dropped. The function takes no
 * arguments and reports nothing back, so its caller only has to place it correctly in the start-up
 * order.
 */
#include "game/menu/widgets/WidgetClasses.h"

#include "game/menu/widgets/GwAddSubEffectNode.h"
#include "game/menu/widgets/GwAnimationNode.h"
#include "game/menu/widgets/GwBinkNode.h"
#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwColorFillNode.h"
#include "game/menu/widgets/GwCreditsNode.h"
#include "game/menu/widgets/GwCrosshairNode.h"
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwEditNode.h"
#include "game/menu/widgets/GwEditNodeNew.h"
#include "game/menu/widgets/GwGaugeNode.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwLocaleData.h"
#include "game/menu/widgets/GwLocaleNode.h"
#include "game/menu/widgets/GwLocaleStringData.h"
#include "game/menu/widgets/GwMultiplyColorEffect.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "game/menu/widgets/GwOccupiedVehicleData.h"
#include "game/menu/widgets/GwOccupiedVehicleNode.h"
#include "game/menu/widgets/GwPictureFillNode.h"
#include "game/menu/widgets/GwPlayerInfoData.h"
#include "game/menu/widgets/GwPlayerInfoStringData.h"
#include "game/menu/widgets/GwRectangle.h"
#include "game/menu/widgets/GwScrollPictureNode.h"
#include "game/menu/widgets/GwSliderNode.h"
#include "game/menu/widgets/GwStyles.h"
#include "game/menu/widgets/GwTextNode.h"
#include "game/menu/widgets/GwTransformNode.h"
#include "game/menu/widgets/GwVariablePictureNode.h"
#include "game/menu/widgets/GwVerticalScrollNode.h"
#include "game/menu/widgets/GwVariableTimeoutActionNode.h"

namespace quor::vyne {

// A new widget class needs its header among the includes and a call here, at its place in the
// class table. Naming the class in a call is also what keeps its source linked in from a static
// library.
void registerWidgetClasses() {
    // In the order of the widget class table.
    GwAnimationNode::absoluteClass();
    GwBinkNode::absoluteClass();
    GwButtonNode::absoluteClass();
    // This class and the next have no include of their own name; their declarations arrive through
    // the widget headers above. The same holds for other variants further down, so a missing
    // header name is no sign of a missing class.
    GwNavigationButtonNode::absoluteClass();
    GwSelectButtonNode::absoluteClass();
    GwColorData::absoluteClass();
    GwColorFillNode::absoluteClass();
    GwCreditsNode::absoluteClass();
    GwVerticalScrollNode::absoluteClass();
    GwVerticalScrollExNode::absoluteClass();
    GwCrosshairNode::absoluteClass();
    GwEditNode::absoluteClass();
    GwEditNodeInt::absoluteClass();
    GwEditData::absoluteClass();
    GwEditNodeNew::absoluteClass();
    GwAddSubEffectNode::absoluteClass();
    GwMultiplyColorEffect::absoluteClass();
    GwMultiplyColorEffect2::absoluteClass();
    GwAddSubNextEffectNode::absoluteClass();
    GwGaugeNode::absoluteClass();
    GwListBoxNode::absoluteClass();
    GwNewListBoxNode::absoluteClass();
    GwListBoxData::absoluteClass();
    // A separate class from GwListBoxData in the line above, despite the similar name; both need
    // their call.
    ListBoxData::absoluteClass();
    GwLocaleNode::absoluteClass();
    GwLocaleData::absoluteClass();
    GwLocaleStringData::absoluteClass();
    GwOccupiedVehicleNode::absoluteClass();
    GwOccupiedVehicleData::absoluteClass();
    GwPictureFillNode::absoluteClass();
    GwVariablePictureFillNode::absoluteClass();
    GwVariablePictureFillNode2::absoluteClass();
    GwScrollPictureNode::absoluteClass();
    GwPlayerInfoNode::absoluteClass();
    GwPlayerInfoData::absoluteClass();
    GwPlayerInfoStringData::absoluteClass();
    // Variants such as this one are registered by their own call, since registering the class they
    // are named after is not relied on to bring them in.
    GwPlayerInfoStringTeamData::absoluteClass();
    GwRectangle::absoluteClass();
    GwSliderNode::absoluteClass();
    GwFixedSliderNode::absoluteClass();
    GwStyle::absoluteClass();
    GwCenterStyle::absoluteClass();
    GwStyle2::absoluteClass();
    GwOutlineStyle::absoluteClass();
    GwLeftOutlineStyle::absoluteClass();
    GwTextNode::absoluteClass();
    GwTransformNode::absoluteClass();
    GwTransformNodeSize::absoluteClass();
    GwVariablePictureNode::absoluteClass();
    GwVariableTimeoutActionNode::absoluteClass();
    // The numbered variants are classes in their own right and stand beside the unnumbered ones
    // instead of replacing them, so both calls stay.
    GwVariableTimeoutActionNode2::absoluteClass();
}

}  // namespace quor::vyne
