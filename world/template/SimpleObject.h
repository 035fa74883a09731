#pragma once
// SimpleObject: the base concrete world object. Built from a SimpleObjectTemplate, it gets its
// geometry, physics, armour, bots' description and sound from the template, turns collisions into
// damage through the game, follows its armour's damage states and, once destroyed, counts down its
// time to live, fades out and is removed or made whole again.
#include "world/object/Object.h"

namespace quor::tal2::world {

class IArmor;
class ISoundObject;
class SimpleObjectTemplate;

// Messages the armour sends its object.
inline constexpr int kArmorMessageRepaired = 19;          // above the critical damage level again
inline constexpr int kArmorMessageCriticallyDamaged = 20;
inline constexpr int kArmorMessageDestroyed = 21;

class SimpleObject : public PlayerObject {
public:
    explicit SimpleObject(const SimpleObjectTemplate* objectTemplate);
    ~SimpleObject() override;

    void init() override;
    void handleUpdate(float timeStep, unsigned int pass) override;
    bool handleCollision(IObject* other, const Vec3& speed, const Vec3& second, const Vec3& relativePosition,
        int material, int otherMaterial) override;
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    bool initNetworkableComp() override;

    // A positive amount damages the armour of the object or of its nearest armoured ancestor; zero or
    // less heals it by the negated amount.
    virtual void handleDamage(float amount);
    virtual void unregisterPortals();
    // Derived classes with sound keep it up to date here.
    virtual void updateSound() {}

    // Builds the object's sound object from its template's sound scripts; nothing in a program without sound.
    void initSound(const SimpleObjectTemplate* objectTemplate);
    // Reads the template's sound scripts again and builds a new, stopped sound object.
    void reloadSoundScript();
    // Whether the object's sound follows the listener: the template says so and the local player sits
    // in the vehicle of this object with an inside view.
    bool attachToListener();

    const SimpleObjectTemplate* getSimpleTemplate() const;
    bool getIsDestroyed() const { return mIsDestroyed; }
    bool getIsCriticallyDamaged() const { return mIsCriticallyDamaged; }
    float getTimeToLive() const { return mTimeToLive; }
    bool getDeathTimerStarted() const { return mDeathTimerStarted; }
    unsigned char getFadeAlpha() const { return mFadeAlpha; }
    int getMaterial() const { return mMaterial; }
    ISoundObject* getSoundObject() const { return mSoundObject; }

    static bool getDisableSoundScript() { return m_disableSoundScript; }
    static void setDisableSoundScript(bool disable) { m_disableSoundScript = disable; }
    static bool getReloadSoundScript() { return m_reloadSoundScript; }
    static void setReloadSoundScript(bool reload) { m_reloadSoundScript = reload; }

    int mMaterial;
    bool mHasDecalEmitter = false;
    bool mIsDestroyed;
    bool mIsCriticallyDamaged;
    bool mSpareFlag = false;
    float mSpareValue1 = 5.0f;
    float mSpareValue2 = -1.0f;
    ISoundObject* mSoundObject = nullptr;  // owned
    float mTimeToLive;
    bool mDeathTimerStarted = false;
    unsigned char mFadeAlpha = 255;
    // The team of the player control object of the spawner that made the object; replicated.
    signed char mSpawnTeam = 0;

    static bool m_disableSoundScript;
    static bool m_reloadSoundScript;

protected:
    // The armour of this object, or of its nearest ancestor that has one; null when none has.
    IArmor* findArmor();
    IArmor* ownArmor();

private:
    void deleteSoundObject();
    void countDownAfterDeath(float timeStep);
    // Fades the geometry to f (0 to 1) of full opacity.
    void setFadeAlpha(float f);
};

}  // namespace quor::tal2::world
