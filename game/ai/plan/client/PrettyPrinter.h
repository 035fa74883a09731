#pragma once
// A bot's plan as indented lines for the bot info display: one line per statement with its depth and
// whether it runs now. Info wrappers show their sub-plan in their place. Printing evaluates the triggers'
// press conditions for the bot, so a stateful press condition advances with the display.
#include <memory>
#include <string>
#include <vector>

namespace quor::gw::ai {

class BAPStatement;
class Bot;

enum PrettySpecialInfo : int { PSINone = 0, PSIActive = 1 };

class PrettyPrinter {
public:
    // Prints the plan at once; either may be null.
    PrettyPrinter(BAPStatement* root, Bot* bot);
    ~PrettyPrinter();
    PrettyPrinter(const PrettyPrinter&) = delete;
    PrettyPrinter& operator=(const PrettyPrinter&) = delete;

    // Prints the plan anew as it is now.
    void update();

    // Append the lines in pre-order; the three lists match line by line.
    void getLineStrings(std::vector<std::string>& lines) const;
    void getLineDepths(std::vector<int>& depths) const;
    void getLineSpecialInfos(std::vector<PrettySpecialInfo>& infos) const;

    struct Node {
        BAPStatement* statement = nullptr;
        std::string line;
        int depth = 0;
        PrettySpecialInfo specialInfo = PSINone;
        std::vector<std::unique_ptr<Node>> children;
    };

private:
    void print(Node& node);
    // Appends a child of the node and prints it.
    void printChild(Node& node, BAPStatement* statement, int depth, bool active);
    void printIf(Node& node);

    BAPStatement* mRoot;
    Bot* mBot;
    std::unique_ptr<Node> mTree;
};

}  // namespace quor::gw::ai
