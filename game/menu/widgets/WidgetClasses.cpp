#include "game/menu/widgets/WidgetClasses.h"

#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwColorFillNode.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwMultiplyColorEffect.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "game/menu/widgets/GwOccupiedVehicleData.h"
#include "game/menu/widgets/GwOccupiedVehicleNode.h"
#include "game/menu/widgets/GwVariablePictureNode.h"
#include "game/menu/widgets/GwVariableTimeoutActionNode.h"

namespace quor::vyne {

void registerWidgetClasses() {
    // In the order of the widget class table.
    GwColorData::absoluteClass();
    GwColorFillNode::absoluteClass();
    GwMultiplyColorEffect::absoluteClass();
    GwMultiplyColorEffect2::absoluteClass();
    GwListBoxNode::absoluteClass();
    GwNewListBoxNode::absoluteClass();
    GwListBoxData::absoluteClass();
    ListBoxData::absoluteClass();
    GwOccupiedVehicleNode::absoluteClass();
    GwOccupiedVehicleData::absoluteClass();
    GwVariablePictureNode::absoluteClass();
    GwVariableTimeoutActionNode::absoluteClass();
    GwVariableTimeoutActionNode2::absoluteClass();
}

}  // namespace quor::vyne
