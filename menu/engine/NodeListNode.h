#pragma once
// Paints a list of node chains as rows of one item height and moves the list's focus through them with the
// Up and Down buttons, writing the focus element's index into a data. Its two sounds are kept for the menu
// files but not played: the game plays menu sounds itself.
#include "menu/Node.h"
#include "menu/ObjectList.h"

namespace quor::vyne {

class Data;

class NodeListNode : public Node {
    VYNE_CLASS(NodeListNode)

public:
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeatCount) override;
    bool onStream(System& system, Stream& stream) override;

    ObjectList& nodes() { return mNodes; }

    Data* index = nullptr;
    float itemHeight = 15.0f;
    int selectSound = 0;
    int upDownSound = 0;

private:
    // Each element's chain with its row and the Mode of a focused or a plain row.
    template <class Visit>
    void forEachRow(const Rectangle& rectangle, Visit visit);
    bool moveFocus(System& system, Rectangle& rectangle, Mode& mode, List::Handle to);

    ObjectList mNodes{Node::absoluteClass()};
};

void registerNodeListNodeClasses();

}  // namespace quor::vyne
