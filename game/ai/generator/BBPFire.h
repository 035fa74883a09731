#pragma once
// The base of every fire plan generator: per bot the target and the proposed weapon that the fire behaviour
// hands on with init, and the two flags of that call, and the behaviour that owns the generator. The fire
// behaviours tell the generator kinds apart by their implementation type.
//
// The two flags are kept per bot: one generator serves every bot of its behaviour, so a flag held once per
// generator would let one bot's init decide another bot's plan.
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class BotBehaviour;

class BBPFire : public BBPPattern {
public:
    BBPFire();
    ~BBPFire() override = default;

    // Stores the target, the proposed weapon and the flags for the bot and initiates it.
    virtual void init(Bot* bot, unsigned int target, int weaponIndex, bool wrapperFlag, bool secondFlag) = 0;
    // 0 for the base; the ground, driver, aircraft, infantry and guided generators answer 2 to 6.
    virtual int getImplementationType() { return 0; }

    // The fire behaviour that owns the generator.
    void setUrgencyGenerator(BotBehaviour* behaviour) { mUrgencyGenerator = behaviour; }
    BotBehaviour* getUrgencyGenerator() const { return mUrgencyGenerator; }

    unsigned int getTarget(Bot* bot) const { return mTargets.get(bot); }
    int getProposedWeapon(Bot* bot) const { return mProposedWeapons.get(bot); }
    bool getWrapperFlag(Bot* bot) const { return mWrapperFlags.get(bot) != 0; }
    bool getSecondFlag(Bot* bot) const { return mSecondFlags.get(bot) != 0; }

protected:
    // What every init stores, without initiating the bot.
    void store(Bot* bot, unsigned int target, int weaponIndex, bool wrapperFlag, bool secondFlag);

private:
    PerBotArray<unsigned int> mTargets;
    PerBotArray<int> mProposedWeapons;
    PerBotArray<unsigned char> mWrapperFlags;
    PerBotArray<unsigned char> mSecondFlags;
    BotBehaviour* mUrgencyGenerator = nullptr;
};

}  // namespace quor::gw::ai
