// The stream form of a tree: three counts, the faces, then the nodes depth first, front before back.
// A loaded tree's nodes and lists are validated as they are read; its pools grow only as far as the
// stored nodes take them, so a damaged count cannot make it allocate beyond the data. Reading and writing
// walk the tree with an explicit stack: a deep stored tree cannot exhaust the call stack.
#include "core/Debug.h"
#include "geom/collision/Bsp.h"
#include "geom/collision/CollisionStream.h"
#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"

#include <bit>

namespace quor::tal2::geom {

namespace {

// Eight 32-bit words: the normal at byte 0, the stamp at 12, the three vertex indexes at 16 and
// the tag at 28. Saving and loading both rely on these offsets.
constexpr unsigned int kFaceBytes = 32;
// Plane, count and the two child flags.
constexpr unsigned int kMinNodeBytes = 30;

float floatAt(const unsigned char* bytes) { return std::bit_cast<float>(io::decodeLE<std::uint32_t>(bytes)); }

// Written for leaves as well, whose plane is not used, so that every node starts with the same 24
// bytes. readPlane expects this order: point, then normal.
void writePlane(io::IStream* stream, const BspNode& node) {
    const float plane[6] = {node.mPlanePoint.x, node.mPlanePoint.y, node.mPlanePoint.z, node.mPlaneNormal.x,
        node.mPlaneNormal.y, node.mPlaneNormal.z};
    for (float value : plane)
        io::write(stream, value);
}

bool readPlane(io::IStream* stream, BspNode& node) {
    unsigned char bytes[24];
    // All 24 bytes are read before the node is touched, so a short read leaves it unchanged.
    if (stream->read(bytes, sizeof(bytes)) != sizeof(bytes))
        return false;
    node.mPlanePoint = Vec3(floatAt(bytes), floatAt(bytes + 4), floatAt(bytes + 8));
    node.mPlaneNormal = Vec3(floatAt(bytes + 12), floatAt(bytes + 16), floatAt(bytes + 20));
    return true;
}

// Always false, so that load can report and fail in one return statement.
bool refuse(const char* why) {
    debugError() << "Damaged BSP: " << why;
    return false;
}

// A child flag: 1 byte, 0 or 1.
bool readFlag(io::IStream* stream, bool& set) {
    unsigned char flag = 0;
    if (!io::safeRead(stream, flag) || flag > 1)
        return false;
    set = flag == 1;
    return true;
}

}  // namespace

bool Bsp::save(io::IStream* stream) const {
    // Counts every list ever allocated, including those of leaves that were split later. If 12
    // faces are split into lists of 7 and 7, the total is 26 while the saved nodes take only 14;
    // load therefore treats it as an upper limit.
    io::write(stream, mFaceListTotal);
    io::write(stream, getNodeCount());
    io::write(stream, static_cast<std::uint32_t>(mFaces.size()));
    std::vector<unsigned char> faces(mFaces.size() * kFaceBytes);
    for (std::size_t i = 0; i < mFaces.size(); ++i) {
        const BspFace& face = mFaces[i];
        const std::uint32_t words[8] = {std::bit_cast<std::uint32_t>(face.mNormal.x),
            std::bit_cast<std::uint32_t>(face.mNormal.y), std::bit_cast<std::uint32_t>(face.mNormal.z), face.mStamp,
            face.mVertex[0], face.mVertex[1], face.mVertex[2], face.mTag};
        for (int w = 0; w < 8; ++w)
            io::encodeLE(words[w], faces.data() + i * kFaceBytes + 4 * w);
    }
    if (!faces.empty())
        stream->write(faces.data(), static_cast<unsigned int>(faces.size()));

    // Nodes waiting for their back flag once their front subtree is written.
    std::vector<std::int32_t> pending;
    // A node's front flag is followed at once by its whole front subtree, and its back flag comes
    // only after that. A root with two leaves is written as root, 1, front leaf, 0, 0, then the
    // root's back flag 1, back leaf, 0, 0.
    std::int32_t current = 0;
    while (true) {
        const BspNode& node = mNodes[current];
        writePlane(stream, node);
        io::write(stream, node.mCount);
        const std::uint32_t* list = getFaceList(node);
        for (std::uint32_t i = 0; i < node.mCount; ++i)
            io::write(stream, list[i]);
        io::write(stream, static_cast<unsigned char>(node.mFront >= 0 ? 1 : 0));
        if (node.mFront >= 0) {
            pending.push_back(current);
            current = node.mFront;
            continue;
        }
        // Writes the back flag of the current node, then climbs to the nearest node still owing
        // one. A node whose back child is entered is not pushed again, since both its flags are
        // written.
        while (true) {
            const std::int32_t back = mNodes[current].mBack;
            io::write(stream, static_cast<unsigned char>(back >= 0 ? 1 : 0));
            if (back >= 0) {
                current = back;
                break;
            }
            if (pending.empty())
                return true;
            current = pending.back();
            pending.pop_back();
        }
    }
}

bool Bsp::load(io::IStream* stream) {
    // Everything is read into a separate tree that replaces this one only at the end, so each
    // early return leaves this tree as it was.
    Bsp tree;
    tree.mLoaded = true;
    std::uint32_t total = 0, nodeCount = 0, faceCount = 0;
    if (!io::safeRead(stream, total) || !io::safeRead(stream, nodeCount) || !io::safeRead(stream, faceCount))
        return refuse("the stream ends in its counts");
    if (!checkRecordCount(stream, faceCount, kFaceBytes, "BSP faces"))
        return false;
    // The bound is 8 nodes per face: 3 faces allow at most 24 nodes besides the root, and no faces
    // allow the root alone.
    if (nodeCount > maxNodeCount(faceCount))
        return refuse("more nodes than a tree over its faces may have");
    std::vector<unsigned char> bytes(std::size_t(faceCount) * kFaceBytes);
    if (faceCount > 0 && stream->read(bytes.data(), static_cast<unsigned int>(bytes.size())) != bytes.size())
        return refuse("the stream ends in its faces");
    tree.mFaces.resize(faceCount);
    for (std::uint32_t i = 0; i < faceCount; ++i) {
        const unsigned char* b = bytes.data() + std::size_t(i) * kFaceBytes;
        BspFace& face = tree.mFaces[i];
        face.mNormal = Vec3(floatAt(b), floatAt(b + 4), floatAt(b + 8));
        // A stored stamp could equal a later query's number and hide the face from it.
        face.mStamp = 0;
        for (int v = 0; v < 3; ++v)
            face.mVertex[v] = io::decodeLE<std::uint32_t>(b + 16 + 4 * v);
        face.mTag = io::decodeLE<std::uint32_t>(b + 28);
    }
    // The stored count leaves out the root, hence the 1 added. A node takes at least 24 + 4 + 1 +
    // 1 = 30 bytes, so a count of 2 needs at least 90 bytes.
    if (!checkRecordCount(stream, std::uint64_t(nodeCount) + 1, kMinNodeBytes, "BSP nodes"))
        return false;
    tree.mNodes.reserve(std::size_t(nodeCount) + 1);
    tree.mFaceListTotal = total;

    std::vector<std::int32_t> pending;
    std::int32_t current = 0;
    while (true) {
        BspNode node;
        if (!readPlane(stream, node) || !io::safeRead(stream, node.mCount))
            return refuse("the stream ends in a node");
        // The subtraction cannot wrap, because this check has kept the pool within the total at
        // every earlier node. With a total of 14 and 7 entries taken, a count of 8 is refused.
        if (node.mCount > total - tree.mFaceLists.size())
            return refuse("the face lists take more than the stored total");
        if (!checkRecordCount(stream, node.mCount, 4, "BSP face indexes"))
            return false;
        // Lists are packed in reading order, so the loaded pool can end up shorter than
        // mFaceListTotal.
        node.mFirst = static_cast<std::uint32_t>(tree.mFaceLists.size());
        tree.mFaceLists.resize(tree.mFaceLists.size() + node.mCount);
        for (std::uint32_t i = 0; i < node.mCount; ++i) {
            std::uint32_t index = 0;
            if (!io::safeRead(stream, index) || index >= faceCount)
                return refuse("a face index outside the faces");
            tree.mFaceLists[node.mFirst + i] = index;
        }
        // Only the plane and the list are copied; the child indexes stay -1 until a flag sets
        // them.
        tree.mNodes[current].mPlanePoint = node.mPlanePoint;
        tree.mNodes[current].mPlaneNormal = node.mPlaneNormal;
        tree.mNodes[current].mCount = node.mCount;
        tree.mNodes[current].mFirst = node.mFirst;

        // A set flag takes the next node of the pool as that child, and reading goes on there.
        const auto descend = [&](std::int32_t BspNode::*side) {
            // The pool includes the root, so a stored count of 2 allows three entries, and a
            // further child is refused once the size is 3.
            if (tree.mNodes.size() > nodeCount)
                return refuse("more nodes than the stored count");
            tree.mNodes.emplace_back();
            const auto child = static_cast<std::int32_t>(tree.mNodes.size() - 1);
            // The parent must be linked before current moves on to the child.
            tree.mNodes[current].*side = child;
            current = child;
            return true;
        };
        bool set = false;
        if (!readFlag(stream, set))
            return refuse("a front flag that is neither 0 nor 1");
        if (set) {
            // Pushed before descend changes current; otherwise the child would wait for the back
            // flag in place of its parent.
            pending.push_back(current);
            if (!descend(&BspNode::mFront))
                return false;
            continue;
        }
        // Mirrors the inner loop of save: each pass reads the back flag of the current node, whose
        // front subtree is complete by then.
        while (true) {
            if (!readFlag(stream, set))
                return refuse("a back flag that is neither 0 nor 1");
            if (set) {
                if (!descend(&BspNode::mBack))
                    return false;
                break;
            }
            // No node is waiting for its back flag any more, so the tree is complete and can take
            // the place of the old one.
            if (pending.empty()) {
                *this = std::move(tree);
                return true;
            }
            current = pending.back();
            pending.pop_back();
        }
    }
}

}  // namespace quor::tal2::geom
