// The game-object module: the template classes of the game's object kinds, their words named to the template
// manager, the named constants the game's scripts use, and the game-object console bindings the program hands
// in (game/app/ModuleTable.cpp).
#include "core/ModuleBase.h"
#include "io/console/GlobalConsoles.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/SpawnNeighbours.h"
#include "world/api/WorldModules.h"
#include "world/game/GameTemplateClasses.h"
#include "world/game/area/AreaObject.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/depot/SupplyDepot.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsBundle.h"
#include "world/game/firearms/HandFireArms.h"
#include "world/game/flag/Flag.h"
#include "world/game/flag/FlagBase.h"
#include "world/game/item/Item.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/kit/Kit.h"
#include "world/game/objective/CompositeObjective.h"
#include "world/game/objective/DestroyTargetObjective.h"
#include "world/game/objective/ObjectiveManager.h"
#include "world/game/objective/TimerObjective.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/game/sonar/SonarObject.h"
#include "world/game/spawner/ObjectSpawnerTemplate.h"
#include "world/game/vehicle/EntryPointSearch.h"
#include "world/game/vehicle/Obstacle.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/game/vehicle/SeatObject.h"

#include <algorithm>
#include <utility>

namespace quor::tal2::world {

namespace {

// The template-kind words are registered in this order: the animated bundle first, then the class list's.
constexpr unsigned int kWordOrder[] = {
    CID_AnimatedBundleTemplate,
    CID_ItemTemplate,
    CID_KitTemplate,
    CID_GWSoldierTemplate,
    CID_FireArmsTemplate,
    CID_HandFireArmsTemplate,
    CID_ProjectileTemplate,
    CID_FireArmsBundleTemplate,
    CID_FlagTemplate,
    CID_FlagBaseTemplate,
    CID_ObjectSpawnerTemplate,
    CID_PlayerControlObjectTemplate,
    CID_SeatObjectTemplate,
    CID_KitPartTemplate,
    CID_ActiveKitPartTemplate,
    CID_SupplyDepotTemplate,
    CID_ControlPointTemplate,
    CID_SonarObjectTemplate,
    CID_ObstacleTemplate,
    CID_AreaObjectTemplate,
    CID_DestroyTargetObjectiveTemplate,
    CID_ANDCompositeObjectiveTemplate,
    CID_TimerObjectiveTemplate,
};

// One script constant. init() registers the table row by row, so a new constant needs only its row
// and a new count in the assertion beneath the table.
struct NamedConstant {
    const char* name;
    // Names in a group may share a number, as c_AsmLooping and c_AsmPlayLooping both give 1. In
    // the groups marked as bits the numbers are distinct powers of two and can be joined:
    // c_SeatShowHalfBodySoldier (1) with c_SeatIsOutside (8) gives 9.
    unsigned int value;
};

// The named constants of the game's scripts, registered group by group in this order.
// clang-format off
constexpr NamedConstant kGameConstants[] = {
    {"c_True", 1}, {"c_False", 0},
    // Soldier stance.
    {"c_GwSoldierStanding", 0}, {"c_GwSoldierCrouching", 1}, {"c_GwSoldierLying", 2},
    // Soldier sound triggers (none for 5 and 20; the parachute's three come last).
    {"c_SstStand", 1}, {"c_SstWalk", 2}, {"c_SstRun", 3}, {"c_SstJump", 4}, {"c_SstToCrouch", 6},
    {"c_SstFromCrouch", 7}, {"c_SstCrouchMove", 8}, {"c_SstToCrawl", 9}, {"c_SstStandUp", 10},
    {"c_SstCrawlMove", 11}, {"c_SstToSwim", 12}, {"c_SstSwim", 13}, {"c_SstSwimStand", 14},
    {"c_SstFromSwim", 15}, {"c_SstHitDamage", 19}, {"c_SstKilled", 21}, {"c_SstHealedByMedic", 22},
    {"c_SstClimbLadder", 23}, {"c_SstOpenParachute", 16}, {"c_SstFallingHigh", 17}, {"c_SstParachuteLand", 18},
    // Soldier animation-state flags (bits).
    {"c_AsmHideWeapon", 2}, {"c_AsmLockFreeLook", 4}, {"c_AsmIsSwimming", 8}, {"c_AsmIsClimbing", 16},
    {"c_AsmIsCrouching", 32}, {"c_AsmIsLying", 64},
    // Animation play modes.
    {"c_AsmLooping", 1}, {"c_AsmPlayLooping", 1}, {"c_AsmPlayOnce", 0},
    // Animation state machines.
    {"c_AsmFaceState", 0}, {"c_AsmWeaponState", 1},
    // Seat display flags (bits).
    {"c_SeatShowHalfBodySoldier", 1}, {"c_SeatShowFullBodySoldier", 2}, {"c_SeatShowHeadOfSoldier", 4},
    {"c_SeatShowStandingSoldier", 16}, {"c_SeatIsOutside", 8},
    // Collision groups (bits).
    {"c_CGLandscape", 1}, {"c_CGStaticObjects", 2}, {"c_CGLadders", 4}, {"c_CGProjectiles", 8},
};
// clang-format on
static_assert(std::size(kGameConstants) == 46);

}  // namespace

// Ties each kind's id to its script word, registry name and factory. The rows stand in the order
// in which classes() offers them, while the words go out in the order of kWordOrder. A new kind
// therefore needs its id in both places: a row whose id is absent from kWordOrder is offered as a
// class but gets no word.
const std::vector<GameTemplateClass>& gameTemplateClasses() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls see the same rows.
    static const std::vector<GameTemplateClass> classes{
        {CID_ItemTemplate, "Item", "quor.tal2.world.ObjectTemplate.Item", &ItemTemplate::create},
        {CID_KitTemplate, "Kit", "quor.tal2.world.ObjectTemplate.Kit", &KitTemplate::create},
        {CID_AnimatedBundleTemplate, "AnimatedBundle", "quor.tal2.world.ObjectTemplate.AnimatedBundle",
            &AnimatedBundleTemplate::create},
        {CID_GWSoldierTemplate, "GWSoldier", "quor.tal2.world.ObjectTemplate.GWSoldier", GWSoldierTemplate::create},
        {CID_FireArmsTemplate, "FireArms", "quor.tal2.world.ObjectTemplate.FireArms", &FireArmsTemplate::create},
        {CID_HandFireArmsTemplate, "HandFireArms", "quor.tal2.world.ObjectTemplate.HandFireArms",
            &HandFireArmsTemplate::create},
        {CID_ProjectileTemplate, "Projectile", "quor.tal2.world.ObjectTemplate.Projectile",
            &ProjectileTemplate::create},
        {CID_FireArmsBundleTemplate, "FireArmsBundle", "quor.tal2.world.ObjectTemplate.FireArmsBundle",
            &FireArmsBundleTemplate::create},
        {CID_FlagTemplate, "Flag", "quor.tal2.world.ObjectTemplate.Flag", &FlagTemplate::create},
        {CID_FlagBaseTemplate, "FlagBase", "quor.tal2.world.ObjectTemplate.FlagBase", &FlagBaseTemplate::create},
        {CID_ObjectSpawnerTemplate, "ObjectSpawner", "quor.tal2.world.ObjectTemplate.ObjectSpawner",
            &ObjectSpawnerTemplate::create},
        {CID_PlayerControlObjectTemplate, "PlayerControlObject", "quor.tal2.world.ObjectTemplate.PlayerControlObject",
            &PlayerControlObjectTemplate::create},
        {CID_SeatObjectTemplate, "SeatObject", "quor.tal2.world.ObjectTemplate.SeatObject",
            &SeatObjectTemplate::create},
        {CID_KitPartTemplate, "KitPart", "quor.tal2.world.ObjectTemplate.KitPart", &KitPartTemplate::create},
        {CID_ActiveKitPartTemplate, "ActiveKitPart", "quor.tal2.world.ObjectTemplate.ActiveKitPart",
            &ActiveKitPartTemplate::create},
        {CID_SupplyDepotTemplate, "SupplyDepot", "quor.tal2.world.ObjectTemplate.SupplyDepot",
            &SupplyDepotTemplate::create},
        {CID_ControlPointTemplate, "ControlPoint", "quor.tal2.world.ObjectTemplate.ControlPoint",
            &ControlPointTemplate::create},
        {CID_SonarObjectTemplate, "SonarObject", "quor.tal2.world.ObjectTemplate.SonarObject",
            &SonarObjectTemplate::create},
        {CID_ObstacleTemplate, "Obstacle", "quor.tal2.world.ObjectTemplate.Obstacle", &ObstacleTemplate::create},
        {CID_AreaObjectTemplate, "AreaObject", "quor.tal2.world.ObjectTemplate.AreaObject",
            &AreaObjectTemplate::create},
        // The objective words end in "Template"; the timer objective's registry name is its composite's.
        {CID_DestroyTargetObjectiveTemplate, "DestroyTargetObjectiveTemplate",
            "quor.tal2.world.ObjectTemplate.DestroyTargetObjective", &DestroyTargetObjectiveTemplate::create},
        {CID_ANDCompositeObjectiveTemplate, "ANDCompositeObjectiveTemplate",
            "quor.tal2.world.ObjectTemplate.ANDCompositeObjective", &ANDCompositeObjectiveTemplate::create},
        {CID_TimerObjectiveTemplate, "TimerObjectiveTemplate", "quor.tal2.world.ObjectTemplate.TimerCompositeObjective",
            &TimerObjectiveTemplate::create},
    };
    return classes;
}

