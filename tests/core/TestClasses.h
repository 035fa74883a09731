#pragma once
// A tiny test module: shapes behind one interface, a class with no interface beyond IBase, and a
// module whose class and singleton lists the test chooses. Objects count themselves.
#include "core/ModuleBase.h"
#include "core/RefCounted.h"

#include <string>
#include <vector>

namespace quor::tal2::test {

inline constexpr unsigned int IID_IShape = 900001;
inline constexpr unsigned int CID_Triangle = 900101;
inline constexpr unsigned int CID_Square = 900102;
inline constexpr unsigned int CID_Plain = 900103;

struct Census {
    static inline int live = 0;
    static inline int created = 0;
};

class IShape : public IBase {
public:
    static constexpr unsigned int IID = IID_IShape;

    virtual int sides() = 0;
    virtual int serial() = 0;  // creation order over all test objects

protected:
    ~IShape() = default;
};

template <class Itf>
class Counted : public RefCounted<Itf> {
public:
    Counted() : mSerial(++Census::created) { ++Census::live; }
    ~Counted() override { --Census::live; }

protected:
    int mSerial;
};

template <int Sides>
class Shape : public Counted<IShape> {
public:
    int sides() override { return Sides; }
    int serial() override { return mSerial; }
};

using Triangle = Shape<3>;
using Square = Shape<4>;
using Plain = Counted<IBase>;

// Modules are not counted in the census: the registry keeps them alive.
class TestModule : public ModuleBase {
public:
    TestModule(std::string name, std::vector<ClassRegInfo> classes, std::vector<SingletonRegInfo> singletons = {})
        : mName(std::move(name)), mClasses(std::move(classes)), mSingletons(std::move(singletons)) {}
    ~TestModule() override { destroyed().push_back(mName); }

    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.insert(classes.end(), mClasses.begin(), mClasses.end());
    }
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override {
        singletons.insert(singletons.end(), mSingletons.begin(), mSingletons.end());
    }
    bool init() override { return true; }
    bool close() override { return true; }

    // Names of the modules destroyed so far, in order.
    static std::vector<std::string>& destroyed() {
        static std::vector<std::string> names;
        return names;
    }

private:
    std::string mName;
    std::vector<ClassRegInfo> mClasses;
    std::vector<SingletonRegInfo> mSingletons;
};

// The three test classes under their ids and names.
inline std::vector<ClassRegInfo> shapeClasses() {
    return {{CID_Triangle, "test.Shape.Triangle", standardFactory<Triangle>},
            {CID_Square, "test.Shape.Square", standardFactory<Square>},
            {CID_Plain, "test.Plain", standardFactory<Plain>}};
}

}  // namespace quor::tal2::test
