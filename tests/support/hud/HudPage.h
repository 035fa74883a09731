#pragma once
// A HUD page made in code for the HUD elements' published variables: bar gauges whose value and maximum are
// variables, and text nodes showing a text variable, each at its rectangle of the 800 x 600 menu space. The
// page names the variables by their paths, so a System in which the elements published them first draws
// theirs. Header only.
#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwColorFillNode.h"
#include "game/menu/widgets/GwStyles.h"
#include "game/menu/widgets/GwTextNode.h"
#include "menu/ValueData.h"
#include "tests/support/menu/CodeMenu.h"

#include <string>

namespace tarvos::test {

class HudPage {
public:
    struct Rect {
        float x, y, width, height;
    };
    // Colour components from 0 to 1.
    struct Colour {
        float red, green, blue, alpha;
    };

    // A bar gauge of the picture: its background colour over the whole rectangle, the fill colour over the
    // part the value covers of the maximum.
    quor::vyne::GwColorFillNode* fill(const Rect& at, const std::string& value, const std::string& maximum,
        const char* picture, const Colour& back, const Colour& front) {
        auto* node = mMenu.place(new quor::vyne::GwColorFillNode(), at.x, at.y, at.width, at.height);
        node->picture = mMenu.writer().pictureHandle(picture);
        node->value = mMenu.named(value.c_str(), new quor::vyne::FloatData());
        node->maximum = mMenu.named(maximum.c_str(), new quor::vyne::FloatData());
        node->color = colour(back);
        node->fillColor = colour(front);
        return node;
    }
    // The text of the variable (a wide or narrow text data) in the font, in the first of the game's styles.
    quor::vyne::GwTextNode* text(const Rect& at, const std::string& variable, const char* font) {
        auto* node = mMenu.place(new quor::vyne::GwTextNode(), at.x, at.y, at.width, at.height);
        node->string = mMenu.named(variable.c_str(), new quor::vyne::WstringData());
        node->type = mMenu.named(("HudPage/Type" + std::to_string(++mCount)).c_str(), new quor::vyne::FloatData(0));
        node->style = mMenu.named(("HudPage/Style" + std::to_string(mCount)).c_str(),
            new quor::vyne::GwStyle(nullptr, mMenu.writer().fontHandle(font)));
        return node;
    }
    quor::vyne::test::CodeMenu& menu() { return mMenu; }

private:
    quor::vyne::GwColorData* colour(const Colour& c) {
        auto* data = mMenu.named(("HudPage/Colour" + std::to_string(++mCount)).c_str(), new quor::vyne::GwColorData());
        data->setComponents(c.red, c.green, c.blue, c.alpha);
        return data;
    }

    quor::vyne::test::CodeMenu mMenu{"Hud"};
    int mCount = 0;
};

}  // namespace tarvos::test
