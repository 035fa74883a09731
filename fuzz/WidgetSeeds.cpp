/*
 * Builds one menu page in memory and returns the bytes the recording system saves for it. Data
 * objects are registered first, then the widgets are made and pointed at them, then the widgets
 * are linked one after another behind the page, and saving comes last. Several widgets share the
 * same value, maximum, colour and player table, so the saved page refers to one object from more
 * than one place.
 */
#include "fuzz/WidgetSeeds.h"

#include <iterator>

#include "game/menu/widgets/GwAddSubEffectNode.h"
#include "game/menu/widgets/GwAnimationNode.h"
#include "game/menu/widgets/GwBinkNode.h"
#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwCreditsNode.h"
#include "game/menu/widgets/GwCrosshairNode.h"
#include "game/menu/widgets/GwGaugeNode.h"
#include "game/menu/widgets/GwPictureFillNode.h"
#include "game/menu/widgets/GwPlayerInfoData.h"
#include "game/menu/widgets/GwPlayerInfoStringData.h"
#include "game/menu/widgets/GwRectangle.h"
#include "game/menu/widgets/GwScrollPictureNode.h"
#include "game/menu/widgets/GwVerticalScrollNode.h"
#include "menu/NameNode.h"
#include "menu/Style.h"
#include "menu/ValueData.h"
#include "tests/support/menu/RecordingSystem.h"

namespace tarvos::fuzz::seeds {

using namespace quor::vyne;

std::string gaugeAndTimedWidgets() {
    // The system lives for this call alone, so nothing that points into it may be returned.
    test::RecordingSystem system;
    auto* page = new NameNode("Menu");
    system.registerObject(page, nullptr);
    // Both helpers pass back what registerData returns, so a widget's field can be filled in the
    // same statement that registers its data.
    const auto number = [&](const char* name, float v) {
        return system.registerData(new FloatData(v, name), "Widgets");
    };
    const auto words = [&](const char* name, const char* v) {
        return system.registerData(new StringData(v, name), "Widgets");
    };
    // 40 of 100 lies strictly between empty and full, so the bars and gauges sharing this pair are
    // saved partly filled.
    Data* value = number("Value", 40);
    Data* maximum = number("Maximum", 100);
    Data* go = number("Go", 1);
    auto* colour = new GwColorData("Colour");
    colour->setComponents(0.25f, 0.5f, 0.75f, 1);
    system.registerData(colour, "Widgets");

    auto* fill = new GwPictureFillNode();
    fill->picture = system.pictureHandle("back.tga");
    fill->fillPicture = system.pictureHandle("fill.tga");
    fill->value = value, fill->maximum = maximum, fill->horizontal = false;
    auto* variable = new GwVariablePictureFillNode();
    variable->picture = fill->picture, variable->fillPicture = fill->fillPicture;
    variable->value = value, variable->maximum = maximum, variable->size = 40;
    // Unlike the two fills above, this one takes its pictures and size through registered data
    // objects instead of handles and a plain number.
    auto* named = new GwVariablePictureFillNode2();
    named->pictureName = words("Back", "back.tga");
    named->fillPictureName = words("Fill", "fill.tga");
    named->value = value, named->maximum = maximum, named->size = number("Size", 30);
    auto* scroll = new GwScrollPictureNode();
    scroll->scrollPicture = system.pictureHandle("strip.tga");
    scroll->value = value, scroll->maximum = maximum, scroll->offset = 4, scroll->size = 100;
    scroll->windowSize = number("Window", 0), scroll->target = number("Target", 10), scroll->fromBottom = true;
    auto* rectangle = new GwRectangle();
    rectangle->thickness = 3;
    auto* cross = new GwCrosshairNode();
    cross->radius = number("Radius", 4), cross->thickness = number("Thickness", 2);
    cross->outlineThickness = number("Outline", 1), cross->deviation = number("Deviation", 6);
    cross->color = cross->outlineColor = colour;
    auto* movie = new GwBinkNode();
    movie->movieName = words("Movie", "intro"), movie->backgroundPicture = words("Still", "still.tga");
    movie->play = go, movie->fadeTime = 0.5f;
    auto* animation = new GwAnimationNode();
    animation->pictureName = words("Frames", "walk"), animation->frames = 25, animation->start = true;
    auto* credits = new GwVerticalScrollNode();
    credits->text = words("Credits", "one\r\ntwo\nthree"), credits->font = system.fontHandle("credits.font");
    credits->restartToggle = number("Toggle", 0);
    // Reuses the text object of the credits node, but takes its font from a registered style
    // rather than from a handle of its own.
    auto* styled = new GwVerticalScrollExNode();
    styled->text = credits->text;
    styled->style = new Style("Credits", system.fontHandle("credits.font"));
    system.registerStyle(styled->style, "Widgets");
    // The end value is the shared maximum, 100, while the moved value starts at 0. The up and go
    // switches are separate data objects, both 1.
    auto* run = new GwAddSubNextEffectNode();
    run->value = number("Moved", 0), run->endValue = maximum, run->startTime = number("First", 1);
    run->startPercentage = number("Share", 0.25f), run->endTime = number("Second", 0), run->delay = number("Delay", 0);
    run->up = go, run->go = number("Running", 1);
    // The end value, -10, lies below both the initial 0 and the reset value 5, so this widget
    // covers a downward run into negative numbers.
    auto* falling = new GwCreditsNode();
    falling->value = number("Rolling", 0), falling->go = go, falling->endValue = -10, falling->time = 2;
    falling->resetValue = 5;
    auto* gauge = new GwGaugeNode();
    gauge->value = value, gauge->maximum = maximum, gauge->color = gauge->backgroundColor = colour;
    // The cells and the player node below point at this one table, so it is made before them.
    auto* table = new GwPlayerInfoData("Players");
    system.registerData(table, "Widgets");
    auto* cell = new GwPlayerInfoStringData("Cell");
    cell->playerInfo = table, cell->column = 10;
    system.registerData(cell, "Widgets");
    auto* teamCell = new GwPlayerInfoStringTeamData("TeamCell");
    teamCell->playerInfo = table, teamCell->team = 2, teamCell->row = 1;
    system.registerData(teamCell, "Widgets");
    auto* players = new GwPlayerInfoNode();
    players->playerInfo = table;

    // The gauge streams no next node, so it ends the chain.
    Node* chain[] = {page, fill, variable, named, scroll, rectangle, cross, movie, animation, credits, styled, run,
        falling, players, gauge};
    // Starts at 1 because each step links the entry before it: 15 entries give 14 links, the first
    // from the page to the fill. A new widget must be added to the array, or nothing here connects
    // it to the page.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        chain[i - 1]->setNextNode(0, chain[i]);
    // Must follow the linking, since the links are part of what is saved. The file's key is the
    // name given to the page node.
    system.saveNamedObjects();
    const Bytes& bytes = system.files["Menu"];
    // Copies the bytes out, because the reference above ends with the local system.
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace tarvos::fuzz::seeds
