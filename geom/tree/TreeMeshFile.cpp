// Reading a .tm file: version 3, an ignored word, the angle count, two boxes, four block lists, the
// collider, the vertices and the 16-bit indexes, little-endian. Nothing in it is trusted: counts must fit
// the bytes left, the angle count must be 1 to kMaxTreeAngles, every index must name a vertex, every
// block's index orders must lie within the index list, and a collider class other than the collision
// meshes refuses the file.
#include "geom/tree/TreeMeshTemplate.h"

#include "core/Debug.h"
#include "core/SmartItf.h"
#include "geom/api/ICollision.h"
#include "geom/mesh/MeshFile.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"
#include "rend/api/ITextureDebugInfo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quor::tal2::geom {

namespace {

// First index, triangle count and a name length.
constexpr unsigned int kTreeBlockBytes = 12;

// Orders of a list that drawing may pick: all of them for the lists drawn in view order.
unsigned int ordersDrawn(unsigned int list, unsigned int angleCount) {
    // Leaves and sprites store one complete index order for each viewing angle, one after another;
    // TreeMesh::getAngleIndex gives the number of the order that suits the eye.
    return list == TreeLeaves || list == TreeSprites ? angleCount : 1;
}

}  // namespace

// A name that gives no path, a missing file manager and a file that does not open all end in a
// null stream and a false result.
bool TreeMeshTemplateBase::load() {
    const std::optional<io::GamePath> path = mFile.within("TreeMesh/", ".tm");
    SmartPtr<io::IStream> stream(
        path && io::fileManager ? io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr);
    return stream && load(stream.get());
}

// Reads the parts in file order, checks them against each other, and only then makes renderer
// objects. Those do not decide the result: without a renderer or texture manager the load still
// succeeds, with the geometry held in memory. After a failure the members read so far keep their
// values.
bool TreeMeshTemplateBase::load(io::IStream* stream) {
    std::uint32_t version = 0, ignored = 0;
    if (!readMeshWord(stream, version) || !readMeshWord(stream, ignored)) {
        debugError() << "Damaged tree mesh " << mFile.str() << ": no header";
        return false;
    }
    if (version != kTreeFileVersion) {
        debugError() << "Tree mesh " << mFile.str() << " has version " << version << ", not " << kTreeFileVersion;
        return false;
    }
    if (!readMeshWord(stream, mAngleCount) || mAngleCount == 0 || mAngleCount > kMaxTreeAngles) {
        debugError() << "Damaged tree mesh " << mFile.str() << ": angle count " << mAngleCount << " is not 1 to "
                     << kMaxTreeAngles;
        // The count was read straight into the member, so a refused value is replaced:
        // TreeMesh::getAngleIndex computes count - 1, which would wrap for 0.
        mAngleCount = 1;
        return false;
    }
    // The order of the calls is the layout of the file, and || stops at the first failure.
    // checkBlockRanges reads nothing but must come last, because it needs the final size of the
    // index list.
    if (!readBoxes(stream) || !readBlockLists(stream) || !readCollider(stream) || !readGeometry(stream) ||
        !checkBlockRanges())
        return false;
    makeRendererObjects();
    setBillboardBounds();
    loadBillboard();
    mLoaded = true;
    return true;
}

bool TreeMeshTemplateBase::readBoxes(io::IStream* stream) {
    // Each box is six floats, the minimum x, y, z and then the maximum. The radii are computed at
    // once, so trees that copy the boxes start with current values.
    for (LocalBoundingBox* box : {&mFirstBox, &mSecondBox}) {
        float corners[6];
        for (float& value : corners)
            if (!readMeshFloat(stream, value)) {
                debugError() << "Damaged tree mesh " << mFile.str() << ": its boxes end early";
                return false;
            }
        box->mMin.set(corners[0], corners[1], corners[2]);
        box->mMax.set(corners[3], corners[4], corners[5]);
        box->calcRadius();
    }
    return true;
}

