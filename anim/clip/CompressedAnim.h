#pragma once
// The key store of one clip: per bone seven channels (rotation quaternion x, y, z, w, then translation
// x, y, z), each a sequence of runs that together cover every frame. A run starts with a header word:
// bits 0-6 its frame count (1-127), bit 7 set for a constant run (one value word for all its frames,
// else one per frame), bits 8-15 its length in words with the header, the distance to the next header.
// A value word v stands for v / (2^P - 1).
#include "core/Quaternion.h"

#include <string>
#include <vector>

namespace quor::anim {

using tal2::Quat;
using tal2::Vec3;

class CompressedAnim {
public:
    static constexpr int kChannels = 7;

    struct BoneChannels {
        // Where channels 1 to 6 start in the words; channel 0 starts at 0.
        unsigned short mChannelStart[kChannels - 1] = {};
        std::vector<short> mWords;
    };

    // Empties the store for a clip of the given size and precision.
    void reset(unsigned short frames, unsigned char bones, unsigned char precision);
    // Adds the next bone from its words and the word count of each channel. The reason it is refused
    // (runs that do not cover the frames exactly, a run of 0 frames or one that leaves its channel), or
    // empty when it is taken.
    std::string addBone(std::vector<short> words, const unsigned int (&channelCounts)[kChannels]);

    // One decoded value; 0 for a bone or channel outside the clip. frame is held within 0..F-1.
    float GetValue(int bone, int frame, int channel) const;
    void GetQuat(int bone, int frame, Quat& q) const;
    void GetTrans(int bone, int frame, Vec3& t) const;

    unsigned short getFrameCount() const { return mFrameCount; }
    unsigned char getBoneCount() const { return mBoneCount; }
    unsigned char getPrecision() const { return mPrecision; }
    const std::vector<BoneChannels>& getBoneChannels() const { return mBoneChannels; }
    // The value word of every frame of one channel, in one walk over its runs.
    void decodeWords(int bone, int channel, std::vector<short>& words) const;
    // Words of channel c of a bone (start and count), for writing the store back.
    void channelRange(int bone, int channel, unsigned int& start, unsigned int& count) const;

private:
    unsigned short mFrameCount = 0;
    unsigned char mBoneCount = 0;
    unsigned char mPrecision = 15;
    float mDivisor = 32767.0f;  // 2^P - 1
    std::vector<BoneChannels> mBoneChannels;
};

}  // namespace quor::anim
