#pragma once
// What other code reads and edits of a bundle template: its ordered list of members, each naming an
// object template and placing that template's object inside the bundle.
#include "core/IBase.h"
#include "core/Matrix4.h"

#include <string>

namespace quor::tal2::world {

inline constexpr unsigned int IID_IBundleTemplate = 50021;

class IBundleTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_IBundleTemplate;

    // Appends a member; the new member count.
    virtual int addTemplate(const std::string& templateName) = 0;
    // Out-of-range indexes are ignored.
    virtual void removeTemplate(int index) = 0;
    virtual int getNoTemplates() = 0;
    virtual void setTransformation(const Mat4& transformation, int index) = 0;
    // Empty for an index out of range.
    virtual std::string getTemplate(int index) = 0;
    // The identity for an index out of range.
    virtual const Mat4& getTransformation(int index) = 0;

protected:
    ~IBundleTemplate() = default;
};

}  // namespace quor::tal2::world