bool TreeMeshTemplateBase::readBlockLists(io::IStream* stream) {
    for (std::vector<Block>& list : mBlocks) {
        std::uint32_t count = 0;
        // The count is checked before the list is sized, so a damaged count cannot ask for a huge
        // allocation. 12 bytes is the least a block can take, its name being empty: 1200 bytes
        // left allow at most 100 blocks. Names that run past the end are caught while the blocks
        // are read.
        if (!readMeshWord(stream, count) ||
            !checkMeshCount(stream, count, kTreeBlockBytes, mFile.str(), "tree blocks")) {
            debugError() << "Damaged tree mesh " << mFile.str() << ": a block list cannot be read";
            return false;
        }
        list.assign(count, Block());
        for (Block& block : list)
            if (!readMeshWord(stream, block.firstIndex) || !readMeshWord(stream, block.triangleCount) ||
                !readMeshName(stream, block.textureName, mFile.str())) {
                debugError() << "Damaged tree mesh " << mFile.str() << ": a block ends early";
                return false;
            }
    }
    return true;
}

bool TreeMeshTemplateBase::readCollider(io::IStream* stream) {
    // Slot 0 exists whatever follows, so TreeMesh::getNumCollisionLods gives 1 even for a file
    // without a collider.
    mColliders.resize(1);
    mCollisionMeshes.resize(1);
    std::uint32_t classId = 0;
    if (!readMeshWord(stream, classId)) {
        debugError() << "Damaged tree mesh " << mFile.str() << ": no collider class";
        return false;
    }
    // Class 0 stands for a tree without a collider, which is a valid file; the vertices follow
    // directly.
    if (classId == 0)
        return true;
    // The file names the class to be created, so the id is held to the collision classes before
    // create sees it.
    if (!isCollisionClass(classId)) {
        debugError() << "Tree mesh " << mFile.str() << " has collider class " << classId
                     << ", which no tree mesh holds";
        return false;
    }
    SmartItf<IVectorCollider, IID_IVectorCollider> collider;
    if (!classManager || !collider.create(classId) || !loadStreamForm(collider.get(), stream)) {
        debugError() << "Tree mesh " << mFile.str() << ": its collider cannot be read";
        return false;
    }
    // Both slots refer to the same object through two interfaces. The mesh has to be fetched
    // first, because the move on the next line empties collider.
    mCollisionMeshes[0] = addRefed(static_cast<ICollisionMesh*>(collider->queryInterface(IID_ICollisionMesh)));
    mColliders[0] = std::move(collider);
    return true;
}

bool TreeMeshTemplateBase::readGeometry(io::IStream* stream) {
    std::uint32_t vertexCount = 0;
    if (!readMeshWord(stream, vertexCount) ||
        !checkMeshCount(stream, vertexCount, kTreeVertexBytes, mFile.str(), "tree vertices")) {
        debugError() << "Damaged tree mesh " << mFile.str() << ": its vertices cannot be read";
        return false;
    }
    std::vector<unsigned char> bytes(std::size_t(vertexCount) * kTreeVertexBytes);
    if (stream->read(bytes.data(), static_cast<unsigned int>(bytes.size())) != bytes.size())
        return false;
    mVertices.resize(vertexCount);
    // Each vertex is decoded as 32-bit little-endian words and then copied over the structure, so
    // the result does not depend on the machine's byte order. This holds only while the vertex is
    // plain data of kTreeVertexBytes bytes made of 4-byte fields; a smaller field would need its
    // own decoding.
    for (std::uint32_t v = 0; v < vertexCount; ++v) {
        std::uint32_t words[kTreeVertexBytes / 4];
        for (unsigned int w = 0; w < kTreeVertexBytes / 4; ++w)
            words[w] = io::decodeLE<std::uint32_t>(&bytes[std::size_t(v) * kTreeVertexBytes + 4 * w]);
        std::memcpy(&mVertices[v], words, kTreeVertexBytes);
    }
    std::uint32_t indexCount = 0;
    if (!readMeshWord(stream, indexCount) || !checkMeshCount(stream, indexCount, 2, mFile.str(), "tree indexes")) {
        debugError() << "Damaged tree mesh " << mFile.str() << ": its indexes cannot be read";
        return false;
    }
    bytes.resize(std::size_t(indexCount) * 2);
    if (stream->read(bytes.data(), static_cast<unsigned int>(bytes.size())) != bytes.size())
        return false;
    mIndexes.resize(indexCount);
    for (std::uint32_t i = 0; i < indexCount; ++i) {
        mIndexes[i] = io::decodeLE<std::uint16_t>(&bytes[std::size_t(i) * 2]);
        // Drawing uses the indexes without another check, so one past the end would read outside
        // the vertices. A file with no vertices can therefore have no indexes either. Being
        // 16-bit, the indexes reach only the first 65536 vertices.
        if (mIndexes[i] >= vertexCount) {
            debugError() << "Damaged tree mesh " << mFile.str() << ": index " << i << " names vertex " << mIndexes[i]
                         << " of " << vertexCount;
            return false;
        }
    }
    return true;
}

