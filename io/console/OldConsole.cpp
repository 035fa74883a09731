/*
 * Keeps the console's nested scopes of variables and constants, and hands printed text to the view
 * and the secondary consoles. Scopes sit in a fixed array of levels; incDepth and decDepth move
 * mDepth and mCurrentLevel together, so both name the same level. Definitions go into the current
 * level, while lookups search from it down to level 0, so an inner name hides an outer one.
 */
#include "io/console/OldConsole.h"

#include "io/console/ConsoleExpr.h"
#include "io/console/ConsoleWords.h"
#include "platform/mac/Kernel.h"

#include <algorithm>
#include <sstream>

namespace quor::tal2::io {

void OldConsole::Level::reset() { *this = Level(); }

OldConsole::OldConsole(bool isMain) : mIsMain(isMain) {
    if (!isMain)
        secondaryConsoles.insert(this);
}

OldConsole::~OldConsole() {
    if (!mIsMain)
        secondaryConsoles.erase(this);
    if (activeMethodConsole == this)
        activeMethodConsole = mainConsole;
}

bool OldConsole::incDepth() {
    // At depth 9 the last array element is in use; the refusal leaves the current scope untouched.
    if (mDepth >= kMaxDepth)
        return false;
    ++mDepth;
    mLevels[mDepth].reset();
    mCurrentLevel = &mLevels[mDepth];
    return true;
}

bool OldConsole::decDepth() {
    if (mDepth == 0)
        return false;
    // Drops the scope's names on leaving; the level below keeps its own state.
    mLevels[mDepth].reset();
    --mDepth;
    mCurrentLevel = &mLevels[mDepth];
    return true;
}

const std::string* OldConsole::findName(NameMap Level::*names, const std::string& name) const {
    for (int d = mDepth; d >= 0; --d) {
        const NameMap& map = mLevels[d].*names;
        auto it = map.find(name);
        if (it != map.end())
            return &it->second;
    }
    return nullptr;
}

bool OldConsole::addVariable(const std::string& name, const std::string& value) {
    // A name already in this level takes the new value too, yet the result is then false: true
    // means newly made.
    auto [it, added] = mCurrentLevel->variables.insert_or_assign(name, value);
    return added;
}

bool OldConsole::addConstant(const std::string& name, const std::string& value) {
    // Unlike a variable, a constant keeps its first value within a level; an inner level may still
    // define the same name.
    if (!mCurrentLevel->constants.emplace(name, value).second)
        return false;
    if (!words::hasPrefix(name, "c_"))
        ++mCurrentLevel->plainConstantNames;
    return true;
}

bool OldConsole::hasPlainConstantNames() const {
    for (int d = mDepth; d >= 0; --d)
        if (mLevels[d].plainConstantNames > 0)
            return true;
    return false;
}

bool OldConsole::setVariable(const std::string& name, const std::string& value) {
    // Finds the nearest level with the name, so an inner scope can change an outer variable; it
    // never creates one.
    auto* found = const_cast<std::string*>(findVariable(name));
    if (!found)
        return false;
    *found = value;
    return true;
}

namespace {
bool copyIfFound(const std::string* found, std::string& value) {
    if (found)
        value = *found;
    return found != nullptr;
}
}  // namespace

bool OldConsole::exchangeVariable(const std::string& name, std::string& value) const {
    return copyIfFound(findVariable(name), value);
}

bool OldConsole::exchangeConstant(const std::string& name, std::string& value) const {
    return copyIfFound(findConstant(name), value);
}

namespace {
// "name value" per line, each level from 0 up, with the level in brackets above level 0.
template <class Levels, class Names>
std::string listNames(const Levels& levels, int depth, const std::string& prefix, Names names) {
    std::ostringstream out;
    for (int d = 0; d <= depth; ++d) {
        for (const auto& [name, value] : levels[d].*names) {
            if (!equalsIgnoreCase(name, prefix, static_cast<int>(prefix.size())))
                continue;
            out << name << ' ' << value;
            if (d != 0)
                out << " (" << d << ')';
            out << '\n';
        }
    }
    return out.str();
}
}  // namespace

std::string OldConsole::listVariables(const std::string& prefix) {
    return listNames(mLevels, mDepth, prefix, &Level::variables);
}

std::string OldConsole::listConstants(const std::string& prefix) {
    return listNames(mLevels, mDepth, prefix, &Level::constants);
}

bool OldConsole::calcBooleanExpr(const std::string& left, const std::string& op, const std::string& right,
    bool& value, std::string& error) {
    // Success is judged by the error text; value carries the outcome of the comparison.
    value = console_expr(left, op, right, error);
    return error.empty();
}

void OldConsole::output(const std::string& text) {
    if (mIsMain && !secondaryConsoles.empty()) {
        // Each line of the copy starts with "##".
        std::string copy = "##";
        // "a\nb\n" becomes "##a\n##b\n": a final line feed starts no new line, so no mark follows
        // it.
        for (std::size_t i = 0; i < text.size(); ++i) {
            copy += text[i];
            if (text[i] == '\n' && i + 1 < text.size())
                copy += "##";
        }
        // Secondary consoles are not main ones, so their own output copies no further.
        for (OldConsole* console : secondaryConsoles)
            console->output(copy);
    }
    if (mainConsoleEcho && this == mainConsole && MacIsMainThread())
        mainConsoleEcho(text);
    mView.print(text);
}

}  // namespace quor::tal2::io
