#pragma once
// The menu framework's System as the demo's menu generator and its tests host it: menu object files in
// memory by their full names, the framework's messages kept as text, and fonts and pictures known by name (their
// handles numbered in the order they are first named), so that a saved menu names its fonts and pictures.
#include "menu/ByteStreams.h"
#include "menu/System.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2::tool {

class DemoMenuSystem : public vyne::System {
public:
    DemoMenuSystem();
    ~DemoMenuSystem() override;

    vyne::OStream* infoOStream() override { return &mInfo; }
    vyne::IStream* createIStream(const char* name) override;
    vyne::OStream* createOStream(const char* name) override;
    int fontHandle(const char* name) override;
    const char* fontName(int font) override;
    int pictureHandle(const char* name) override;
    const char* pictureName(int picture) override;

    // What the framework printed ("Vyne: " lines).
    std::string printed() const { return std::string(mPrinted.begin(), mPrinted.end()); }

    std::map<std::string, vyne::Bytes> files;

private:
    vyne::Bytes mPrinted;
    vyne::VectorOStream mInfo{mPrinted};
    std::vector<std::string> mFonts;
    std::vector<std::string> mPictures;
};

}  // namespace quor::tal2::tool