bool TreeMeshTemplateBase::checkBlockRanges() const {
    for (unsigned int list = 0; list < mBlocks.size(); ++list)
        for (const Block& block : mBlocks[list]) {
            // For 8 angles, a leaf block at index 300 with 20 triangles ends at 300 + 8 x 3 x 20 =
            // 780, while in a list with one order it ends at 360. The sum is done in 64 bits
            // because in 32 bits a large first index or count could wrap to a small end and pass.
            const std::uint64_t end = std::uint64_t(block.firstIndex) +
                                      std::uint64_t(ordersDrawn(list, mAngleCount)) * 3 * block.triangleCount;
            if (end > mIndexes.size()) {
                debugError() << "Damaged tree mesh " << mFile.str() << ": a block of list " << list << " runs to index "
                             << end << " of " << mIndexes.size();
                return false;
            }
        }
    return true;
}

// The cluster opened here has to be closed on both branches, and the blocks are filled after it is
// closed. Sprite shaders are made only for a tree that has sprite blocks. Textures depend on the
// texture manager alone, so they load even when there is no renderer.
void TreeMeshTemplateBase::makeRendererObjects() {
    if (rend::renderer) {
        rend::renderer->beginBlockCluster("TreeMesh/" + mName + "/BlockCluster", 0, 0, std::string());
        if (!mVertices.empty() && !mIndexes.empty()) {
            const unsigned int flags = rend::BF_STATIC | 0x10;
            mVertexBlock.reset(rend::renderer->createVertexBlock(flags, kTreeVertexFormat,
                static_cast<unsigned int>(mVertices.size())));
            mIndexBlock.reset(rend::renderer->createIndexBlock(flags, rend::IndexFormat16,
                static_cast<unsigned int>(mIndexes.size())));
            rend::renderer->endBlockCluster();
            if (mVertexBlock)
                mVertexBlock->update(mVertices.data(), 0, 0);
            if (mIndexBlock)
                mIndexBlock->update(mIndexes.data(), 0, 0);
        } else {
            rend::renderer->endBlockCluster();
            debugError() << "TreeMesh file \"" << mFile.str() << "\" contains 0 triangles!";
        }
        if (!mBlocks[TreeSprites].empty()) {
            const std::vector<unsigned int> declaration{kTreeVertexFormat};
            mSpriteShader.reset(rend::renderer->createVertexShader("Shaders/Tree/Sprite", declaration));
            mSpriteFogShader.reset(rend::renderer->createVertexShader("Shaders/Tree/SpriteFog", declaration));
        }
    }
    if (rend::textureManager)
        for (std::vector<Block>& list : mBlocks)
            for (Block& block : list) {
                block.texture.reset(rend::textureManager->load(block.textureName));
                rend::addTextureDebuggerList(block.texture.get());
            }
}

void TreeMeshTemplateBase::setBillboardBounds() {
    mBillboardCenter = (mFirstBox.mMin + mFirstBox.mMax) * 0.5f;
    if (mFirstBox.mRadiiStale)
        mFirstBox.calcRadius();
    mBillboardRadius = mFirstBox.mCenterRadius;
    float halfWidth = 0.0f;
    // The half width is measured from the tree's origin, not from the middle of the box, and takes
    // the larger of x and z: x from -1 to 3 with z from -2 to 2 gives 3. The height is plain half
    // the box, so y from 0 to 10 gives 5. TreeMesh::updateBillboard multiplies both by the tree's
    // own scale.
    for (float extent : {mFirstBox.mMin.x, mFirstBox.mMin.z, mFirstBox.mMax.x, mFirstBox.mMax.z})
        halfWidth = std::max(halfWidth, std::fabs(extent));
    mBillboardHalfSize.set(halfWidth, (mFirstBox.mMax.y - mFirstBox.mMin.y) * 0.5f, 0.0f);
}

}  // namespace quor::tal2::geom
