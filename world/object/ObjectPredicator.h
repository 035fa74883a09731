#pragma once
// The filters of object queries and tree walks.
#include "world/api/IObject.h"
#include "world/api/IPlayerControlObject.h"

#include <utility>

namespace quor::tal2::world {

class ObjectPredicator {
public:
    // True when the object passes.
    virtual bool predicate(IObject* object) = 0;
    // The flags the filter asks for. OFIsRoot asks the queries for root objects only; OFIsVisible
    // lets the cullers test visibility themselves instead of asking.
    virtual unsigned int getFlags() const = 0;
    virtual bool performCulling(IObject* object) = 0;

    bool asksForRootsOnly() const { return getFlags() & OFIsRoot; }

protected:
    ~ObjectPredicator() = default;
};

// Objects whose flag word holds all of the given bits.
class ObjectFlagPredicator : public ObjectPredicator {
public:
    explicit ObjectFlagPredicator(unsigned int flags) : mFlags(flags) {}

    bool predicate(IObject* object) override { return (object->getFlags() & mFlags) == mFlags; }
    unsigned int getFlags() const override { return mFlags; }
    bool performCulling(IObject*) override { return true; }

protected:
    unsigned int mFlags;
};

// The flag test, leaving one object out (the one that asks).
class ObjectAbovePredicator final : public ObjectFlagPredicator {
public:
    ObjectAbovePredicator(unsigned int flags, IObject* ignoreObject)
        : ObjectFlagPredicator(flags), mIgnoreObject(ignoreObject) {}

    bool predicate(IObject* object) override {
        return ObjectFlagPredicator::predicate(object) && object != mIgnoreObject;
    }

private:
    IObject* mIgnoreObject;
};

// The flag test, leaving out objects that players control.
class ObjectDropKitPredicator final : public ObjectFlagPredicator {
public:
    using ObjectFlagPredicator::ObjectFlagPredicator;

    bool predicate(IObject* object) override {
        return ObjectFlagPredicator::predicate(object) && !object->queryInterface(IID_IPlayerControlObject);
    }
};

// Orders (distance, object) pairs nearest first.
struct DistanceSortPredicate {
    bool operator()(const std::pair<float, IObject*>& a, const std::pair<float, IObject*>& b) const {
        return a.first < b.first;
    }
};

}  // namespace quor::tal2::world
