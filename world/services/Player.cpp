#include "world/services/Player.h"

#include "core/IModule.h"
#include "core/ScriptArg.h"
#include "world/api/ICameraObject.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IEntryPointObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ObjectTree.h"
#include "world/object/ScriptText.h"

#include <sstream>

namespace quor::tal2::world {

namespace {

// The messages a vehicle gets when a player leaves it and when one enters it, in this order.
constexpr TemplateMessage kPlayerLeaving1{5};
constexpr TemplateMessage kPlayerLeaving2{3};
constexpr TemplateMessage kPlayerEntering1{2};
constexpr TemplateMessage kPlayerEntering2{4};

// The first object in the tree (depth first) with the interface whose input id is the one asked for.
IObject* objectWithInputId(IObject* tree, unsigned int iid, int inputId) {
    return tree && objectTemplateManager ? objectTemplateManager->getObjectOfIIDAndInputId(tree, iid, inputId)
                                         : nullptr;
}

}  // namespace

IBase* Player::create(unsigned int iid, IBase* outer) { return standardFactory<Player>(iid, outer); }

void Player::setId(int id) {
    if (mId == -1)
        mId = id;
}

void Player::handleInput(const io::PlayerInput& input, float timeStep) {
    if (mVehicle)
        mVehicle->handlePlayerInput(this, input, timeStep);
}

void Player::leaveVehicle() {
    mEntryPoint = nullptr;
    mVehicle = nullptr;
    mCamera = nullptr;
}

bool Player::setVehicle(IObject* object, int inputId) {
    IObject* found = objectWithInputId(object, IID_IEntryPointObject, inputId);
    auto* entryPoint = found ? static_cast<IEntryPointObject*>(found->queryInterface(IID_IEntryPointObject)) : nullptr;
    if (!entryPoint)
        return false;
    if (mEntryPoint) {
        if (mEntryPoint->getPlayer() && !mEntryPoint->exit(this))
            return false;
        if (mVehicle) {
            mVehicle->handleMessage(kPlayerLeaving1, this);
            mVehicle->handleMessage(kPlayerLeaving2, this);
        }
    }
    if (!entryPoint->enter(this, mInputId)) {
        // The old entry point has let the player go: it sits in nothing now.
        leaveVehicle();
        return false;
    }
    mEntryPoint = entryPoint;
    ICompositeObject* tree = getCompositeObject(found);
    mVehicle = tree ? getRootParent(tree) : found;
    IObject* camera = objectWithInputId(mVehicle, IID_ICameraObject, mInputId);
    mCamera = camera ? static_cast<ICameraObject*>(camera->queryInterface(IID_ICameraObject)) : nullptr;
    if (mVehicle) {
        mVehicle->handleMessage(kPlayerEntering1, this);
        mVehicle->handleMessage(kPlayerEntering2, this);
    }
    return true;
}

bool Player::makeScript(io::IStream* stream) {
    const std::string className =
        playerManager ? playerManager->getClassNameFromPlayerClassID(getClassID()) : std::string("Player");
    // The name goes through the script-argument writer: a blank would split it, a line break run a command.
    std::ostringstream text;
    text << "Player.create " << scriptArg(className) << ' ' << scriptArg(mName) << '\n';
    if (testFlags(PFIsAi))
        text << "Player.isAi 1\n";
    if (testFlags(PFIsNetwork))
        text << "Player.isNetwork 1\n";
    return writeScriptText(stream, text.str());
}

}  // namespace quor::tal2::world
