#pragma once
// An area object (a sound line on the ground) as the application's sound drawing meets it.
namespace quor::tal2::world {

class IAreaObject {
public:
    // Draws the object's line while area lines are switched on.
    virtual void renderLines() = 0;

protected:
    ~IAreaObject() = default;
};

}  // namespace quor::tal2::world
