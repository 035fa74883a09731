// The console commands of soldier templates, on the active template when it is a soldier template.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "io/api/GamePathConsole.h"
#include "world/game/soldier/GWSoldierTemplate.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_GWSoldierTemplate;
using ST = tal2::world::GWSoldierTemplate;

constexpr auto activeSoldierTemplate = activeTemplateOf<ST, CID_GWSoldierTemplate>;

ConsoleRow onSoldierTemplate(const ConsoleRow& row) { return onActive<ST, CID_GWSoldierTemplate>(row); }

template <auto Getter, auto Setter>
ConsoleRow soldierSetting(const char* name) {
    return onSoldierTemplate(property(name, on(activeSoldierTemplate, Getter), on(activeSoldierTemplate, Setter)));
}

}  // namespace

const ConsoleTable& soldierTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onSoldierTemplate(method("createSkeleton", on(activeSoldierTemplate, &ST::createSkeleton)).argType(0, "std::string")),
        onSoldierTemplate(method("bindToSkeletonPart", on(activeSoldierTemplate, &ST::bindToSkeletonPart))),
        onSoldierTemplate(method("setPoseCameraPos", [](int pose, const tal2::Vec3& position) {
            activeSoldierTemplate()->setPoseCameraPos(pose, position);
        }).argType(1, "Vec3")),
        onSoldierTemplate(method("setSkeletonCollisionBone", on(activeSoldierTemplate, &ST::setSkeletonCollisionBone))),
        onSoldierTemplate(method("setIsFirstPersonPart", on(activeSoldierTemplate, &ST::setIsFirstPersonPart))),
        onSoldierTemplate(method("setLodDistance", on(activeSoldierTemplate, &ST::setLodDistance))),
        onSoldierTemplate(method("setLodValue", on(activeSoldierTemplate, &ST::setLodValue))),
        onSoldierTemplate(method("setAnimationState", on(activeSoldierTemplate, &ST::setAnimationState))),
        onSoldierTemplate(method("setTurnLeftRightAngle", on(activeSoldierTemplate, &ST::setTurnLeftRightAngle))),
        onSoldierTemplate(method("setPointUpDownAngle", on(activeSoldierTemplate, &ST::setPointUpDownAngle))),
        onSoldierTemplate(method("setLiePointUpDownAngle", on(activeSoldierTemplate, &ST::setLiePointUpDownAngle))),
        onSoldierTemplate(method("setCharacterHeight", on(activeSoldierTemplate, &ST::setCharacterHeight))),
        shownAs(soldierSetting<&ST::getCenter1pHands, &ST::setCenter1pHands>("center1pHands"), "Math::Vec3"),
        onSoldierTemplate(method("set1pFov", on(activeSoldierTemplate, &ST::set1pFov))),
        onSoldierTemplate(method("setParachuteDrag", on(activeSoldierTemplate, &ST::setParachuteDrag))),
        onSoldierTemplate(method("setParachuteSpeed", on(activeSoldierTemplate, &ST::setParachuteSpeed))),
        soldierSetting<&ST::getHealFactor, &ST::setHealFactor>("healFactor"),
        soldierSetting<&ST::getSelfHealFactor, &ST::setSelfHealFactor>("selfHealFactor"),
        soldierSetting<&ST::getRepairFactor, &ST::setRepairFactor>("repairFactor"),
        soldierSetting<&ST::getRepairDistance, &ST::setRepairDistance>("repairDistance"),
        soldierSetting<&ST::getDisarmMinesDistance, &ST::setDisarmMinesDistance>("disarmMinesDistance"),
        soldierSetting<&ST::getHealDistance, &ST::setHealDistance>("healDistance"),
        // The integer goes to and comes from the template's unsigned id.
        onSoldierTemplate(property("id", [] { return static_cast<int>(activeSoldierTemplate()->getId()); },
            [](int id) { activeSoldierTemplate()->setId(static_cast<unsigned int>(id)); })),
        soldierSetting<&ST::getSoldierStandingIcon, &ST::setSoldierStandingIcon>("soldierStandingIcon"),
        soldierSetting<&ST::getSoldierCrouchIcon, &ST::setSoldierCrouchIcon>("soldierCrouchIcon"),
        soldierSetting<&ST::getSoldierProneIcon, &ST::setSoldierProneIcon>("soldierProneIcon"),
        soldierSetting<&ST::getControlPointIcon, &ST::setControlPointIcon>("controlPointIcon"),
        soldierSetting<&ST::getMinimapIcon, &ST::setMinimapIcon>("minimapIcon"),
        soldierSetting<&ST::getTicketIcon, &ST::setTicketIcon>("ticketIcon"),
        soldierSetting<&ST::getTeamFlagIcon, &ST::setTeamFlagIcon>("teamFlagIcon"),
        soldierSetting<&ST::getRadioLanguage, &ST::setRadioLanguage>("radioLanguage"),
        soldierSetting<&ST::getSlowDownMod, &ST::setSlowDownMod>("slowDownMod"),
    };
    return table;
}

}  // namespace quor::gw::bindings
