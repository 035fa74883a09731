#pragma once
// Writes templates as their console lines together with the templates they are made of (their parts):
// a bundle's members up to the first empty one, else an emitter's emitted template, else a level-of-detail
// object's levels. The walk is pre-order: a template, then each part followed by that part's own parts. A
// writer remembers the names it has written (or decided to leave out), so a template reached on several
// paths is written once; a part saved in a file of its own is never written as another's part. One writer
// serves one save. The dedicated server's writer writes nothing.
#include "core/StringHash.h"

#include <string>

namespace quor::tal2::io {
class IStream;
}
namespace quor::tal2::world {
class IObjectTemplate;
}

namespace quor::tal2::tool {

class TemplateScriptWriter {
public:
    // Adds the name to the names done; false when it is there already.
    bool insert(const std::string& name) { return mDone.insert(name, std::string()); }
    bool done(const std::string& name) const { return mDone.contains(name); }

    // Each template under a short header ("\n\nrem *** name ***\n"); of a template that is not saveable
    // only the parts.
    void writeHierarchy(io::IStream* stream, const world::IObjectTemplate* objectTemplate);
    // The same, each template into the stream of its category (TemplateCategory: objects, physics,
    // weapons). A level-of-detail object is followed by its selector's lines (in the objects stream), a
    // weapon's parts by its projectile.
    void writeHierarchyByKind(io::IStream* const streams[3], const world::IObjectTemplate* objectTemplate);
    // A vehicle for its assembly: block headers ("rem\nrem *** name ***\nrem\n"), no levels, and only the
    // members that the object editor may take apart.
    void writeVehicleHierarchy(io::IStream* stream, const world::IObjectTemplate* objectTemplate);

    // One line per template, indented by four blanks a level: "<class name> : <name>", then its members
    // and levels below it. A template already on the way down is not entered again.
    static void writeTree(io::IStream* stream, const world::IObjectTemplate* objectTemplate);

private:
    // The part's template when it is to be written now: named, known, not saved in a file of its own,
    // and not done yet (it is then done).
    const world::IObjectTemplate* takePart(const std::string& name);

    StringHash mDone;
};

}  // namespace quor::tal2::tool
