// Tab completion of object and member names: one Tab completes as far as the candidates agree, a
// second on the unchanged line lists them, a third (for members) lists them with their signatures.
#include "io/console/ConsoleView.h"

#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "io/console/ConsoleWords.h"

#include <algorithm>
#include <set>
#include <vector>

namespace quor::tal2::io {

using namespace words;

namespace {

// Builds the text listed after a member name. Optional arguments share one pair of brackets: with
// min 1, max 3 and types A, B, C returning R it gives " A [B C] -> R", and a range adds " (low,
// high)".
std::string signatureOf(const ConsoleObject& binding) {
    std::string text;
    const int min = binding.getMinNoArgs(), max = binding.getMaxNoArgs();
    const bool optional = min != max;
    for (int j = 0; j < max; ++j) {
        text += optional && j == min ? " [" : " ";
        text += mainConsoleObjects.typeAsString(binding.getArgType(j));
    }
    if (optional && max > 0)
        text += "]";
    text += " -> " + mainConsoleObjects.typeAsString(binding.getReturnType());
    if (binding.hasRange()) {
        auto [low, high] = binding.getRangeAsString();
        text += " (" + low + ", " + high + ")";
    }
    return text;
}

// Folds only A to Z, so the result does not depend on the locale.
char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Length of the prefix two texts share without regard to case.
std::size_t sharedLength(const std::string& a, const std::string& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && fold(a[n]) == fold(b[n]))
        ++n;
    return n;
}

}  // namespace

// Works on the first word of the input line, and replaces the whole line when candidates are
// found. The repeat count, the length the last Tab left and whether it completed a member carry
// over between calls.
void ConsoleView::autoCompletion(Console& console) {
    const int length = static_cast<int>(mInputLine.size());
    mCompletionRepeat = length == mCompletionLength ? mCompletionRepeat + 1 : 0;
    // The line is repeated above a listing. mCompletionMembers still holds the previous Tab's
    // answer here, because this line has not been split yet.
    if (mCompletionRepeat == 1 || (mCompletionRepeat == 2 && mCompletionMembers))
        console.output(mPrompt + mInputLine);

    std::size_t start = skipSpace(mInputLine, 0);
    std::size_t end = wordEnd(mInputLine, start);
    if (skipSpace(mInputLine, end) < mInputLine.size())
        return;  // arguments are being typed
    const std::string word = mInputLine.substr(start, end - start);
    const std::size_t dot = word.find('.');
    const bool members = dot != std::string::npos;
    const std::string objectPart = word.substr(0, dot);
    const int wordLength = static_cast<int>(word.size());

    std::vector<std::string> candidates;
    // An object has one binding per member, so without this set its name would become a candidate
    // many times.
    std::set<std::string, NoCaseStringCompare> seenObjects;
    for (ConsoleObject* binding : mainConsoleObjects.getConsoleObjects()) {
        if (!binding->isActive())
            continue;
        const std::string objectName = binding->getObjectName();
        if (!members) {
            if (!seenObjects.insert(objectName).second)
                continue;
            const std::string text = objectName + ".";
            if (!equalsIgnoreCase(text, word, wordLength))
                continue;
            candidates.push_back(text);
            if (mCompletionRepeat == 1)
                console.output(text);
            continue;
        }
        if (!equalsIgnoreCase(objectName, objectPart))
            continue;
        // Members that need full access are not offered on a console that lacks it.
        if (!(console.getAccess() & FullAccess) && (binding->getAccess() & FullAccess))
            continue;
        const std::string completion = objectName + "." + binding->getFunctionName();
        const std::string text = completion + " ";
        if (!equalsIgnoreCase(text, word, wordLength))
            continue;
        candidates.push_back(completion);
        if (mCompletionRepeat == 1)
            console.output(text);
        else if (mCompletionRepeat == 2)
            console.output(text + signatureOf(*binding));
    }
    // Stored before the empty check, so that a Tab without candidates also counts towards the
    // repeat.
    mCompletionMembers = members;
    mCompletionLength = length;
    if (candidates.empty())
        return;

    const std::string& first = candidates.front();
    std::size_t shared = first.size();
    bool allSame = true;
    for (const std::string& candidate : candidates) {
        // The typed word is the lower bound, so completion never shortens it. Typing "Console.e"
        // with the candidates "Console.echo" and "Console.echoErrors" gives 12 characters,
        // "Console.echo".
        shared = std::min(shared, std::max(sharedLength(first, candidate), word.size()));
        allSame = allSame && equalsIgnoreCase(candidate, first);
    }
    // Several bindings of one name count as a single candidate. A finished member gets a blank,
    // ready for arguments; an object already ends in its dot.
    mInputLine = allSame ? first + (members ? " " : "") : first.substr(0, shared);
    // The completed line's length is what the next Tab compares with, so pressing Tab again lists
    // instead of starting over.
    mCompletionLength = static_cast<int>(mInputLine.size());
}

}  // namespace quor::tal2::io
