#pragma once
// BObject<I>: the base implementation every world object class inherits, for any object interface I
// (IObject or one of its wider layers). The work is done by ObjectCore, so this header stays thin.
#include "core/RefCounted.h"
#include "core/SmartItf.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/IObject.h"

#include <cstddef>
#include <map>
#include <string>

namespace quor::tal2::world {

// The flags a changed bounding radius and a move set, on the object and on the layers above it.
inline constexpr unsigned int kRadiusChanged = OFBoundingRadiusDirty | OFBoundingRadiusChanged | OFIsChanged;
inline constexpr unsigned int kMoved = OFHasMoved | OFTransformationDirty | OFIsChanged;

// The state BObject adds to its interface.
struct ObjectData {
    // World objects live in the object pool.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;

    ObjectData() { mAbsoluteTransformation.setIdentity(); }

    Mat4 mAbsoluteTransformation;  // rows: x, y, z axes, then the position
    float mBoundingRadius = 0.01f;
    std::map<unsigned int, SmartPtr<IBase>> mComponents;  // parts without a slot of their own
    std::string mName;
    unsigned int mUpdateFrequency = 0;
    UpdateFreqencyType mUpdateFrequencyType{};
    bool mIsDestroyed = false;
};

// The algorithms of BObject, shared by every instance of the template.
struct ObjectCore {
    static void construct(IObject& self);
    static void destruct(IObject& self, ObjectData& data);
    static void init(IObject& self, ObjectData& data);
    static void destroy(IObject& self, ObjectData& data);
    static void immediateDestroy(IObject& self);
    static void updateFlags(IObject& self, unsigned int set, unsigned int clear);
    static void setName(IObject& self, ObjectData& data, const std::string& name);
    // physicsNodeSlot: the tree layer keeps the physics node in a slot of its own.
    static bool setComponent(IObject& self, ObjectData& data, unsigned int id, IBase* component,
        bool physicsNodeSlot = false);
    static IBase* queryComponent(IObject& self, ObjectData& data, unsigned int id, unsigned int iid,
        bool physicsNodeSlot = false);
    static float getBoundingRadius(IObject& self, ObjectData& data);
    // Caches a newly computed radius and clears the dirty bit; the cached radius.
    static float storeBoundingRadius(IObject& self, ObjectData& data, float radius);
    // The transformation changed.
    static void moved(IObject& self);
    static bool makeScript(IObject& self, io::IStream* stream);
    static void updateComponents(IObject& self);
    static void reportNotComposite(const char* what);
    static int reportInternalRelease();
};

// The relative transformation of every object without a parent; the identity, never changed.
extern Mat4 identityTrans;

template <class I>
class BObject : public I, public IConsoleSaveable, public ObjectData {
public:
    explicit BObject(const IObjectTemplate* objectTemplate) {
        this->mTemplate.share(objectTemplate);
        ObjectCore::construct(*this);
    }
    ~BObject() override { ObjectCore::destruct(*this, *this); }

    void init() override { ObjectCore::init(*this, *this); }
    void destroy() override { ObjectCore::destroy(*this, *this); }
    void immediateDestroy() override { ObjectCore::immediateDestroy(*this); }
    bool isObjectDestroyed() override { return mIsDestroyed; }
    bool setComponent(unsigned int id, IBase* component) override {
        return ObjectCore::setComponent(*this, *this, id, component);
    }
    IBase* queryComponent(unsigned int id, unsigned int iid) override {
        return ObjectCore::queryComponent(*this, *this, id, iid);
    }
    void updateFlags(unsigned int set, unsigned int clear) override { ObjectCore::updateFlags(*this, set, clear); }
    const std::string& getName() override { return mName; }
    void setName(const std::string& name) override { ObjectCore::setName(*this, *this, name); }
    Pos3 getAbsolutePosition() override { return Pos3(mAbsoluteTransformation.at(3)); }
    void setAbsolutePosition(const Pos3& position) override {
        mAbsoluteTransformation.at(3) = position;
        ObjectCore::moved(*this);
    }
    const Mat4& getAbsoluteTransformation() override { return mAbsoluteTransformation; }
    void setAbsoluteTransformation(const Mat4& transformation) override {
        mAbsoluteTransformation = transformation;
        ObjectCore::moved(*this);
    }
    float getBoundingRadius() override { return ObjectCore::getBoundingRadius(*this, *this); }
    void handleVisualUpdate(float, float) override {}
    void handleFrameUpdate(float) override {}
    void handleUpdate(float, unsigned int) override {}
    bool handleCollision(IObject*, const Vec3&, const Vec3&, const Vec3&, int, int) override { return true; }
    void updateComponents() override { ObjectCore::updateComponents(*this); }
    unsigned int getUpdateFrequency() override { return mUpdateFrequency; }
    UpdateFreqencyType getUpdateFrequencyType() override { return mUpdateFrequencyType; }
    void setUpdateFrequencyType(UpdateFreqencyType type) override { mUpdateFrequencyType = type; }
    Vec3 getRelativePosition() override { return Vec3(); }
    void setRelativePosition(const Vec3&) override {}
    const Mat4& getRelativeTransformation() override { return identityTrans; }
    void setRelativeTransformation(const Mat4&) override {}
    ICompositeObject* getChild() override { return nullptr; }
    void addChild(ICompositeObject*) override { ObjectCore::reportNotComposite("ADD CHILD"); }
    void removeChild(ICompositeObject*) override { ObjectCore::reportNotComposite("REMOVE CHILD"); }
    void addSibling(ICompositeObject*) override { ObjectCore::reportNotComposite("ADD SIBLING"); }
    void removeSibling(ICompositeObject*) override { ObjectCore::reportNotComposite("REMOVE SIBLING"); }
    void setParent(ICompositeObject*) override { ObjectCore::reportNotComposite("SET PARENT"); }
    void resetCachedRootParents() override {}
    void handlePlayerInput(IPlayer*, const io::PlayerInput&, float) override {}
    void handleMessage(TemplateMessage, IPlayer*) override {}
    signed char getInputId() override { return 0; }
    void setInputId(signed char) override {}
    signed char getChildId() override { return 0; }
    void setChildId(signed char) override {}
    bool makeScript(io::IStream* stream) override { return ObjectCore::makeScript(*this, stream); }
    int internalRelease() override { return ObjectCore::reportInternalRelease(); }
};

// A complete object class: reference counting (the count is the object's reference to itself), the
// interfaces IBase, IID_IObject and IID_IConsoleSaveable, and the class factory.
template <class Base>
class CountedObject : public RefCountedOn<Base, IObject, IConsoleSaveable> {
public:
    using RefCountedOn<Base, IObject, IConsoleSaveable>::RefCountedOn;

    int internalRelease() override { return this->release(); }

    // No aggregation; a new object without a template, as interface iid.
    template <class T>
    static IBase* createInstance(unsigned int iid, IBase* outer) {
        if (outer)
            return nullptr;
        T* object = new T(nullptr);
        if (!object)
            return nullptr;  // no pool ("mem err" reported)
        IBase* result = object->queryInterface(iid);
        if (!result)
            object->release();
        return result;
    }
};

}  // namespace quor::tal2::world
