/*
 * Passes Data's reads and writes on to other data, held in an ObjectList or behind a pointer, so
 * no class here stores a value of its own. Targets are looked up afresh on each call, so a list or
 * an index may change between calls with nothing to refresh. Reads answer 0 when the element or
 * pointer is missing; for writes DataListData then answers false and IndexDataData true. Each
 * onStream streams the Object part first and stops at the first step that fails.
 */
#include "menu/ListData.h"

#include "core/MathScalar.h"
#include "menu/NumberText.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(DataListData, Data, "quor::vyne::DataListData")
VYNE_DEFINE_CLASS(IndexDataData, Data, "quor::vyne::IndexDataData")
VYNE_DEFINE_CLASS(IndexCountData, Data, "quor::vyne::IndexCountData")
VYNE_DEFINE_CLASS(ConcatenateListData, Data, "quor::vyne::ConcatenateListData")

Data* DataListData::first() { return classCast<Data>(mList.objectFromHandle(mList.firstHandle())); }

// A null answer means there is no element to use, so the indexed reads and writes below test it
// before going on.
Data* DataListData::dataAt(int index) { return classCast<Data>(mList.objectFromIndex(index)); }

bool DataListData::set(System& system, const char* text) {
    Data* d = first();
    return d && d->set(system, text);
}

bool DataListData::set(System& system, const wchar_t* text) {
    Data* d = first();
    return d && d->set(system, text);
}

bool DataListData::set(System& system, float value) {
    Data* d = first();
    return d && d->set(system, value);
}

float DataListData::value(System& system) {
    Data* d = first();
    return d ? d->value(system) : 0.0f;
}

int DataListData::character(System& system, int position) {
    Data* d = first();
    return d ? d->character(system, position) : 0;
}

bool DataListData::set(System& system, int index, const char* text) {
    Data* d = dataAt(index);
    return d && d->set(system, text);
}

bool DataListData::set(System& system, int index, const wchar_t* text) {
    Data* d = dataAt(index);
    return d && d->set(system, text);
}

// True tells that the element exists; unlike the two text overloads, this one does not pass on the
// element's own answer.
bool DataListData::set(System& system, int index, float value) {
    Data* d = dataAt(index);
    if (!d)
        return false;
    d->set(system, value);
    return true;
}

float DataListData::value(System& system, int index) {
    Data* d = dataAt(index);
    return d ? d->value(system) : 0.0f;
}

int DataListData::character(System& system, int index, int position) {
    Data* d = dataAt(index);
    return d ? d->character(system, position) : 0;
}

int DataListData::indexCount(System&) { return mList.objectCount(); }

bool DataListData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamList(system, mList, "Data list");
}

int IndexDataData::pick(System& system) { return tal2::truncToInt(mIndex->value(system)); }

bool IndexDataData::set(System& system, const char* text) {
    if (mData && mIndex)
        mData->set(system, pick(system), text);
    return true;
}

// An unset pointer answers true with nothing written; otherwise the answer is that of mData.
bool IndexDataData::set(System& system, const wchar_t* text) {
    return !mData || !mIndex || mData->set(system, pick(system), text);
}

bool IndexDataData::set(System& system, float value) {
    return !mData || !mIndex || mData->set(system, pick(system), value);
}

float IndexDataData::value(System& system) { return mData && mIndex ? mData->value(system, pick(system)) : 0.0f; }

int IndexDataData::character(System& system, int position) {
    return mData && mIndex ? mData->character(system, pick(system), position) : 0;
}

bool IndexDataData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, mData, "Data", nullptr) &&
           stream.streamData(system, mIndex, "Index", nullptr);
}

float IndexCountData::value(System& system) { return mData ? static_cast<float>(mData->indexCount(system)) : 0.0f; }

int IndexCountData::character(System& system, int position) {
    if (!mData)
        return 0;
    char text[NumberFormat<int>::size];
    // The text can take 12 characters with its terminator, so the buffer must hold at least that
    // many.
    Memory::intToString(mData->indexCount(system), text);
    return textCharacter(text, position);
}

bool IndexCountData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, mData, "Data", nullptr);
}

// Finds the element whose span covers the position, then asks it with a position relative to its
// own start. With "ab" and "cde", position 3 is past the first span (0 to 1), start becomes 2, and
// the second element is asked for its character 1, 'd'. An empty text adds nothing to start and is
// passed over.
int ConcatenateListData::character(System& system, int position) {
    int start = 0;
    for (List::Handle h = mList.firstHandle(); h != 0; h = mList.nextHandle(h)) {
        Data* d = classCast<Data>(mList.objectFromHandle(h));
        if (!d)
            return 0;
        const int length = d->stringLength(system);
        if (position < start + length)
            return d->character(system, position - start);
        start += length;
    }
    // A position past the last text reads as 0, which ends the joined text like a terminator.
    return 0;
}

bool ConcatenateListData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamList(system, mList, "Data list");
}

void registerListDataClasses() {
    DataListData::absoluteClass();
    IndexDataData::absoluteClass();
    IndexCountData::absoluteClass();
    ConcatenateListData::absoluteClass();
}

}  // namespace quor::vyne
