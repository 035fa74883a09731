#pragma once
// What every sub-shader builder shares: the parameters of the shader being built, by name without regard
// to case, each of one type. The typed reads leave the caller's value when the name is absent or holds
// another type.
#include "core/StringHelpers.h"
#include "core/Vector.h"
#include "rend/api/IShader.h"

#include <map>
#include <string>
#include <variant>

namespace quor::tal2::rend {

template <class Itf>
class BSubShaderBuilder : public Itf {
public:
    void setStringParam(const std::string& name, const std::string& value) override { mParams[name] = value; }
    void setFloatParam(const std::string& name, float value) override { mParams[name] = value; }
    void setIntegerParam(const std::string& name, int value) override { mParams[name] = value; }
    void setBoolParam(const std::string& name, bool value) override { mParams[name] = value; }
    void setVectorParam(const std::string& name, const Vec4& value) override { mParams[name] = value; }

    // True with the value written when the key holds that type; false leaves the caller's value (its default).
    bool getParamString(const std::string& name, std::string& value) const { return read(name, value); }
    bool getParamFloat(const std::string& name, float& value) const { return read(name, value); }
    bool getParamVector(const std::string& name, Vec4& value) const { return read(name, value); }
    // A boolean, or an integer or float of exactly 0 or 1.
    bool getParamBool(const std::string& name, bool& value) const {
        if (read(name, value))
            return true;
        int whole = -1;
        float number = -1.0f;
        if (read(name, whole) && (whole == 0 || whole == 1)) {
            value = whole == 1;
            return true;
        }
        if (read(name, number) && (number == 0.0f || number == 1.0f)) {
            value = number == 1.0f;
            return true;
        }
        return false;
    }
    void clearParams() { mParams.clear(); }

protected:
    ~BSubShaderBuilder() = default;

private:
    using Value = std::variant<std::string, float, int, bool, Vec4>;

    template <class T>
    bool read(const std::string& name, T& value) const {
        auto found = mParams.find(name);
        if (found == mParams.end() || !std::holds_alternative<T>(found->second))
            return false;
        value = std::get<T>(found->second);
        return true;
    }

    std::map<std::string, Value, NoCaseStringCompare> mParams;
};

}  // namespace quor::tal2::rend
