/*
 * Starts the engine once, defines a template per networkable kind through console lines, and then
 * makes and removes single objects for the targets and the seed writer. The first call of get()
 * builds the world, so no object can be made before the engine runs. Each make() first brings the
 * shared animation state machine in line with the mode, then creates the object and sets its
 * networkable up. That machine is global and carries over from one input to the next. Every object
 * made must be handed back to remove(), which also takes down the cart or the soldier's pack.
 */
#include "fuzz/ObjectNetworkables.h"

#include "anim/machine/AnimationStateMachine.h"
#include "core/ClassManager.h"
#include "fuzz/FuzzSupport.h"
#include "game/app/ModuleTable.h"
#include "io/api/INetworkableInfoManager.h"
#include "io/console/OldConsole.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectTree.h"

#include <string>

namespace tarvos::fuzz {

namespace {

using namespace quor::tal2;

// The order matters: a line that sets a property applies to the info or template created last
// before it, and a name has to be defined before another line uses it. The infos therefore come
// first, spring and engine before the cart, and the item before the kit.
const char* const kDefinitions[] = {
    "networkableInfo.createNewInfo none",
    "networkableInfo.setPredictionMode PMNone",
    "networkableInfo.createNewInfo linear",
    "networkableInfo.setPredictionMode PMLinear",
    "networkableInfo.createNewInfo cubic",
    "networkableInfo.setPredictionMode PMCubic",
    "networkableInfo.createNewInfo physics",
    "networkableInfo.setPredictionMode PMUsePhysics",
    "ObjectTemplate.create SimpleObject simple_object",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.hasMobilePhysics 1",
    "ObjectTemplate.hasArmor 1",
    "ObjectTemplate.maxHitPoints 100",
    "ObjectTemplate.create Projectile projectile",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.damageType 3",
    "ObjectTemplate.create RotationalBundle rotational_bundle",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.setInputToYaw 1",
    "ObjectTemplate.setInputToPitch 2",
    "ObjectTemplate.setInputToRoll 3",
    "ObjectTemplate.setMaxSpeed 2/1/0",
    "ObjectTemplate.rememberExcessInput 1",
    "ObjectTemplate.create Spring spring",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.create Engine engine",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.setMinRotation -8/0/-1",
    "ObjectTemplate.setMaxRotation 4/0/2",
    "ObjectTemplate.setNumberOfGears 4",
    "ObjectTemplate.create TimerObjectiveTemplate objective",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.create Bundle cart",
    "ObjectTemplate.hasMobilePhysics 1",
    "ObjectTemplate.addTemplate spring",
    "ObjectTemplate.addTemplate engine",
    "ObjectTemplate.create FreeCamera free_camera",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.create Item item",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.teamChange 1",
    "ObjectTemplate.create Kit kit",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.teamChange 1",
    "ObjectTemplate.addTemplate item",
    "ObjectTemplate.create FireArms firearms",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.magSize 30",
    "ObjectTemplate.numOfMag 3",
    "ObjectTemplate.create ControlPoint control_point",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.create ActiveKitPart jump_pack",
    "ObjectTemplate.create GWSoldier soldier",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.hasMobilePhysics 1",
    "ObjectTemplate.hasArmor 1",
    "ObjectTemplate.maxHitPoints 100",
    "ObjectTemplate.setTurnLeftRightAngle 90/45",
    "ObjectTemplate.setPointUpDownAngle 60/80",
};
// Indexed by ClientMode::predictionMode(), so the order must follow bits 0 and 1, and the names
// must match the infos created above.
const char* const kModes[] = {"none", "linear", "cubic", "physics"};
const char* const kStates[] = {"Lb_Stand", "Ub_StandAim", "Lb_Crouch", "Ub_Crouch"};

// The states are added to the active machine, which exists only after init().
void makeMachine() {
    quor::anim::AnimationStateMachine::init();
    for (const char* state : kStates)
        quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->createState(state);
}

// Everything the objects need, for the program's life.
struct World {
    // The console is put in place before the modules start, and both managers are checked before
    // the lines that need them run.
    World() {
        io::mainConsole = &console;
        require(table.initModules(), "the engine starts");
        require(world::objectTemplateManager != nullptr, "the engine has a template manager");
        require(io::networkableInfoManager != nullptr, "the engine has the networkable infos");
        makeMachine();
        for (const char* line : kDefinitions) {
            std::string result;
            console.handleCommand(line, result, io::TotalAccess);
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix. The line itself serves as the message, which shows the definition that was
            // not understood.
            require(result.rfind("Unknown", 0) != 0, line);
        }
    }

