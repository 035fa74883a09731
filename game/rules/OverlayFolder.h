#pragma once
// The server program's overlay folder ("+overlayPath"): its settings and logs go there in place of the running
// mod's folder. Empty while none is in use.
#include <string>

namespace quor::gw {

class OverlayFolder {
public:
    // Empty and "---" name no folder; a folder ends in '/'.
    void set(const std::string& path) {
        if (path.empty() || path == "---")
            return;
        mPath = path;
        if (mPath.back() != '/')
            mPath += '/';
    }
    const std::string& get() const { return mPath; }
    bool inUse() const { return !mPath.empty(); }
    // The overlay folder, or the folder given without one.
    const std::string& folder(const std::string& otherwise) const { return inUse() ? mPath : otherwise; }

private:
    std::string mPath;
};

}  // namespace quor::gw
