// The skeleton and skin files an animated bundle template writes from its bone parts (content tools): bone k
// is the member of bone part k, named "bone<k>", a root. Files are written through the file layer in one piece.
#include "core/Debug.h"
#include "geom/api/IGeometry.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "io/file/File.h"
#include "io/file/StreamHelpers.h"
#include "world/game/bundle/AnimatedBundle.h"

#include <cstring>

namespace quor::tal2::world {

namespace {

// Little-endian bytes of a file being made.
class FileBytes {
public:
    // The argument's type sets the width of the field, so callers cast or suffix their values: 1u
    // takes four bytes, an unsigned short two.
    template <class U>
    void put(U value) {
        unsigned char bytes[sizeof(U)];
        io::encodeLE(value, bytes);
        mBytes.append(reinterpret_cast<const char*>(bytes), sizeof(U));
    }
    void putFloat(float value) {
        unsigned int bits;
        static_assert(sizeof bits == sizeof value);
        // Copies the bit pattern, so that the float goes through the same byte ordering as the
        // integers.
        std::memcpy(&bits, &value, sizeof bits);
        put(bits);
    }
    void putVec3(const Vec3& v) {
        putFloat(v.x);
        putFloat(v.y);
        putFloat(v.z);
    }
    // u16 length counting the terminating zero, the characters, the zero.
    void putName(const std::string& name) {
        // For "bone0" the length is 6, and the whole field takes 2 + 5 + 1 = 8 bytes.
        put(static_cast<unsigned short>(name.size() + 1));
        mBytes.append(name);
        mBytes.push_back('\0');
    }
    const std::string& str() const { return mBytes; }

private:
    std::string mBytes;
};

std::string boneName(std::size_t k) { return "bone" + std::to_string(k); }

bool writeFile(const io::GamePath& path, const std::string& bytes, const char* what) {
    io::File file;
    const auto size = static_cast<unsigned int>(bytes.size());
    // A short write counts as a failure just like a file that does not open.
    if (!file.open(path, io::FM_CREATE, io::FA_WRITE) || file.write(bytes.data(), size) != size) {
        debugError() << what << ": cannot write \"" << path.str() << "\"";
        return false;
    }
    return true;
}

}  // namespace

bool AnimatedBundleTemplate::buildSkeleton(const io::GamePath& path) {
    FileBytes out;
    out.put(1u);
    out.put(static_cast<unsigned int>(mBoneParts.size()));
    for (std::size_t k = 0; k < mBoneParts.size(); ++k) {
        out.putName(boneName(k));
        out.put(static_cast<unsigned short>(0xFFFF));
        // Twelve floats per bone, column by column: m(0,0), m(1,0), m(2,0), m(3,0), then the next
        // column. Row 3 holds the translation, so each column ends with one coordinate of the
        // position; the fourth column is left out.
        const Mat4& m = getTransformation(mBoneParts[k].childIndex);
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 4; ++r)
                out.putFloat(m(r, c));
    }
    return writeFile(path, out.str(), "buildSkeleton");
}

bool AnimatedBundleTemplate::buildSkin(const std::string& geometryTemplateName, const io::GamePath& path) {
    geom::IGeometryTemplate* mesh =
        geom::geometryTemplateManager ? geom::geometryTemplateManager->getTemplate(geometryTemplateName) : nullptr;
    // The exact class is checked first, so another kind of mesh ends in the report below along
    // with a name that is not found.
    auto* animated = mesh && mesh->getClassID() == geom::CID_AnimatedMeshTemplate
        ? static_cast<geom::IAnimatedMeshTemplate*>(mesh->queryInterface(geom::IID_IAnimatedMeshTemplate))
        : nullptr;
    std::vector<Vec3> vertices;
    if (!animated || !animated->getVertexData(vertices)) {
        debugError() << "buildSkin: \"" << geometryTemplateName << "\" is not an animated mesh with vertices";
        return false;
    }
    // The count stands before the records in the file but is known only after the loop, so the
    // records are collected apart.
    FileBytes records;
    unsigned int count = 0;
    for (const Vec3& v : vertices) {
        for (std::size_t k = 0; k < mBoneParts.size(); ++k) {
            const BoneInfo& bone = mBoneParts[k];
            const Vec3 p = getPosition(bone.childIndex);
            const Vec3 d = v - p;
            // The limit itself is outside: with a distance of 0.5, a vertex exactly 0.5 away is
            // skipped. A vertex near no bone gets no record and is not counted.
            if (!(d.getMagnitude() < mAnimated.checkBoneDistance))
                continue;
            records.putVec3(v);
            records.put(static_cast<unsigned char>(1));
            records.put(static_cast<unsigned short>(k));
            records.putFloat(1.0f);
            // The skin offset is added at or below the height p.y - originOffset.y and subtracted
            // above it. With p.y = 1, originOffset.y = 0.2 and skinOffset.y = 0.1 the height is
            // 0.8: a vertex at 0.7 gives -0.3 + 0.1 = -0.2, one at 0.9 gives -0.1 - 0.1 = -0.2.
            records.putVec3(v.y <= p.y - bone.originOffset.y ? d + bone.skinOffset : d - bone.skinOffset);
            ++count;
            // A vertex belongs to one bone, the first in reach, so the order of the useAsBone
            // calls decides where bones overlap.
            break;
        }
    }
    FileBytes out;
    out.put(1u);
    out.put(count);
    FileBytes names;
    // The records refer to bones by k, so the names must follow in bone part order, with the same
    // names buildSkeleton writes.
    names.put(static_cast<unsigned short>(mBoneParts.size()));
    for (std::size_t k = 0; k < mBoneParts.size(); ++k)
        names.putName(boneName(k));
    return writeFile(path, out.str() + records.str() + names.str(), "buildSkin");
}

}  // namespace quor::tal2::world
