// Reading a mesh file's header, collision LODs and portal mesh, in file order around the LOD sections.
#include "geom/mesh/StandardMeshTemplateBase.h"

#include "core/Debug.h"
#include "core/SmartItf.h"
#include "io/api/IStream.h"
#include "geom/mesh/MeshFile.h"
#include "io/api/IFileManager.h"
#include "io/api/IStreamPersist.h"

#include <bit>

namespace quor::tal2::geom {

// The class number comes from the file, so this list decides which classes a collision section may
// have created. A new collision class has to be added here before mesh files can hold it.
bool isCollisionClass(unsigned int classId) {
    return classId == CID_SimpleCollisionMesh || classId == CID_GridCollisionMesh;
}

// The object reads its own data from the stream's current position. One that does not offer
// IStreamPersist counts as a failed read.
bool loadStreamForm(IBase* object, io::IStream* stream) {
    auto* persist = static_cast<io::IStreamPersist*>(object->queryInterface(io::IID_IStreamPersist));
    return persist && persist->load(stream);
}

bool StandardMeshTemplateBase::load(bool flag) {
    const std::optional<io::GamePath> path = mFile.within(getPath(), ".sm");
    // A path that is refused, a missing file manager and a file that does not open all end as a
    // null stream, and so as false.
    SmartPtr<io::IStream> stream(
        path && io::fileManager ? io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr);
    return stream && load(stream.get());
}

// The sections lie one after another without offsets, so they have to be read in this order and
// each has to consume exactly its own bytes. A failure stops the load but does not undo the
// members already filled.
bool StandardMeshTemplateBase::load(io::IStream* stream) {
    if (!loadHeader(stream) || !loadCollision(stream) || !loadLods(stream))
        return false;
    // The shadow word and the portals are read from version 9 on; for version 8 and below, reading
    // ends with the LODs. A shadow word of 0 skips the shadow LODs, but the portals are still
    // read.
    if (mVersion > 8) {
        std::uint32_t hasShadowLods = 0;
        if (!readMeshWord(stream, hasShadowLods) || (hasShadowLods != 0 && !loadShadowLods(stream)) ||
            !loadPortalMesh(stream)) {
            debugError() << "Damaged mesh " << mName << ": its shadow LODs or portals cannot be read";
            return false;
        }
    }
    // Only a mesh flagged for object lightmaps looks for one: the name crate gives
    // Texture/ObjectLightmaps/crate.tga. A missing image is no error, and the load still succeeds.
    const std::optional<io::GamePath> lightmap =
        mHasObjectLightmaps ? io::GamePath::confine("Texture/ObjectLightmaps/" + mName + ".tga") : std::nullopt;
    if (lightmap && rend::textureManager && io::fileManager && io::fileManager->fileExists(*lightmap))
        mObjectLightmap.reset(rend::textureManager->load(lightmap->str()));
    return true;
}

bool StandardMeshTemplateBase::loadHeader(io::IStream* stream) {
    // The second word is not used, but it has to be consumed for the bounding box to start at the
    // right place.
    std::uint32_t reserved = 0;
    if (!readMeshWord(stream, mVersion) || !readMeshWord(stream, reserved)) {
        debugError() << "Damaged mesh " << mName << ": no header";
        return false;
    }
    if (mVersion < kMeshFirstVersion || mVersion > kMeshLastVersion) {
        debugError() << "Mesh " << mName << " has version " << mVersion << ", not " << kMeshFirstVersion << " to "
                     << kMeshLastVersion;
        return false;
    }
    float corners[6];
    for (float& value : corners) {
        std::uint32_t bits = 0;
        if (!readMeshWord(stream, bits)) {
            debugError() << "Damaged mesh " << mName << ": its bounding box ends early";
            return false;
        }
        // The word holds the float's bit pattern, not a number to convert: 0x3F800000 becomes 1.0,
        // where a cast would give 1065353216.
        value = std::bit_cast<float>(bits);
    }
    mBoundingBox.mMin.set(corners[0], corners[1], corners[2]);
    mBoundingBox.mMax.set(corners[3], corners[4], corners[5]);
    mBoundingBox.calcRadius();
    mRadius = mBoundingBox.mRadius;
    // The flag is a single byte that exists from version 10 on. Reading it for an older file would
    // shift everything after it by one byte.
    if (mVersion >= 10) {
        unsigned char flag = 0;
        if (stream->read(&flag, 1) != 1) {
            debugError() << "Damaged mesh " << mName << ": no object-lightmap flag";
            return false;
        }
        mHasObjectLightmaps = flag != 0;
    }
    return true;
}

bool StandardMeshTemplateBase::loadCollision(io::IStream* stream) {
    std::uint32_t count = 0;
    // The count is checked before the two lists are sized by it. Four bytes is the least a LOD
    // takes, its present word alone.
    if (!readMeshWord(stream, count) || !checkMeshCount(stream, count, 4, mName, "collision LODs"))
        return false;
    mVectorColliders.resize(count);
    mCollisionMeshes.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t present = 0, classId = 0;
        if (!readMeshWord(stream, present)) {
            debugError() << "Damaged mesh " << mName << ": collision LOD " << i << " ends early";
            return false;
        }
        // An absent LOD keeps its slot, so slot numbers stay LOD numbers: with three LODs and the
        // middle one absent, slot 1 is null and the last is still in slot 2.
        if (present == 0)
            continue;
        if (!readMeshWord(stream, classId) || !isCollisionClass(classId)) {
            debugError() << "Damaged mesh " << mName << ": collision LOD " << i << " has class " << classId
                         << ", which no mesh file holds";
            return false;
        }
        SmartItf<IVectorCollider, IID_IVectorCollider> collider;
        if (!classManager || !collider.create(classId) || !loadStreamForm(collider.get(), stream)) {
            debugError() << "Mesh " << mName << ": collision LOD " << i << " cannot be read";
            return false;
        }
        // Both lists refer to one object through different interfaces, and addRefed gives this
        // list a reference of its own. The query has to come before the move below, which empties
        // collider.
        mCollisionMeshes[i] =
            addRefed(static_cast<ICollisionMesh*>(collider->queryInterface(IID_ICollisionMesh)));
        mVectorColliders[i] = std::move(collider);
    }
    return true;
}

bool StandardMeshTemplateBase::loadPortalMesh(io::IStream* stream) {
    std::uint32_t present = 0, classId = 0;
    if (!readMeshWord(stream, present))
        return false;
    // A mesh without portals is complete, so this is success and both portal members stay as they
    // were.
    if (present == 0)
        return true;
    if (!readMeshWord(stream, classId) || classId != CID_PortalMesh) {
        debugError() << "Damaged mesh " << mName << ": its portal mesh has class " << classId
                     << ", which no mesh file holds";
        return false;
    }
    SmartItf<IPortalMesh, IID_IPortalMesh> portals;
    if (!classManager || !portals.create(classId) || !loadStreamForm(portals.get(), stream)) {
        debugError() << "Mesh " << mName << ": its portal mesh cannot be read";
        return false;
    }
    // Taken before the move for the same reason as in loadCollision: portals is empty afterwards.
    mPortalCollider = addRefed(static_cast<IPortalCollider*>(portals->queryInterface(IID_IPortalCollider)));
    mPortalMesh = std::move(portals);
    return true;
}

}  // namespace quor::tal2::geom
