#pragma once
// The avoid behaviour's generators: the behaviour hands over the most threatening moving object with init,
// and every createPlan of an initiated bot throws the bot's plan away and builds a short evasive move from
// what the bot and the obstacle do now. The base keeps the avoidance data per bot, reads the situation the
// subclasses plan from, and helps them build trees that are thrown away whole when a node is missing.
#include "core/Vector.h"
#include "game/ai/generator/BBPPattern.h"

#include <cstdint>
#include <initializer_list>

namespace quor::gw::ai {

class BAPCondition;
class BAPStatement;
class Information;

class BBPAvoidCollision : public BBPPattern {
public:
    using Pos2 = quor::tal2::Pos2;
    using Pos3 = quor::tal2::Pos3;
    using Vec2 = quor::tal2::Vec2;
    using Vec3 = quor::tal2::Vec3;

    explicit BBPAvoidCollision(int behaviourId);

    // Initiates the bot and keeps the obstacle, its predicted contact point and time, and the closing velocity.
    virtual void init(Bot* bot, const Vec3& contact, unsigned int obstacle, const Vec3& relativeVelocity, float time);

    unsigned int getObstacle(Bot* bot) const { return mObstacle.get(bot); }
    float getTimeOfContact(Bot* bot) const { return mTime.get(bot); }
    int getBehaviourIdOfPlans() const { return behaviourId; }

protected:
    // The ground-plane values every evasive plan is made of (see the source for each).
    struct Situation {
        Information* own = nullptr;
        Information* obstacle = nullptr;
        float t = 0.0f;
        Vec2 p, q, v, w, D, A, B, n;
        float S = 0.0f;
        std::uint64_t controls = 0;
        Pos2 low, high, centre;
        bool boxFound = false;
    };
    // The evasion point of the aircraft and the soldier: T, whether the obstacle comes from behind, and d.
    struct Evasion {
        Vec2 T;
        bool behind = false;
        float d = 0.0f;
    };

    // The common start of createPlan: the bot's plan, plan variables and debugger go. False (no plan) when
    // the bot is not initiated, the obstacle does not resolve, or the own object lacks its mobile or
    // control-info view.
    bool begin(Bot* bot, Situation& out);
    static Evasion evade(const Situation& s);
    static float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
    // The own path-finding vehicle class; -1 without one.
    static int vehicleNumber(Information* own);

    // Tree building: every node goes through made, which notes a node that could not be allocated. The
    // helpers take their parts as their own, deleting them when they cannot be kept.
    template <class T>
    T* made(T* node) {
        if (!node)
            mWhole = false;
        return node;
    }
    BAPCondition* anyOf(std::initializer_list<BAPCondition*> conditions);
    BAPStatement* moveDirect(Bot* bot, const Pos3& goal, float speed, BAPCondition* breakCondition,
        std::uint64_t controls, bool emergency);
    BAPStatement* serialOf(std::initializer_list<BAPStatement*> statements);
    // The finished tree with the generator as the root's parent; null, and the tree deleted, when a node is
    // missing.
    BotScript* finish(BAPStatement* root);

    int behaviourId;

private:
    PerBotArray<unsigned int> mObstacle;
    PerBotArray<float> mTime;
    PerBotArray<Vec3> mContact;
    PerBotArray<Vec3> mRelativeVelocity;
    bool mWhole = true;
};

}  // namespace quor::gw::ai
