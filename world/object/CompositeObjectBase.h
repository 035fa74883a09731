#pragma once
// BCompositeObject<I>: the object tree on top of BObject<I>, for I = ICompositeObject or a wider
// layer. One of the two transformations is authoritative (OFAbsoluteIsMaster) and the other is
// derived when somebody reads it (OFTransformationDirty). The work is done by CompositeCore.
#include "world/api/ICompositeObject.h"
#include "world/object/ObjectBase.h"
#include "world/object/ObjectChanges.h"

#include <type_traits>

namespace quor::tal2::world {

// The state the tree layer adds: the relative transformation, the shared identity while the object
// has no parent and a block of the matrix pool while it has one.
struct CompositeData {
    Mat4* mRelativeTransformation = &identityTrans;
};

struct CompositeCore {
    static void destruct(CompositeData& tree);
    static void destroy(ICompositeObject& self, ObjectData& data, CompositeData& tree);
    static void immediateDestroy(ICompositeObject& self);
    static void updateFlags(ICompositeObject& self, unsigned int set, unsigned int clear);
    static void updateFlagsRecursive(ICompositeObject& self, unsigned int set, unsigned int clear);
    static const Mat4& getAbsoluteTransformation(ICompositeObject& self, ObjectData& data, CompositeData& tree);
    static void setAbsoluteTransformation(ICompositeObject& self, ObjectData& data, CompositeData& tree,
        const Mat4& transformation);
    static void setAbsolutePosition(ICompositeObject& self, ObjectData& data, CompositeData& tree,
        const Pos3& position);
    static const Mat4& getRelativeTransformation(ICompositeObject& self, ObjectData& data, CompositeData& tree);
    static void setRelativeTransformation(ICompositeObject& self, CompositeData& tree, const Mat4& transformation);
    static void setRelativePosition(ICompositeObject& self, CompositeData& tree, const Vec3& position);
    static float getBoundingRadius(ICompositeObject& self, ObjectData& data);
    static void addChild(ICompositeObject& self, ICompositeObject* child);
    static void removeChild(ICompositeObject& self, ICompositeObject* child);
    static void addSibling(ICompositeObject& self, ICompositeObject* sibling);
    static void removeSibling(ICompositeObject& self, ICompositeObject* sibling);
    static void setParent(ICompositeObject& self, CompositeData& tree, ICompositeObject* parent);
    static void resetCachedRootParents(ICompositeObject& self);
};

template <class I>
class BCompositeObject : public BObject<I>, public CompositeData {
public:
    explicit BCompositeObject(const IObjectTemplate* objectTemplate) : BObject<I>(objectTemplate) {}
    ~BCompositeObject() override { CompositeCore::destruct(*this); }

    void destroy() override { CompositeCore::destroy(*this, *this, *this); }
    void immediateDestroy() override { CompositeCore::immediateDestroy(*this); }
    bool setComponent(unsigned int id, IBase* component) override {
        return ObjectCore::setComponent(*this, *this, id, component, true);
    }
    IBase* queryComponent(unsigned int id, unsigned int iid) override {
        return ObjectCore::queryComponent(*this, *this, id, iid, true);
    }
    void updateFlags(unsigned int set, unsigned int clear) override { CompositeCore::updateFlags(*this, set, clear); }
    void updateFlags(unsigned int set, unsigned int clear) const override {
        CompositeCore::updateFlags(const_cast<BCompositeObject&>(*this), set, clear);
    }
    Pos3 getAbsolutePosition() override { return Pos3(getAbsoluteTransformation().at(3)); }
    void setAbsolutePosition(const Pos3& position) override {
        CompositeCore::setAbsolutePosition(*this, *this, *this, position);
    }
    const Mat4& getAbsoluteTransformation() override {
        return CompositeCore::getAbsoluteTransformation(*this, *this, *this);
    }
    void setAbsoluteTransformation(const Mat4& transformation) override {
        CompositeCore::setAbsoluteTransformation(*this, *this, *this, transformation);
    }
    float getBoundingRadius() override { return CompositeCore::getBoundingRadius(*this, *this); }
    Vec3 getRelativePosition() override { return Vec3(getRelativeTransformation().at(3)); }
    void setRelativePosition(const Vec3& position) override {
        CompositeCore::setRelativePosition(*this, *this, position);
    }
    const Mat4& getRelativeTransformation() override {
        return CompositeCore::getRelativeTransformation(*this, *this, *this);
    }
    void setRelativeTransformation(const Mat4& transformation) override {
        CompositeCore::setRelativeTransformation(*this, *this, transformation);
    }
    ICompositeObject* getChild() override { return this->mChild; }
    void addChild(ICompositeObject* child) override { CompositeCore::addChild(*this, child); }
    void removeChild(ICompositeObject* child) override { CompositeCore::removeChild(*this, child); }
    void addSibling(ICompositeObject* sibling) override { CompositeCore::addSibling(*this, sibling); }
    void removeSibling(ICompositeObject* sibling) override { CompositeCore::removeSibling(*this, sibling); }
    void setParent(ICompositeObject* parent) override { CompositeCore::setParent(*this, *this, parent); }
    void resetCachedRootParents() override { CompositeCore::resetCachedRootParents(*this); }
    void parentBoundingRadiusWasUpdated() override {}
    void updateFlagsRecursive(unsigned int set, unsigned int clear) override {
        CompositeCore::updateFlagsRecursive(*this, set, clear);
    }
};

namespace placement {

template <class C>
struct IsCoreClass : std::false_type {};
template <class I>
struct IsCoreClass<BObject<I>> : std::true_type {};
template <class I>
struct IsCoreClass<BCompositeObject<I>> : std::true_type {};

template <class M>
struct DeclaredIn;
template <class R, class C>
struct DeclaredIn<R (C::*)()> {
    using Type = C;
};

// The class's getAbsoluteTransformation and getBoundingRadius are the core's own, not overridden.
template <class T>
constexpr bool byCore = IsCoreClass<typename DeclaredIn<decltype(&T::getBoundingRadius)>::Type>::value&&
    IsCoreClass<typename DeclaredIn<decltype(&T::getAbsoluteTransformation)>::Type>::value;

}  // namespace placement

// Declares the objects of exactly class T placed and sized by the core alone, so that copies of their
// position and radius may be kept while their change count stands (ObjectChanges.h); T's constructor
// calls it. A class derived from T is not declared by it.
template <class T>
void declarePlacedByCore() {
    static_assert(placement::byCore<T>, "the class computes its own place or size");
    static const bool declared = (addPlacedByCore(typeid(T)), true);
    (void)declared;
}

}  // namespace quor::tal2::world
