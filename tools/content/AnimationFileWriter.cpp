/*
 * Serialises clips, skeletons, skins and clip caches into byte strings, lowest byte first. The put
 * helpers append to one growing string, so the order of the calls is the file layout, and a count
 * has to be known before the items it announces. For a clip, clipBone first quantises the poses
 * into words per channel, then clipBytes packs those channels through packRuns. The cache takes
 * finished byte strings, such as those of clipBytes, and stores them unchanged.
 */
#include "tools/content/AnimationFileWriter.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace quor::tal2::tool {

namespace {

void put8(std::string& out, unsigned int v) { out.push_back(static_cast<char>(v & 0xff)); }
void put16(std::string& out, unsigned int v) {
    put8(out, v);
    put8(out, v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
void putF(std::string& out, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    put32(out, bits);
}
// The length includes the terminating zero: "ab" is written as 3, 'a', 'b', 0.
void putName(std::string& out, const std::string& name) {
    put16(out, static_cast<unsigned int>(name.size() + 1));
    out += name;
    out.push_back('\0');
}

// The runs of one channel: equal neighbours become constant runs, the rest varying runs, each of at most
// 127 frames.
std::vector<short> packRuns(const std::vector<short>& frames) {
    // Each run is a header word and its data. The header holds the frame count in its low seven
    // bits, 0x80 for a constant run, and the run's length in words, header included, in the high
    // byte. The frames 5 5 5 7 8 become 0x283 5, then 0x302 7 8.
    std::vector<short> words;
    std::size_t i = 0;
    while (i < frames.size()) {
        std::size_t same = 1;
        // The limit of 127 keeps the count clear of the 0x80 bit, which would turn a varying run
        // into a constant one.
        while (i + same < frames.size() && frames[i + same] == frames[i] && same < 127)
            ++same;
        if (same >= 2) {
            words.push_back(static_cast<short>(same | 0x80 | (2 << 8)));
            words.push_back(frames[i]);
            i += same;
            continue;
        }
        std::size_t count = 1;
        // Frame i is known to differ from its successor, so the run grows until the next two
        // frames are equal; that pair is left to open a constant run.
        while (i + count < frames.size() && count < 127 &&
               !(i + count + 1 < frames.size() && frames[i + count] == frames[i + count + 1]))
            ++count;
        words.push_back(static_cast<short>(count | ((count + 1) << 8)));
        words.insert(words.end(), frames.begin() + static_cast<long>(i), frames.begin() + static_cast<long>(i + count));
        i += count;
    }
    return words;
}

}  // namespace

short clipWord(float value, unsigned char precision) {
    // At precision 15 the factor is 32767, so 1 becomes 32767 and 0.5 becomes 16384; a magnitude
    // above 1 no longer fits the short.
    return static_cast<short>(std::lround(value * static_cast<float>((1u << precision) - 1u)));
}

ClipBone clipBone(const std::string& name, const std::vector<Quat>& rotations, const std::vector<Vec3>& translations,
    unsigned char precision) {
    ClipBone bone;
    bone.name = name;
    // The rotations set the frame count; translations is indexed in step and must be at least as
    // long.
    for (std::size_t f = 0; f < rotations.size(); ++f) {
        const float values[7] = {rotations[f].x, rotations[f].y, rotations[f].z, rotations[f].w, translations[f].x,
            translations[f].y, translations[f].z};
        for (int c = 0; c < 7; ++c)
            bone.channels[c].push_back(clipWord(values[c], precision));
    }
    return bone;
}

std::string clipBytes(const Clip& clip) {
    std::string out;
    put32(out, clip.version);
    put16(out, static_cast<unsigned int>(clip.bones.size()));
    for (const ClipBone& bone : clip.bones)
        putName(out, bone.name);
    // Without bones there is no channel to measure, and the count is written as 1.
    put32(out, clip.bones.empty() ? 1u : static_cast<std::uint32_t>(clip.bones[0].channels[0].size()));
    put8(out, clip.precision);
    for (const ClipBone& bone : clip.bones) {
        // The channels are packed before anything of the bone is written, because their total
        // precedes them. That total counts the packed words only, not the seven length words.
        std::vector<short> channels[7];
        std::size_t total = 0;
        for (int c = 0; c < 7; ++c) {
            channels[c] = packRuns(bone.channels[c]);
            total += channels[c].size();
        }
        put16(out, static_cast<unsigned int>(total));
        for (const std::vector<short>& words : channels) {
            put16(out, static_cast<unsigned int>(words.size()));
            for (short w : words)
                put16(out, static_cast<unsigned short>(w));
        }
    }
    return out;
}

std::string skeletonBytes(const std::vector<SkeletonBone>& bones, unsigned int version) {
    std::string out;
    put32(out, version);
    put32(out, static_cast<std::uint32_t>(bones.size()));
    for (const SkeletonBone& bone : bones) {
        putName(out, bone.name);
        // A root's negative parent is stored as 0xFFFF.
        put16(out, bone.parent < 0 ? 0xFFFFu : static_cast<unsigned int>(bone.parent));
        const Mat4& m = bone.local;
        // Version 2 takes seven floats a bone, any other version twelve. In the matrix, rows 0 to
        // 2 are the axes and row 3 is the translation.
        if (version == 2) {
            const Quat q(m);
            for (float v : {q.x, q.y, q.z, q.w, m(3, 0), m(3, 1), m(3, 2)})
                putF(out, v);
            continue;
        }
        // Row r of the file's 3x4 matrix: the r-th component of each axis, then of the translation.
        for (int r = 0; r < 3; ++r) {
            for (int axis = 0; axis < 3; ++axis)
                putF(out, m(axis, r));
            putF(out, m(3, r));
        }
    }
    return out;
}

std::string skinBytes(const std::vector<SkinVertex>& vertices, const std::vector<std::string>& boneNames,
    unsigned int version) {
    std::string out;
    put32(out, version);
    put32(out, static_cast<std::uint32_t>(vertices.size()));
    for (const SkinVertex& vertex : vertices) {
        putF(out, vertex.position.x);
        putF(out, vertex.position.y);
        putF(out, vertex.position.z);
        // The count is a single byte, so a vertex can have at most 255 influences.
        put8(out, static_cast<unsigned int>(vertex.influences.size()));
        for (const SkinInfluence& influence : vertex.influences) {
            put16(out, influence.bone);
            putF(out, influence.weight);
            putF(out, influence.offset.x);
            putF(out, influence.offset.y);
            putF(out, influence.offset.z);
        }
    }
    put16(out, static_cast<unsigned int>(boneNames.size()));
    for (const std::string& name : boneNames)
        putName(out, name);
    return out;
}

std::string animationCacheBytes(const std::vector<CacheEntry>& entries) {
    std::string out;
    put32(out, static_cast<std::uint32_t>(entries.size()));
    for (const CacheEntry& entry : entries) {
        // Names have a 32-bit length and no terminating zero here, unlike those of putName.
        put32(out, static_cast<std::uint32_t>(entry.name.size()));
        out += entry.name;
        put32(out, static_cast<std::uint32_t>(entry.clipBytes.size()));
        out += entry.clipBytes;
    }
    return out;
}

}  // namespace quor::tal2::tool
