#pragma once
// A whole XML document read with a real parser (expat) into a small tree, for tests of files a program
// writes for other programs: a document that is not well-formed gives no tree, only the parser's message and
// line. Names are kept as written, prefixes included ("gw:log"); texts come as UTF-8.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    // The character data directly inside, in one piece.
    std::string text;
    std::vector<XmlElement> children;

    // The children of that name, in order.
    std::vector<const XmlElement*> all(const std::string& childName) const;
    // The first child of that name whose attribute has the value; null when none has.
    const XmlElement* find(const std::string& childName, const std::string& attribute, const std::string& value) const;
};

struct XmlDocument {
    std::optional<XmlElement> root;
    // "line 12: mismatched tag" when not well-formed; empty otherwise.
    std::string error;
};

XmlDocument parseXml(const std::string& text);

}  // namespace tarvos::test
