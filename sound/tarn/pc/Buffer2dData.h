#pragma once
// A 2D sample buffer. Its pan is kept at 0 (2D sounds play centred); the pan's change still reaches the
// device as an integer.
#include "sound/tarn/IBuffer2dData.h"
#include "sound/tarn/pc/BufferData.h"

namespace quor::tarn::pc {

class Buffer2dData final : public IBuffer2dData, public BufferData {
public:
    void setPan(float) override {}
    float getPan() override { return mPan; }
    bool hasStereoData() override;
    void initSettings() override;

private:
    void applyOwnSettings() override;

    float mPan = 0.0f;
};

}  // namespace quor::tarn::pc
