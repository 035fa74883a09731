/*
 * Converts AI-mesh triangles to .aim bytes and back. aiMeshFileBytes and readAIMeshFileBytes work
 * purely in memory and must agree on the layout, while loadAIMeshFile puts file reading in front
 * of the second. The size checks come before any decoding, so the decoding loop itself needs none.
 */
#include "game/ai/path/AIMeshFile.h"

#include "core/Debug.h"
#include "game/ai/path/AIMeshLoader.h"
#include "game/ai/path/FileWords.h"
#include "io/file/File.h"

#include <algorithm>
#include <bit>

namespace quor::gw::ai {

using quor::tal2::io::GamePath;

namespace {

// Takes the four bytes from at as the float's bit pattern, with no numeric conversion. The caller
// must have checked that they exist.
float floatAt(std::string_view bytes, std::size_t at) {
    return std::bit_cast<float>(wordAt(reinterpret_cast<const unsigned char*>(bytes.data()) + at));
}

}  // namespace

std::optional<std::string> aiMeshFileBytes(const std::vector<AIMeshTriangle>& triangles) {
    if (triangles.size() > kMaxAIMeshTriangles)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(2 + triangles.size() * kAIMeshTriangleBytes);
    // Low byte first: 300 triangles are 0x012C, written as 0x2C and then 0x01.
    bytes.push_back(static_cast<char>(triangles.size() & 0xFFu));
    bytes.push_back(static_cast<char>((triangles.size() >> 8) & 0xFFu));
    for (const AIMeshTriangle& triangle : triangles)
        for (const quor::tal2::Vec3& corner : triangle.corners)
            for (float value : {corner.x, corner.y, corner.z})
                putWord(bytes, std::bit_cast<std::uint32_t>(value));
    return bytes;
}

std::optional<std::vector<AIMeshTriangle>> readAIMeshFileBytes(std::string_view bytes) {
    // Also keeps the size - 2 below from wrapping around to a huge number.
    if (bytes.size() < 2)
        return std::nullopt;
    // The casts to unsigned char matter where char is signed, as a byte of 0x80 or more would
    // otherwise extend into a huge count. Bytes 0x2C, 0x01 give 44 + 256 = 300, which asks for
    // 10800 bytes more.
    const std::size_t count =
        std::size_t(static_cast<unsigned char>(bytes[0])) | std::size_t(static_cast<unsigned char>(bytes[1])) << 8;
    // Checked before anything is made from the count.
    if (bytes.size() - 2 < count * kAIMeshTriangleBytes)
        return std::nullopt;
    std::vector<AIMeshTriangle> triangles(count);
    std::size_t at = 2;
    for (AIMeshTriangle& triangle : triangles)
        for (quor::tal2::Vec3& corner : triangle.corners) {
            corner.set(floatAt(bytes, at), floatAt(bytes, at + 4), floatAt(bytes, at + 8));
            at += 12;
        }
    return triangles;
}

// For "tank_l0.sm" the path is "AIMeshes/tank_a1.aim"; a folder in front of the name would be
// kept.
std::optional<GamePath> aiMeshFileOf(const std::string& meshFile) {
    return GamePath::confine("AIMeshes/" + AIMeshLoader::aiMeshName(meshFile) + ".aim");
}

bool loadAIMeshFile(const GamePath& path, std::vector<AIMeshTriangle>& out) {
    // Cleared first, so that both failing returns leave no triangles of an earlier load.
    out.clear();
    quor::tal2::io::File file;
    if (!file.open(path, quor::tal2::io::FM_OPEN_EXISTING, quor::tal2::io::FA_READ))
        return false;
    // No more than the largest count can ask for is read.
    const std::size_t size = std::min<std::size_t>(file.getSize(), 2 + kMaxAIMeshTriangles * kAIMeshTriangleBytes);
    std::string bytes(size, '\0');
    const std::size_t read = file.read(bytes.data(), static_cast<unsigned int>(size));
    // A short read shrinks the buffer, so its zero filling is not taken for triangles.
    bytes.resize(std::min(read, size));
    std::optional<std::vector<AIMeshTriangle>> triangles = readAIMeshFileBytes(bytes);
    if (!triangles) {
        quor::tal2::debugError() << "AI mesh file " << path.str() << " is shorter than its triangle count";
        return false;
    }
    out = std::move(*triangles);
    return true;
}

}  // namespace quor::gw::ai