    io::OldConsole console{false};
    quor::gw::ModuleTable table{false};
};

World& world() {
    // Reachable for the program's life: the engine is never shut down.
    static World* const made = new World();
    return *made;
}

// Finds the member of the kind among the made object's children.
world::IObject* memberOf(world::IObject* made, const std::string& kind) {
    // Looks at direct children only and returns null when none has the kind's template name;
    // make() checks for that.
    for (world::ICompositeObject* part = static_cast<world::ICompositeObject*>(made)->getChild(); part;
         part = part->getSibling())
        if (part->getTemplate()->getName() == kind)
            return part;
    return nullptr;
}

}  // namespace

ObjectNetworkables::ObjectNetworkables() { world(); }

ObjectNetworkables& ObjectNetworkables::get() {
    static ObjectNetworkables networkables;
    return networkables;
}

world::IObject* ObjectNetworkables::make(const std::string& kind, ClientMode mode) {
    // An earlier input may have left the machine in either state, so it is changed only when it
    // differs from the mode. After an input with bit 6 set, the next one without it builds the
    // machine anew.
    const bool hasMachine = quor::anim::AnimationStateMachine::getActiveAnimationStateMachine() != nullptr;
    if (mode.withoutMachine() && hasMachine)
        quor::anim::AnimationStateMachine::discard();
    else if (!mode.withoutMachine() && !hasMachine)
        makeMachine();
    // These two are made as parts of a cart, so the whole cart is created and the wanted part is
    // looked up in it. The caller receives the part, not the cart.
    const bool onCart = kind == "spring" || kind == "engine";
    world::IObjectTemplate* objectTemplate = world::objectTemplateManager->getTemplate(onCart ? "cart" : kind);
    require(objectTemplate != nullptr, "the kind has a template");
    world::IObject* made = objectTemplate->createObject();
    require(made != nullptr, "the template makes an object");
    made->init();
    world::IObject* object = onCart ? memberOf(made, kind) : made;
    require(object && object->mNetworkable, "the object has its networkable");
    // The pack is attached twice: as a child of the soldier and in the kit's list of active parts.
    // remove() has to undo the second.
    if (auto* soldier = dynamic_cast<world::GWSoldier*>(object)) {
        world::IObject* pack = world::objectTemplateManager->getTemplate("jump_pack")->createObject();
        pack->init();
        soldier->addChild(static_cast<world::ICompositeObject*>(pack));
        soldier->inventory().kit().addActiveKitPart(dynamic_cast<world::IPlayerObject*>(pack));
    }
    // Replaces the linear info from the template with the one the mode asks for. Byte 7, for
    // example, has 3 in its low two bits and selects "physics".
    object->mNetworkable->mInfo = io::networkableInfoManager->getInfo(kModes[mode.predictionMode()]);
    object->mNetworkable->mKeepLocalExtras = mode.keepLocalExtras();
    return object;
}

// The kit's list is emptied first, while the pack still exists, so that it does not keep a pointer
// to a destroyed object.
void ObjectNetworkables::remove(world::IObject* object) {
    if (auto* soldier = dynamic_cast<world::GWSoldier*>(object))
        soldier->inventory().kit().clearActiveKitParts();
    // For a spring or an engine the root is the cart, so the whole cart goes and not just the
    // part. Where there is no root, the object itself is destroyed.
    world::IObject* root = world::getRootParent(object);
    (root ? root : object)->immediateDestroy();
}

}  // namespace tarvos::fuzz
