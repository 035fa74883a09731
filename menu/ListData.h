#pragma once
// Data over several data: a list answering the indexed operations element by element, one element picked
// by another data, the number of elements, and texts joined one after the other.
#include "menu/Data.h"
#include "menu/ObjectList.h"

namespace quor::vyne {

// Unindexed it stands for its first element, indexed for the element at the index.
class DataListData : public Data {
    VYNE_CLASS(DataListData)

public:
    explicit DataListData(const char* name = nullptr) : Data(name) {}
    bool set(System& system, const char* text) override;
    bool set(System& system, const wchar_t* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool set(System& system, int index, const char* text) override;
    bool set(System& system, int index, const wchar_t* text) override;
    bool set(System& system, int index, float value) override;
    float value(System& system, int index) override;
    int character(System& system, int index, int position) override;
    int indexCount(System& system) override;
    Data* dataAt(int index) override;
    bool onStream(System& system, Stream& stream) override;
    ObjectList& list() { return mList; }

private:
    Data* first();

    ObjectList mList{Data::absoluteClass()};
};

// The element of mData that mIndex picks, its value cut towards zero.
class IndexDataData : public Data {
    VYNE_CLASS(IndexDataData)

public:
    explicit IndexDataData(const char* name = nullptr) : Data(name) {}
    using Data::character;
    using Data::set;
    using Data::value;
    bool set(System& system, const char* text) override;
    bool set(System& system, const wchar_t* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;

    Data* mData = nullptr;
    Data* mIndex = nullptr;

private:
    // Cut towards zero and held inside the int range.
    int pick(System& system);
};

// The element count of its data, as a number and as decimal text.
class IndexCountData : public Data {
    VYNE_CLASS(IndexCountData)

public:
    explicit IndexCountData(const char* name = nullptr) : Data(name) {}
    using Data::character;
    using Data::value;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;

    Data* mData = nullptr;
};

// Each read walks the list and measures the texts before the one asked for.
class ConcatenateListData : public Data {
    VYNE_CLASS(ConcatenateListData)

public:
    explicit ConcatenateListData(const char* name = nullptr) : Data(name) {}
    using Data::character;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;
    ObjectList& list() { return mList; }

private:
    ObjectList mList{Data::absoluteClass()};
};

void registerListDataClasses();

}  // namespace quor::vyne
