/*
 * Builds the tree from expat's callbacks, which share a TreeBuilder passed as user data: a start
 * tag adds an element and opens it, text goes to the innermost open element, and an end tag closes
 * it. parseXml() hands the tree over only when the whole text parsed, so a partial tree is dropped
 * with the builder.
 */
#include "tests/support/XmlDocument.h"

#include <expat.h>

#include <memory>

namespace tarvos::test {

namespace {

struct TreeBuilder {
    std::optional<XmlElement> root;
    // The open elements, innermost last; pointers into the tree, which only grows at its open end.
    std::vector<XmlElement*> open;
};

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& builder = *static_cast<TreeBuilder*>(data);
    XmlElement element;
    element.name = name;
    // expat passes names and values in turn, ended by a null: "id", "7", null gives
    // attributes["id"] = "7".
    for (const XML_Char** at = attributes; at[0]; at += 2)
        element.attributes[at[0]] = at[1];
    if (builder.open.empty()) {
        builder.root = std::move(element);
        // The address is taken after the move, since it must be that of the stored element and not
        // of the local one.
        builder.open.push_back(&*builder.root);
        return;
    }
    std::vector<XmlElement>& siblings = builder.open.back()->children;
    // Growing the vector may move the earlier siblings, but those are closed and no pointer in
    // open leads to them. The parent itself does not move.
    siblings.push_back(std::move(element));
    builder.open.push_back(&siblings.back());
}

// expat reports a mismatched end tag as an error instead of calling this, so an element is open
// here.
void XMLCALL endElement(void* data, const XML_Char*) { static_cast<TreeBuilder*>(data)->open.pop_back(); }

// expat may deliver one text in several pieces, none of them null-terminated, hence the append by
// length. For <a>x<b/>y</a> the text of a becomes "xy".
void XMLCALL characters(void* data, const XML_Char* text, int length) {
    auto& builder = *static_cast<TreeBuilder*>(data);
    if (!builder.open.empty())
        builder.open.back()->text.append(text, static_cast<std::size_t>(length));
}

}  // namespace

// The pointers lead into children and hold only while that vector is unchanged.
std::vector<const XmlElement*> XmlElement::all(const std::string& childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children)
        if (child.name == childName)
            found.push_back(&child);
    return found;
}

// A child lacking the attribute does not match, even when the value sought is empty.
const XmlElement* XmlElement::find(const std::string& childName, const std::string& attribute,
    const std::string& value) const {
    for (const XmlElement* child : all(childName)) {
        const auto it = child->attributes.find(attribute);
        if (it != child->attributes.end() && it->second == value)
            return child;
    }
    return nullptr;
}

XmlDocument parseXml(const std::string& text) {
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
    TreeBuilder builder;
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), startElement, endElement);
    XML_SetCharacterDataHandler(parser.get(), characters);
    XmlDocument document;
    // XML_TRUE marks this as the last piece, so a document that ends with an element still open,
    // or an empty text, is an error.
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK) {
        document.error = "line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                         XML_ErrorString(XML_GetErrorCode(parser.get()));
        return document;
    }
    document.root = std::move(builder.root);
    return document;
}

}  // namespace tarvos::test
