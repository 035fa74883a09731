#pragma once
// Player: the engine's player. It enters objects through their entry points, hands its input to the
// object it occupies, knows that object's camera for its input slot, and writes itself back as the
// Player.create line (and its flag lines). The game derives its own players from IPlayer.
#include "core/RefCounted.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"

#include <string>

namespace quor::tal2::world {

class IEntryPointObject;

class Player : public RefCounted<IPlayer, IConsoleSaveable> {
public:
    // No aggregation; a new player as interface iid.
    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_Player; }
    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() const override { return mName; }
    int getId() const override { return mId; }
    void setId(int id) override;
    bool testFlags(const Flag32Bits<IPlayer>& flags) const override { return flags.test(mFlags); }
    void setFlags(const Flag32Bits<IPlayer>& flags) override { mFlags = flags.applyTo(mFlags); }
    void handleUpdate(float, unsigned int) override {}
    UpdateFreqencyType getUpdateFrequencyType() const override { return mUpdateFrequencyType; }
    void setUpdateFrequencyType(UpdateFreqencyType type) override { mUpdateFrequencyType = type; }
    void handleInput(const io::PlayerInput& input, float timeStep) override;
    IObject* getVehicle() override { return mVehicle; }
    // Looks for the entry point of the input id below the object first: without one nothing changes.
    // Then the old entry point lets the player out (messages 5, 3 to the old vehicle) and the new one takes
    // it in (messages 2, 4 to the new vehicle). When the new one refuses, the player is in no vehicle.
    bool setVehicle(IObject* object, int inputId) override;
    ICameraObject* getCamera() override { return mCamera; }
    int getInputId() const override { return mInputId; }
    // "Player.create <class> <name>", then "Player.isAi 1" and "Player.isNetwork 1" when flagged; one write.
    bool makeScript(io::IStream* stream) override;

protected:
    ~Player() override = default;

private:
    void leaveVehicle();

    unsigned int mFlags = 0;
    std::string mName;
    IEntryPointObject* mEntryPoint = nullptr;
    IObject* mVehicle = nullptr;
    ICameraObject* mCamera = nullptr;
    int mInputId = -1;
    UpdateFreqencyType mUpdateFrequencyType{};
    int mId = -1;
};

}  // namespace quor::tal2::world
