#pragma once
// The animation file kinds as bytes, for the demo content and tests: clips (bone-animation files, with their
// keys packed into constant and varying runs), skeletons (versions 1 and 2), skins and the animation cache.
// Valid unless a test changes the bytes on purpose.
#include "core/Matrix4.h"
#include "core/Quaternion.h"

#include <string>
#include <vector>

namespace quor::tal2::tool {

// One bone of a clip: the value word of every frame in each of the seven channels (quaternion x, y, z,
// w, translation x, y, z).
struct ClipBone {
    std::string name;
    std::vector<short> channels[7];
};

struct Clip {
    unsigned int version = 3;
    unsigned char precision = 15;
    std::vector<ClipBone> bones;
};

// A bone whose frames are the given rotations and translations, quantised to words of the precision
// (value x (2^P - 1)); both lists have one entry per frame.
ClipBone clipBone(const std::string& name, const std::vector<quor::tal2::Quat>& rotations,
    const std::vector<quor::tal2::Vec3>& translations, unsigned char precision = 15);
// The word a value becomes at the precision (rounded to the nearest).
short clipWord(float value, unsigned char precision = 15);

// The frame count is the length of the first bone's channel 0 (all must agree).
std::string clipBytes(const Clip& clip);

struct SkeletonBone {
    std::string name;
    int parent = -1;  // -1 for a root
    quor::tal2::Mat4 local;
};

// Version 1 writes the local matrix as columns, version 2 as a quaternion and a translation.
std::string skeletonBytes(const std::vector<SkeletonBone>& bones, unsigned int version = 1);

struct SkinInfluence {
    unsigned short bone = 0;
    float weight = 1.0f;
    quor::tal2::Vec3 offset;
};

struct SkinVertex {
    quor::tal2::Vec3 position;
    std::vector<SkinInfluence> influences;
};

std::string skinBytes(const std::vector<SkinVertex>& vertices, const std::vector<std::string>& boneNames,
    unsigned int version = 1);

// The cache: per entry its name and the clip's file bytes as its data block.
struct CacheEntry {
    std::string name;
    std::string clipBytes;
};
std::string animationCacheBytes(const std::vector<CacheEntry>& entries);

}  // namespace quor::tal2::tool
