#include "menu/QuadEffect.h"

#include "menu/EffectPipe.h"

namespace quor::vyne {

namespace {

class CharHandOn final : public HandOn {
public:
    CharHandOn(System& system, int character, int font, int index)
        : mSystem(system), mCharacter(character), mFont(font), mIndex(index) {}
    bool operator()(PaintData& data, EffectPipe* link) const override {
        return EffectPipe::charPaint(mSystem, link, mCharacter, mFont, mIndex, data);
    }

private:
    System& mSystem;
    int mCharacter, mFont, mIndex;
};

class PictureHandOn final : public HandOn {
public:
    PictureHandOn(System& system, int picture) : mSystem(system), mPicture(picture) {}
    bool operator()(PaintData& data, EffectPipe* link) const override {
        return EffectPipe::picturePaint(mSystem, link, mPicture, data);
    }

private:
    System& mSystem;
    int mPicture;
};

}  // namespace

bool QuadEffect::charPaint(System& system, int character, int font, int index, PaintData& data, EffectPipe& link) {
    return paintQuad(system, data, link, CharHandOn(system, character, font, index));
}

bool QuadEffect::picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) {
    return paintQuad(system, data, link, PictureHandOn(system, picture));
}

bool QuadEffect::paintQuad(System& system, PaintData& data, EffectPipe& link, const HandOn& handOn) {
    change(system, data, link);
    return handOn(data, link.next);
}

}  // namespace quor::vyne
