#pragma once
// The fire that came at the bot (it owns each fire object), the attacker of each, every attacker's latest
// fire still kept, and the strengths they add up to.
#include <list>
#include <map>
#include <utility>
#include <vector>

namespace quor::gw::ai {

class FireObject;

class BotIncomingFire {
public:
    BotIncomingFire() = default;
    ~BotIncomingFire();
    BotIncomingFire(const BotIncomingFire&) = delete;
    BotIncomingFire& operator=(const BotIncomingFire&) = delete;

    void event_projectile(FireObject* fire, unsigned int attacker);
    bool isAttacking(unsigned int handle, float& time) const;
    // The strengths against the body of the equipment; old fire goes.
    void update(unsigned int equipment);
    // Every fire goes, and with it the attackers; the attacker strength stays until the next update.
    void clear();

    std::list<FireObject*>* getIncommingFire() { return &mFire; }
    float getIncommingFireTotalStrength() const { return mTotalStrength; }
    float getIncommingFireTotalStrengthAgainstSelf() const { return mStrengthAgainstSelf; }
    float getAttackerStrength() const { return mAttackerStrength; }
    std::vector<std::pair<unsigned int, FireObject*>> getAttackers() const {
        return {mAttackers.begin(), mAttackers.end()};
    }

private:
    std::list<FireObject*> mFire;
    // The attacker handle of each entry of mFire, in the same order.
    std::list<unsigned int> mFireAttackers;
    // Each attacker's latest fire still in mFire.
    std::map<unsigned int, FireObject*> mAttackers;
    float mTotalStrength = 0.0f;
    float mStrengthAgainstSelf = 0.0f;
    float mAttackerStrength = 0.0f;
};

}  // namespace quor::gw::ai
