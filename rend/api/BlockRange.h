#pragma once
// The byte range a block lock or update may touch: size 0 stands for everything from the offset to the
// block's end; a range that starts at or past the end, or runs past it, is refused.
namespace quor::tal2::rend {

// size becomes the bytes covered; false when the range leaves the block's total bytes.
inline bool clampBlockRange(unsigned int total, unsigned int offset, unsigned int& size) {
    if (offset >= total)
        return false;
    if (size == 0)
        size = total - offset;
    return size <= total - offset;
}

}  // namespace quor::tal2::rend
