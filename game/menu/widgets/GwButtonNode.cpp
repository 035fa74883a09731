/*
 * Chooses, paints and fires three kinds of picture button. onUpdate picks the picture from the
 * pointer and, in the group kinds, from shared variables; onPaint draws that choice and
 * onButtonPress acts on a Select inside. The group kinds keep their state in a GwGroupButton and
 * stream through Node directly, because the plain button's stream would fill the base fields
 * instead. Group members hold no links to each other: they meet only in the Data variables, so
 * update order decides who sees a change first.
 */
#include "game/menu/widgets/GwButtonNode.h"

#include "menu/Action.h"
#include "menu/Button.h"
#include "menu/Data.h"
#include "menu/PictureNode.h"
#include "menu/Stream.h"
#include "menu/System.h"

#include <cmath>

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwButtonNode, Node, "quor::vyne::GwButtonNode")
VYNE_DEFINE_CLASS(GwSelectButtonNode, GwButtonNode, "quor::vyne::GwSelectButtonNode")
VYNE_DEFINE_CLASS(GwNavigationButtonNode, GwButtonNode, "quor::vyne::GwNavigationButtonNode")

namespace {

// Cuts towards zero, so 2.9 names index 2 and -0.5 names 0. NaN, infinity and values beyond the
// int range also give 0, because converting them to int is undefined.
int truncated(System& system, Data* data) {
    const float v = data->value(system);
    return std::isfinite(v) && std::fabs(v) < 2147483647.0f ? int(v) : 0;
}

}  // namespace

// With the left edge at 100 and a width of 20, a pointer at 100 or 120 misses and one at 101 hits.
// A width or height of 0 can never be hit.
bool GwButtonNode::inside(System& system, const Rectangle& r, float w, float h) {
    const Coordinate2& p = system.pointerPosition();
    return r.position.x < p.x && p.x < r.position.x + w && r.position.y < p.y && p.y < r.position.y + h;
}

void GwButtonNode::fire(System& system, Rectangle& rectangle, Mode& mode, Action* action) {
    if (!action)
        return;
    EventData event(EVENT_BUTTON_PRESS);
    action->onEvent(system, rectangle, mode, event);
}

// Picture 0 means there is none, so a button without a mouse-over picture draws nothing under the
// pointer.
void GwButtonNode::paintShown(System& system, EffectPipe& pipe, int shown, Rectangle& rectangle, Rectangle* clip) {
    if (shown != 0)
        PictureNode::paintPicture(system, pipe, shown, rectangle, clip);
}

// The chain stops at the first field that fails; the fields after it keep their values.
bool GwButtonNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamPicture(system, picture, "Picture") &&
           stream.streamPicture(system, mouseOverPicture, "Mouse over picture") &&
           stream.streamAction(system, action, "Action", nullptr) && stream.streamFloat(width, "Width") &&
           stream.streamFloat(height, "Height");
}

bool GwButtonNode::onUpdate(System& system, Mode&, Rectangle& rectangle, float) {
    shownPicture = inside(system, rectangle, width, height) ? mouseOverPicture : picture;
    return true;
}

void GwButtonNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    paintShown(system, pipe, shownPicture, rectangle, clip);
}

bool GwButtonNode::onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
    int repeat) {
    // Without an action the press is still used up, but the base node does not get to see it.
    if (!action)
        return true;
    if (button == Button::SELECT && inside(system, rectangle, width, height))
        fire(system, rectangle, mode, action);
    // The base also gets the Select that has just fired. Its result is dropped, since the button
    // uses up the press either way.
    Node::onButtonPress(system, rectangle, mode, button, inputIndex, repeat);
    return true;
}

// Without a clicked-index variable no button counts as clicked, so select() then fires on each
// press.
bool GwGroupButton::clicked(System& system) const {
    return currentClickedIndex && truncated(system, currentClickedIndex) == index;
}

void GwGroupButton::select(System& system, Rectangle& rectangle, Mode& mode) const {
    if (currentClickedIndex) {
        if (clicked(system))
            return;
        // The index is set before the action fires, so an action that reads the variable finds the
        // new choice. For button 3, a variable of 1 becomes 3 and the action runs; at 3 nothing
        // happens.
        currentClickedIndex->set(system, float(index));
    }
    GwButtonNode::fire(system, rectangle, mode, action);
}

bool GwSelectButtonNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamPicture(system, own.picture, "Picture") &&
           stream.streamPicture(system, own.mouseOverPicture, "Mouse over picture") &&
           stream.streamPicture(system, own.clickedPicture, "Clicked picture") &&
           stream.streamAction(system, own.action, "Action", nullptr) && stream.streamInt(own.index, "Index") &&
           stream.streamData(system, own.currentClickedIndex, "Current clicked index", nullptr) &&
           stream.streamFloat(own.width, "Width") && stream.streamFloat(own.height, "Height");
}

