#pragma once
// A movie texture as the texture manager hands it out: its sizes are the test's, each update of its proxy
// (getRealTexture) moves it on to the next amount played of its list (the last one stays), and the volumes it
// is given are kept. Its current frame is the texture "movieFrame". It answers the proxy only while told to.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "rend/api/IBinkTexture.h"
#include "rend/api/ITexture.h"
#include "tests/fakes/FakeRenderer.h"

#include <deque>
#include <vector>

namespace tarvos::test {

class FakeMovieTexture : public FakeTextureOps<quor::tal2::rend::ITexture, quor::tal2::rend::IBinkTexture,
                             quor::tal2::rend::ITextureProxy> {
public:
    explicit FakeMovieTexture(std::deque<float> amounts);
    ~FakeMovieTexture() override;

    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        if (iid == quor::tal2::rend::IID_ITextureProxy && !hasProxy)
            return nullptr;
        return RefCountedOn::queryInterface(iid);
    }
    quor::tal2::rend::ITexture* getRealTexture() override {
        ++updates;
        if (!amounts.empty()) {
            played = amounts.front();
            amounts.pop_front();
        }
        return frame.get();
    }
    unsigned int getWidth() override { return width; }
    unsigned int getHeight() override { return height; }
    unsigned int getVideoWidth() override { return videoWidth; }
    unsigned int getVideoHeight() override { return videoHeight; }
    float getAmountPlayed() override { return played; }
    void setVolume(float volume) override { volumes.push_back(volume); }
    quor::tal2::IBase* queryRealTexture(unsigned int iid) override { return frame->queryInterface(iid); }
    unsigned int getLength() override { return 0; }
    int playSound(bool on) override {
        sounds.push_back(on);
        return 1;
    }

    std::deque<float> amounts;
    float played = 0.0f;
    int updates = 0;
    bool hasProxy = true;
    unsigned int width = 512, height = 256, videoWidth = 400, videoHeight = 200;
    std::vector<float> volumes;
    std::vector<bool> sounds;  // what playSound was told
    quor::tal2::SmartPtr<FakeTexture> frame{new FakeTexture("movieFrame")};
};

}  // namespace tarvos::test
