/*
 * Holds the thresholds of the selector template kinds, makes selectors from them and writes them
 * back as script. Threshold lists are kept ascending as values arrive, whatever order the script
 * adds them in. Each makeScript builds its whole text in memory and hands it to the stream in one
 * call. The create line leads, because running it makes the new template active and the lines
 * after it act on the active template.
 */
#include "world/services/LodSelectorTemplates.h"

#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "world/services/LodSelectors.h"
#include "world/object/ScriptText.h"

#include <algorithm>
#include <sstream>

namespace quor::tal2::world {

namespace {

// Inserts before the first value not less than it: the list stays ascending, an equal value goes first.
void insertAscending(std::vector<float>& values, float value) {
    // Adding 30 to {10, 50} gives {10, 30, 50}, so the value at index 1 changes from 50 to 30. An
    // index is therefore stable only once all values are in.
    values.insert(std::lower_bound(values.begin(), values.end(), value), value);
}

// The index-th value; 0 (reported) for an index at or past the end.
float lodValueAt(const std::vector<float>& values, unsigned int index, const std::string& templateName,
    const char* what) {
    // The index is unsigned, so this one test also covers a negative console argument: -1 arrives
    // as a huge number and ends in the report below.
    if (index < values.size())
        return values[index];
    debugError() << "LodSelectorTemplate " << templateName << ": no " << what << " " << index << " (it has "
                 << values.size() << ")";
    // A stored threshold can be 0 too, so the result alone does not tell a caller that the index
    // was wrong.
    return 0.0f;
}

// A selector of the kind from the pool, initialised from the template; null without the pool.
template <class Selector, class Template, class... Extra>
ILodSelector* makeLodSelector(Template* selectorTemplate, Extra... extra) {
    auto* selector = new Selector();
    if (!selector)
        return nullptr;
    // Any extra values go to init after the template, for kinds whose selector needs more than the
    // template pointer.
    selector->init(selectorTemplate, extra...);
    return selector;
}

// The header of a kind: "LodSelectorTemplate.create <kind> <name>" with the line end the kind uses, then
// the path (which selectors need as much as the thresholds) when there is one.
void writeCreateLines(std::ostringstream& text, const char* kind, const std::string& name, const std::string& path,
    const char* lineEnd) {
    // The name is written through scriptArg, as is the path, so that each is read back as one
    // argument.
    text << "LodSelectorTemplate.create " << kind << ' ' << scriptArg(name) << lineEnd;
    if (!path.empty())
        text << "LodSelectorTemplate.path " << scriptArg(path) << '\n';
}

// One command per value, in list order. As the list is ascending and reading it back inserts in
// order, a saved template gets the same list again.
void writeValueLines(std::ostringstream& text, const char* command, const std::vector<float>& values) {
    for (float value : values) {
        text << "LodSelectorTemplate." << command << ' ';
        writeFloat(text, value);
        text << "\r\n";
    }
}

// The comment that heads the distance-compare kinds.
void writeBanner(std::ostringstream& text, const std::string& name) {
    text << "\n\nrem *** " << scriptArg(name) << " ***\n";
}

}  // namespace

ILodSelector* DistLodSelectorTemplate::createLodSelector() { return makeLodSelector<DistLodSelector>(this); }

void DistLodSelectorTemplate::addLodDistance(float distance) { insertAscending(mLodDistances, distance); }

float DistLodSelectorTemplate::getLodDistance(unsigned int index) {
    return lodValueAt(mLodDistances, index, mName, "distance");
}

// An empty list adds no lines, so a template without distances is saved as its create line and, if
// set, its path.
bool DistLodSelectorTemplate::makeScript(io::IStream* stream) {
    std::ostringstream text;
    writeCreateLines(text, "DistanceSelector", mName, mPath, "\r\n");
    writeValueLines(text, "addLodDistance", mLodDistances);
    return writeScriptText(stream, text.str());
}

ILodSelector* CompareLodSelectorTemplate::createLodSelector() { return makeLodSelector<CompareLodSelector>(this); }

void CompareLodSelectorTemplate::addLodComparison(float value) { insertAscending(mLodComparisons, value); }

float CompareLodSelectorTemplate::getLodComparison(unsigned int index) {
    return lodValueAt(mLodComparisons, index, mName, "comparison");
}

bool CompareLodSelectorTemplate::makeScript(io::IStream* stream) {
    std::ostringstream text;
    writeCreateLines(text, "CompareSelector", mName, mPath, "\r\n");
    writeValueLines(text, "addLodComparison", mLodComparisons);
    return writeScriptText(stream, text.str());
}

ILodSelector* DistCompareLodSelectorTemplate::createLodSelector() {
    // This kind has a single distance instead of a list, and it is handed to the selector next to
    // the template.
    return makeLodSelector<DistCompareLodSelector>(this, mLodDistance);
}

void DistCompareLodSelectorTemplate::addLodComparison(float value) { insertAscending(mLodComparisons, value); }

float DistCompareLodSelectorTemplate::getLodComparison(unsigned int index) {
    return lodValueAt(mLodComparisons, index, mName, "comparison");
}

bool DistCompareLodSelectorTemplate::makeScript(io::IStream* stream) {
    std::ostringstream text;
    writeBanner(text, mName);
    writeCreateLines(text, "DistCompareSelector", mName, mPath, "\n");
    // A distance of 0 is left out of the script. Otherwise the value is wrapped in a one-element
    // list to share the line writer.
    if (mLodDistance != 0.0f)
        writeValueLines(text, "addLodDistance", {mLodDistance});
    writeValueLines(text, "addLodComparison", mLodComparisons);
    return writeScriptText(stream, text.str());
}

// The reverse of the kind above: a list of distances and a single comparison value, both reached
// through the template pointer, so init gets nothing extra.
ILodSelector* DistCompareLodSelectorTemplate2::createLodSelector() {
    return makeLodSelector<DistCompareLodSelector2Impl>(this);
}

void DistCompareLodSelectorTemplate2::addLodDistance(float distance) { insertAscending(mLodDistances, distance); }

float DistCompareLodSelectorTemplate2::getLodDistance(unsigned int index) {
    return lodValueAt(mLodDistances, index, mName, "distance");
}

bool DistCompareLodSelectorTemplate2::makeScript(io::IStream* stream) {
    std::ostringstream text;
    writeBanner(text, mName);
    writeCreateLines(text, "DistCompareSelector2", mName, mPath, "\n");
    // Written only when set; a template read back from a script without this line keeps its
    // initial setting.
    if (mHasDestroyedLod)
        text << "LodSelectorTemplate.hasDestroyedLod 1\n";
    writeValueLines(text, "addLodDistance", mLodDistances);
    // A comparison value of 0 is left out, like the single distance of the other distance-compare
    // kind. With distances 20 and 40 and a comparison of 1, the script has two addLodDistance
    // lines and then one addLodComparison line.
    if (mLodComparison != 0.0f) {
        text << "LodSelectorTemplate.addLodComparison ";
        writeFloat(text, mLodComparison);
        text << '\n';
    }
    // The result is that of the one write, so a failure reaches the manager's makeScript and stops
    // the save there.
    return writeScriptText(stream, text.str());
}

}  // namespace quor::tal2::world
