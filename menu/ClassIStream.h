#pragma once
// The readers and writers of menu object files ("VyneFile 2.0"): a header, a string table of every object
// and class name, then the body, in which each static string is a table index.
#include "menu/ProxyIStream.h"
#include "menu/ProxyOStream.h"

namespace quor::vyne {

inline constexpr int kFileStringLimit = 511;
inline constexpr int kFileBodyLimit = 524288;

class ClassIStream : public ProxyIStream {
    VYNE_CLASS(ClassIStream)

public:
    static const char* const fileVersion;

    // Owns inner.
    explicit ClassIStream(IStream* inner = nullptr) : ProxyIStream(inner, true) {}
    ~ClassIStream() override;

    bool streamStart(System& system);
    bool streamStaticString(System& system, char* buffer, int capacity, const char* label) override;
    int position() override;
    bool setPosition(int position) override;

private:
    char* mTable[kFileStringLimit + 1] = {};
    int mCount = 0;
    int mBodyStart = 0;
};

class ClassOStream : public ProxyOStream {
public:
    // Owns target.
    explicit ClassOStream(OStream* target);
    ~ClassOStream() override;

    bool streamStaticString(System& system, const char* text, const char* label) override;
    bool streamFinished(System& system);

private:
    char* mTable[kFileStringLimit + 1] = {};
    int mCount = 0;
    OStream* mTarget;
    MemoryOStream* mBody;
};

void registerClassIStreamClasses();

}  // namespace quor::vyne
