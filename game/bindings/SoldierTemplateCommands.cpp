// The console commands of soldier templates, on the active template when it is a soldier template.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "io/api/GamePathConsole.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_GWSoldierTemplate;
using ST = tal2::world::GWSoldierTemplate;
using SoldierSettings = tal2::world::SoldierTemplateSettings;
using SoldierRows = tal2::world::SettingConsole<ST, CID_GWSoldierTemplate, tal2::world::soldierTemplateSettingRows,
    &ST::soldierSettings>;

// Holds the function itself, so on can call it for each command and the lambdas below can call it
// directly. Nothing is looked up when this constant is set.
constexpr auto activeSoldierTemplate = activeTemplateOf<ST, CID_GWSoldierTemplate>;

// Limits a row to an active template of the soldier class. The rows rely on it, because they use
// the result of activeSoldierTemplate without a null test.
ConsoleRow onSoldierTemplate(const ConsoleRow& row) { return onActive<ST, CID_GWSoldierTemplate>(row); }

}  // namespace

// Some names here, such as createSkeleton and bindToSkeletonPart, are also bound by skeletonRows
// under the same object name. The class id given to the wrapper is what ties these rows to soldier
// templates, so a new row needs onSoldierTemplate or SoldierRows::row.
const ConsoleTable& soldierTemplateCommands() {
    using S = SoldierSettings;
    // argType counts arguments from zero: createSkeleton names the type of its only argument with
    // 0, setPoseCameraPos that of its second with 1. Adding an argument in front means raising the
    // index. For id, the two casts undo each other: -1 is passed to setId as 4294967295, and that
    // value is shown as -1 again.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onSoldierTemplate(method("createSkeleton", on(activeSoldierTemplate, &ST::createSkeleton)).argType(0, "std::string")),
        onSoldierTemplate(method("bindToSkeletonPart", on(activeSoldierTemplate, &ST::bindToSkeletonPart))),
        onSoldierTemplate(method("setPoseCameraPos",
            [](int pose, const tal2::Vec3& position) {
                // The pose selects which camera position is set, so a script gives one line for
                // each pose it wants to change.
                activeSoldierTemplate()->setPoseCameraPos(pose, position);
            }).argType(1, "Vec3")),
        onSoldierTemplate(method("setSkeletonCollisionBone", on(activeSoldierTemplate, &ST::setSkeletonCollisionBone))),
        onSoldierTemplate(method("setIsFirstPersonPart", on(activeSoldierTemplate, &ST::setIsFirstPersonPart))),
        SoldierRows::row<&S::lodDistance>(),
        onSoldierTemplate(method("setLodValue", on(activeSoldierTemplate, &ST::setLodValue))),
        onSoldierTemplate(method("setAnimationState", on(activeSoldierTemplate, &ST::setAnimationState))),
        SoldierRows::row<&S::turnLeftRightAngle>(),
        SoldierRows::row<&S::pointUpDownAngle>(),
        SoldierRows::row<&S::liePointUpDownAngle>(),
        SoldierRows::row<&S::characterHeight>(),
        SoldierRows::row<&S::center1pHands>(),
        SoldierRows::row<&S::firstPersonFov>(),
        SoldierRows::row<&S::parachuteDrag>(),
        SoldierRows::row<&S::parachuteSpeed>(),
        SoldierRows::row<&S::healFactor>(),
        SoldierRows::row<&S::selfHealFactor>(),
        SoldierRows::row<&S::repairFactor>(),
        SoldierRows::row<&S::repairDistance>(),
        SoldierRows::row<&S::disarmMinesDistance>(),
        SoldierRows::row<&S::healDistance>(),
        // The integer goes to and comes from the template's unsigned id.
        onSoldierTemplate(property(
            "id", [] { return static_cast<int>(activeSoldierTemplate()->getId()); },
            [](int id) { activeSoldierTemplate()->setId(static_cast<unsigned int>(id)); })),
        SoldierRows::row<&S::soldierStandingIcon>(),
        SoldierRows::row<&S::soldierCrouchIcon>(),
        SoldierRows::row<&S::soldierProneIcon>(),
        SoldierRows::row<&S::controlPointIcon>(),
        SoldierRows::row<&S::minimapIcon>(),
        SoldierRows::row<&S::ticketIcon>(),
        SoldierRows::row<&S::teamFlagIcon>(),
        SoldierRows::row<&S::radioLanguage>(),
        SoldierRows::row<&S::slowDownMod>(),
    };
    return table;
}

}  // namespace quor::gw::bindings
