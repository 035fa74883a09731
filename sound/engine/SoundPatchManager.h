#pragma once
// The playing sound patches, updated at each sound update in the order they started; a patch that ends
// during an update leaves the list after it. Main thread only.
#include <list>
#include <vector>

namespace quor::gw {

class SoundPatch;

// A patch's entry in the list.
struct SoundPatchId {
    std::list<SoundPatch*>::iterator position;
};

class SoundPatchManager {
public:
    static SoundPatchId* add(SoundPatch* patch);
    // Now; null is ignored.
    static void remove(SoundPatchId* id);
    // After the current update; null is ignored.
    static void removeUpdate(SoundPatchId* id);
    static void update(float seconds);
    static unsigned int getObjectCount() { return static_cast<unsigned int>(m_objects.size()); }

private:
    static std::list<SoundPatch*> m_objects;
    static std::vector<SoundPatchId*> m_removeObjects;
};

}  // namespace quor::gw
