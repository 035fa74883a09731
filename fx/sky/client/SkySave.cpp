// The sky written as the console script that rebuilds it. The offsets come right after Sky.initSky, before any
// layer exists, so that each layer's own height line stands and no random position is drawn again; every
// setting that differs from its default is written, with or without layers.
#include "fx/sky/client/Sky.h"

#include "core/ScriptArg.h"
#include "core/VectorConsole.h"
#include "fx/sky/client/CloudLayer.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"

#include <sstream>
#include <vector>

namespace quor::tal2::fx {

namespace {

constexpr const char* kFaceOrder[] = {"up", "down", "front", "back", "left", "right"};

template <class T>
void line(std::ostringstream& out, const char* command, const T& value) {
    out << command << ' ';
    writeScriptArg(out, value);
    out << '\n';
}

}  // namespace

std::string Sky::scriptText() const {
    std::ostringstream out;
    out << "rem\nrem *** Sky ***\nrem\n";
    bool faces = false;
    for (const auto& [face, name] : mFaceTextureNames)
        faces = faces || !name.empty();
    if (faces) {
        out << "Sky.setSkyTextures";
        for (const char* face : kFaceOrder) {
            const auto found = mFaceTextureNames.find(face);
            out << ' ' << scriptArg(found == mFaceTextureNames.end() ? std::string() : found->second);
        }
        out << '\n';
    }
    out << "Sky.initSky\n";
    line(out, "Sky.changeOfsCloudHeight", mOfsCloudHeight);
    line(out, "Sky.changeOfsCloudDist", mOfsCloudDist);
    if (mOfsRndTexPos != 0.0f)
        line(out, "Sky.changeOfsRndTexPos", mOfsRndTexPos);
    if (!mTexture.empty())
        line(out, "Sky.setTexture", mTexture);
    line(out, "Sky.setRotAngle", mRotAngle);
    std::vector<const CloudLayer*> oldestFirst;
    for (const CloudLayer* layer = mFirstCloud; layer; layer = layer->next())
        oldestFirst.insert(oldestFirst.begin(), layer);
    for (std::size_t j = 0; j < oldestFirst.size(); ++j) {
        out << "Sky.addCloud\nrem\nrem *** " << j << ".Cloud '" << oldestFirst[j]->getName() << "' ***\nrem\n";
        oldestFirst[j]->save(out);
    }
    if (mOfsSkyHeight != 0.0f)
        line(out, "Sky.changeOfsSkyHeight", mOfsSkyHeight);
    if (mCloudFog != 0)
        line(out, "Sky.setCloudFog", mCloudFog);
    if (sun())
        line(out, "Sky.setSun", mSunName);
    if (mSunLightDirection != kDefaultSunLightDirection)
        line(out, "Sky.setSunLightDirectionVec", mSunLightDirection);
    return out.str();
}

bool Sky::saveAll(const io::GamePath& path) {
    if (!mInitialized || !io::fileManager)
        return false;
    const std::string text = scriptText();
    return io::fileManager->writeFile(path, text.data(), static_cast<unsigned int>(text.size()), true);
}

}  // namespace quor::tal2::fx
