/*
 * Finds the player control object an entry point belongs to and answers whether a player may get
 * in there. The link is made in the first update, not in the constructor, and enter then just asks
 * the linked object whether it is occupied.
 */
#include "world/template/EntryPoint.h"

#include "world/api/ICompositeObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/object/ObjectPools.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

static_assert(sizeof(EntryPoint) <= kObjectBlockSize, "an entry point must fit a block of the object pool");

const SettingRows<EntryPointSettings>& entryPointSettingRows() {
    using S = EntryPointSettings;
    static const SettingRows<S> rows{
        row<&S::entryRadius>("setEntryRadius").command().always(),
    };
    return rows;
}

bool EntryPointTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    entryPointSettingRows().write(lines, mEntry);
    return lines.writeTo(stream);
}

EntryPoint::EntryPoint(const EntryPointTemplate* objectTemplate) : RefCountedExtends(objectTemplate) {
    updateFlags(OFHasUpdate, 0);
}

void EntryPoint::handleUpdate(float, unsigned int) {
    if (mLinkedPlayerControlObject)
        return;
    // Starts at the entry point itself and climbs to the nearest ancestor with the interface. The
    // update flag is cleared even if there is none, so the search is not repeated and enter keeps
    // answering true.
    for (IObject* object = this; object && !mLinkedPlayerControlObject; object = object->getParent())
        mLinkedPlayerControlObject = static_cast<IPlayerControlObject*>(object->queryInterface(IID_IPlayerControlObject));
    updateFlags(0, OFHasUpdate);
}

bool EntryPoint::enter(IPlayer*, int&) {
    return !mLinkedPlayerControlObject || !mLinkedPlayerControlObject->isOccupied();
}

}  // namespace quor::tal2::world
