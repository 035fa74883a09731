#pragma once
// The filter of object queries and tree walks.

namespace quor::tal2::world {

class IObject;

class ObjectPredicator {
public:
    // True when the object passes.
    virtual bool predicate(IObject* object) = 0;

protected:
    ~ObjectPredicator() = default;
};

}  // namespace quor::tal2::world
