#pragma once
// An editor's change to the level's objects, the one path by which the editors write them. begin opens the
// edit; each set records the object's placement (absolute transformation and its geometry's scale) the first
// time the open edit meets it, then writes the new value; commit keeps what was set and marks the level changed
// (tools/api/LevelChanges.h); cancel puts every recorded object that still lives back as the edit found it. A
// set outside an open edit is an edit of its own, committed at once; a set of the value the object already has
// is no change. A create, a delete or a link cannot be put back: it commits at once, whether an edit is open or
// not. This is where an undo would keep its steps.
//
// Objects are recorded by id, so one destroyed while the edit is open (the console's deleteObject, a reload)
// is skipped by cancel rather than called.
#include "core/Matrix4.h"
#include "core/Vector.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace quor::tal2::world {
class ICompositeObject;
class IObject;
}  // namespace quor::tal2::world

namespace quor::tal2::tool {

class ObjectEdit {
public:
    ObjectEdit() = default;
    ObjectEdit(const ObjectEdit&) = delete;
    ObjectEdit& operator=(const ObjectEdit&) = delete;

    // Opens the edit; one already open stays open with what it recorded.
    void begin();
    bool isOpen() const { return mOpen; }
    void setPosition(world::IObject* object, const Pos3& position);
    void setTransformation(world::IObject* object, const Mat4& transformation);
    // The object's own transformation: relative to its parent when it has one, else absolute.
    void setOwnTransformation(world::IObject* object, const Mat4& transformation);
    // The geometry's scale; nothing for an object without a scaleable geometry.
    void setScale(world::IObject* object, const Vec3& scale);
    // Closes the edit; the level is marked changed when anything was set.
    void commit();
    // Closes the edit with every recorded object placed and scaled as before its first set; the level's mark
    // stays as it was.
    void cancel();

    // A template part's place in its parent, which the part's template line carries (the assembler writes that
    // line with each step, and lists the template as modified). Recorded as the other sets, and put back by a
    // cancel, after which the caller writes the line again; it changes a template, not the level, so it marks
    // nothing.
    void setPartTransformation(world::IObject* part, const Mat4& relative);
    // Whether the open edit recorded a template part.
    bool holdsParts() const { return !mPartsBefore.empty(); }

    // The new object placed where given as one of the level's (EditorUtils' placeNew); the level is changed.
    void create(world::IObject* object, const Mat4& transformation);
    // The object destroyed; the level is changed.
    void destroy(world::IObject* object);
    // The child made a part of the parent, keeping its place in the world; the level is changed.
    void link(world::ICompositeObject* child, world::ICompositeObject* parent);

private:
    struct Before {
        unsigned int id = 0;
        Mat4 transformation;
        std::optional<Vec3> scale;
    };
    struct PartBefore {
        unsigned int id = 0;
        Mat4 relative;
    };
    // Records the object's placement the first time the open edit meets it; false for null.
    bool record(world::IObject* object);
    // After a set: an edit opened by nothing is committed at once.
    void changed();
    // Nothing recorded, nothing changed, not open.
    void close();

    std::vector<Before> mBefore;
    // The ids in mBefore: a drag of a large selection sets every object on each pointer motion.
    std::unordered_set<unsigned int> mRecorded;
    std::vector<PartBefore> mPartsBefore;
    std::unordered_set<unsigned int> mRecordedParts;
    bool mOpen = false;
    bool mChanged = false;
};

}  // namespace quor::tal2::tool