bool GwSelectButtonNode::onUpdate(System& system, Mode&, Rectangle& rectangle, float) {
    if (own.shownPicture == 0)
        own.shownPicture = own.picture;
    // The clicked picture wins over the mouse-over one, and the early return leaves hovered as it
    // last was.
    if (own.clicked(system)) {
        own.shownPicture = own.clickedPicture;
        return true;
    }
    own.hovered = inside(system, rectangle, own.width, own.height);
    own.shownPicture = own.hovered ? own.mouseOverPicture : own.picture;
    return true;
}

void GwSelectButtonNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    paintShown(system, pipe, own.shownPicture, rectangle, clip);
}

bool GwSelectButtonNode::onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int, int) {
    if (button == Button::SELECT && inside(system, rectangle, own.width, own.height))
        own.select(system, rectangle, mode);
    return true;
}

bool GwNavigationButtonNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamPicture(system, own.picture, "Picture") &&
           stream.streamPicture(system, own.mouseOverPicture, "Mouse over picture") &&
           stream.streamPicture(system, own.clickedPicture, "Clicked picture") &&
           stream.streamAction(system, own.action, "Action", nullptr) &&
           stream.streamBool(mouseOverButton, "MouseOver button") && stream.streamInt(own.index, "Index") &&
           stream.streamData(system, currentMouseOverIndex, "Current mouseover index", nullptr) &&
           stream.streamData(system, own.currentClickedIndex, "Current clicked index", nullptr) &&
           stream.streamData(system, mouseOverActive, "MouseOver active", nullptr) &&
           stream.streamFloat(own.width, "Width") && stream.streamFloat(own.height, "Height");
}

// Works in two passes: the pointer first writes the shared variables, then those variables set
// mState. An index that something other than the pointer has set can therefore highlight a button
// too.
bool GwNavigationButtonNode::onUpdate(System& system, Mode&, Rectangle& rectangle, float) {
    if (own.shownPicture == 0)
        own.shownPicture = own.picture;
    if (inside(system, rectangle, own.width, own.height)) {
        own.hovered = true;
        if (mouseOverActive)
            mouseOverActive->set(system, 1.0f);
        if (currentMouseOverIndex)
            currentMouseOverIndex->set(system, float(own.index));
        mWasOver = true;
        own.shownPicture = own.mouseOverPicture;
    } else {
        own.hovered = false;
        if (mouseOverActive)
            mouseOverActive->set(system, 0.0f);
        // Clears the index only if it is still this button's. When the pointer moves from button 2
        // to button 1 and 1 updates first, the variable already holds 1 and must stay; if 2
        // updates first, it writes 0 and 1 then writes its own index.
        if (currentMouseOverIndex && mWasOver && currentMouseOverIndex->value(system) == float(own.index))
            currentMouseOverIndex->set(system, 0.0f);
        mWasOver = false;
        own.shownPicture = own.picture;
    }
    if (currentMouseOverIndex && mouseOverActive) {
        if (truncated(system, currentMouseOverIndex) == own.index) {
            if (mouseOverButton) {
                own.shownPicture = own.mouseOverPicture;
                mState = kHighlighted;
                // A highlighted mouse-over button gives up its claim on the index, so its own
                // leaving does not write 0. A plain button of the same index keeps the claim and
                // does the clearing.
                mWasOver = false;
            } else {
                mState = kHidden;
            }
        } else {
            mState = kNormal;
        }
    }
    // Runs after the mouse-over pass so that a click overrides it: the plain button becomes
    // kClicked and its mouse-over partner kHidden.
    if (own.currentClickedIndex) {
        if (own.clicked(system)) {
            if (!mouseOverButton) {
                own.shownPicture = own.clickedPicture;
                mState = kClicked;
            } else {
                mState = kHidden;
            }
        } else if (mState != kHighlighted) {
            // Also ends an earlier kClicked, and turns a plain button's kHidden back to kNormal;
            // while the pointer is over that button, hovered still keeps it from painting.
            mState = kNormal;
        }
    }
    return true;
}

void GwNavigationButtonNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (own.shownPicture == 0)
        return;
    // For a pair with index 2 under the pointer and not clicked, the plain button is held back by
    // hovered and the kHighlighted partner paints. Once the clicked index is 2, the plain one
    // paints as kClicked and the partner is kHidden.
    const bool shows = mouseOverButton ? (own.hovered || mState == kHighlighted) && mState != kHidden
                                       : (!own.hovered && mState == kNormal) || mState == kClicked;
    if (shows)
        paintShown(system, pipe, own.shownPicture, rectangle, clip);
}

bool GwNavigationButtonNode::onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
    int repeat) {
    if (button != Button::SELECT) {
        // The base tests its own action, which this class does not stream; while that is null the
        // call returns at once.
        GwButtonNode::onButtonPress(system, rectangle, mode, button, inputIndex, repeat);
        return false;
    }
    if (inside(system, rectangle, own.width, own.height))
        own.select(system, rectangle, mode);
    return true;
}

}  // namespace quor::vyne
