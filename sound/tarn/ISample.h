#pragma once
// A sample read from a file, counted by its users; the first release of one never given a reference deletes
// it.
namespace quor::tarn {

class ISample {
public:
    // The new count; at 0 the sample is gone.
    virtual int release() {
        --m_refCount;
        return m_refCount;
    }

protected:
    virtual ~ISample() = default;
    int m_refCount = 0;
};

}  // namespace quor::tarn