namespace {

// Supplies the parts that ModuleOf turns into a module: the class list, the start and the stop.
// The bindings go straight to HandedCommands.
class ObjTemplGWParts : public HandedCommands {
public:
    ObjTemplGWParts(BindingList bindings, std::vector<GameTemplateClass> classes)
        : HandedCommands(bindings), mClasses(std::move(classes)) {}

    // The classes that have a factory, in class-list order.
    void classes(std::vector<ClassRegInfo>& classes) const {
        // A row with a null factory is passed over, since a registry entry would have nothing to
        // make the class with. Rows are appended, so whatever the caller's vector already holds
        // stays in front.
        for (const GameTemplateClass& entry : mClasses)
            if (entry.factory)
                classes.emplace_back(entry.templateClassId, entry.registryName, entry.factory);
    }
    // Sets up in a fixed order: memory for projectiles and firearms, the objective factory, the
    // template words, the constants, and last the two function hooks. No step reports a failure,
    // so the result is true even when there is no template manager.
    bool init() {
        // The projectiles' memory pool comes first, with its kind. The level load makes the objective
        // managers of objective mode through the factory.
        Projectile::initMemory();
        FireArms::initMemory();
        // Stores the address of the object that factory() refers to. close() compares with
        // factory() again, so that function must keep giving the same object.
        objectiveManagerFactory = &ObjectiveManager::factory();
        // Without a template manager only the words are skipped; the constants and hooks below are
        // still set. The manager must exist before this runs for its words to be registered here.
        if (objectTemplateManager) {
            for (unsigned int id : kWordOrder) {
                // Takes the first row with this id, so the word of a second row with the same id
                // would not be registered.
                auto entry = std::find_if(mClasses.begin(), mClasses.end(),
                    [id](const GameTemplateClass& c) { return c.templateClassId == id; });
                // The list handed in may be shorter than gameTemplateClasses(); ids it lacks are
                // passed over.
                if (entry != mClasses.end())
                    objectTemplateManager->registerTemplateClass(entry->templateClassId, entry->word);
            }
        }
        for (const NamedConstant& constant : kGameConstants)
            io::addConstantHelper(constant.name, constant.value);
        GWfindEntryPoint = &findEntryPointObject;
        controlPointSpawnGroupId = &ControlPoint::spawnGroupIdOf;
        return true;
    }
    // Takes back the hooks that init() set. It can be static because it touches globals only; the
    // words, the constants and the memory set up by init() are left alone here.
    static bool close() {
        // Cleared only while it still points at this module's factory, so a factory that other
        // code has installed since init() survives the close.
        if (objectiveManagerFactory == &ObjectiveManager::factory())
            objectiveManagerFactory = nullptr;
        if (GWfindEntryPoint == &findEntryPointObject)
            GWfindEntryPoint = nullptr;
        controlPointSpawnGroupId = nullptr;
        return true;
    }

private:
    // The module's own copy of the rows. The strings inside are still bare pointers, so the texts
    // a caller passes must outlive the module.
    std::vector<GameTemplateClass> mClasses;
};

}  // namespace

// Moves the list on into the module. The result is a bare pointer that nothing here keeps or
// frees.
IModule* newObjTemplGWModule(BindingList bindings, std::vector<GameTemplateClass> classes) {
    return new ModuleOf<ObjTemplGWParts>(bindings, std::move(classes));
}

// Copies the full static table into the by-value parameter, so the module and
// gameTemplateClasses() share no rows.
IModule* newObjTemplGWModule(BindingList bindings) { return newObjTemplGWModule(bindings, gameTemplateClasses()); }

}  // namespace quor::tal2::world
