/*
 * Stores each bone's rotation and translation as seven channels of run-length coded words and
 * unpacks them on request. reset must come first, as it sets the frame count that addBone checks
 * runs against and the divisor that scales values. Lookups walk the runs without bounds checks of
 * their own, relying on addBone having refused any channel that does not cover every frame.
 */
#include "anim/clip/CompressedAnim.h"

#include <string>

namespace quor::anim {

namespace {

// A run starts with a header word: the low 7 bits count its frames, bit 7 marks one shared value,
// and the high byte is its length in words, header included. 0x0285 is 2 words holding one value
// for 5 frames; 0x0403 is 4 words with 3 separate values.
constexpr unsigned int kRunFrames = 0x7f;
constexpr unsigned int kConstantRun = 0x80;

// Goes through unsigned short so that a header with its top bit set is not sign-extended, which
// would spoil the length taken by h >> 8.
unsigned int header(short word) { return static_cast<unsigned short>(word); }

// Why the runs of one channel do not cover exactly frames frames within count words; empty when they do.
std::string checkRuns(const short* words, unsigned int count, unsigned int frames) {
    unsigned int at = 0, covered = 0;
    while (at < count) {
        const unsigned int h = header(words[at]);
        const unsigned int runFrames = h & kRunFrames;
        const unsigned int length = h >> 8;
        const unsigned int needed = 1 + ((h & kConstantRun) ? 1 : runFrames);
        // Together with the length test below, this ensures that every run moves the walk forward.
        if (runFrames == 0)
            return "a run of 0 frames";
        if (length < needed)
            return "a run shorter than its values";
        if (length > count - at)
            return "a run that leaves its channel";
        covered += runFrames;
        if (covered > frames)
            return "runs over more frames than the clip has";
        at += length;
    }
    if (covered != frames)
        return "runs that do not cover every frame";
    return std::string();
}

}  // namespace

void CompressedAnim::reset(unsigned short frames, unsigned char bones, unsigned char precision) {
    mFrameCount = frames;
    mBoneCount = bones;
    mPrecision = precision;
    // Precision 15 gives 32767, so a stored 32767 reads as 1.0. A precision of 0 would give a
    // divisor of 0; parse refuses it.
    mDivisor = static_cast<float>((1u << precision) - 1u);
    mBoneChannels.clear();
    mBoneChannels.reserve(bones);
}

std::string CompressedAnim::addBone(std::vector<short> words, const unsigned int (&channelCounts)[kChannels]) {
    BoneChannels bone;
    unsigned int start = 0;
    for (int c = 0; c < kChannels; ++c) {
        // Channel 0 starts at word 0, so only the other six starts are stored. parse reads the
        // word total as a u16, so a start fits an unsigned short.
        if (c > 0)
            bone.mChannelStart[c - 1] = static_cast<unsigned short>(start);
        if (channelCounts[c] > words.size() - start)
            return "channel counts that do not add up";
        std::string problem = checkRuns(words.data() + start, channelCounts[c], mFrameCount);
        if (!problem.empty())
            return problem + " in channel " + std::to_string(c);
        start += channelCounts[c];
    }
    if (start != words.size())
        return "channel counts that do not add up";
    bone.mWords = std::move(words);
    // Reached only when all channels passed, so a refused bone leaves the list unchanged. Bones
    // are numbered in the order they are added.
    mBoneChannels.push_back(std::move(bone));
    return std::string();
}

void CompressedAnim::channelRange(int bone, int channel, unsigned int& start, unsigned int& count) const {
    const BoneChannels& channels = mBoneChannels[static_cast<std::size_t>(bone)];
    start = channel == 0 ? 0 : channels.mChannelStart[channel - 1];
    // A channel ends where the next one starts, and the last ends with the bone's words.
    const unsigned int end =
        channel + 1 < kChannels ? channels.mChannelStart[channel] : static_cast<unsigned int>(channels.mWords.size());
    count = end - start;
}

void CompressedAnim::decodeWords(int bone, int channel, std::vector<short>& words) const {
    words.clear();
    unsigned int at = 0, count = 0;
    channelRange(bone, channel, at, count);
    const std::vector<short>& source = mBoneChannels[static_cast<std::size_t>(bone)].mWords;
    for (const unsigned int end = at + count; at < end; at += header(source[at]) >> 8) {
        const unsigned int h = header(source[at]);
        for (unsigned int f = 0; f < (h & kRunFrames); ++f)
            words.push_back((h & kConstantRun) ? source[at + 1] : source[at + 1 + f]);
    }
}

float CompressedAnim::GetValue(int bone, int frame, int channel) const {
    if (bone < 0 || bone >= static_cast<int>(mBoneChannels.size()) || channel < 0 || channel >= kChannels ||
        mFrameCount == 0)
        return 0.0f;
    if (frame < 0)
        frame = 0;
    if (frame >= mFrameCount)
        frame = mFrameCount - 1;
    const std::vector<short>& words = mBoneChannels[static_cast<std::size_t>(bone)].mWords;
    unsigned int at = channel == 0 ? 0 : mBoneChannels[static_cast<std::size_t>(bone)].mChannelStart[channel - 1];
    // The runs were checked to cover the frames, so the walk ends inside the channel.
    unsigned int h = header(words[at]);
    // Skips whole runs until the frame lies in the current one. With a run of 5 frames and then
    // one of 3, frame 6 becomes frame 1 of the second run.
    while (static_cast<unsigned int>(frame) >= (h & kRunFrames)) {
        frame -= static_cast<int>(h & kRunFrames);
        at += h >> 8;
        h = header(words[at]);
    }
    const short value = (h & kConstantRun) ? words[at + 1] : words[at + 1 + static_cast<unsigned int>(frame)];
    return static_cast<float>(value) / mDivisor;
}

void CompressedAnim::GetQuat(int bone, int frame, Quat& q) const {
    q.x = GetValue(bone, frame, 0);
    q.y = GetValue(bone, frame, 1);
    q.z = GetValue(bone, frame, 2);
    q.w = GetValue(bone, frame, 3);
}

void CompressedAnim::GetTrans(int bone, int frame, Vec3& t) const {
    t.set(GetValue(bone, frame, 4), GetValue(bone, frame, 5), GetValue(bone, frame, 6));
}

}  // namespace quor::anim
