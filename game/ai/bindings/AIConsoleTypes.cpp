#include "game/ai/bindings/AIConsoleTypes.h"

#include <cctype>
#include <istream>

namespace quor::gw::ai {

using quor::tal2::console::InputText;
using quor::tal2::console::writeResult;

namespace {

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool atEnd(std::istream& in) { return in.peek() == std::char_traits<char>::eof(); }

// After one element: true when a blank or the end closes the list (only blanks may follow), false when a
// separator was taken for the next element. closed is false for text that cannot go on.
bool closes(std::istream& in, bool& ok) {
    const int next = in.peek();
    if (next == std::char_traits<char>::eof() || isBlank(next)) {
        in >> std::ws;
        ok = atEnd(in);
        return true;
    }
    in.get();
    // The next element follows the separator directly.
    ok = !atEnd(in) && !isBlank(in.peek());
    return !ok;
}

// A float that starts right here: no blank before it (the stream would skip one).
bool readFloatHere(std::istream& in, float& value) {
    if (atEnd(in) || isBlank(in.peek()))
        return false;
    return static_cast<bool>(in >> value);
}

}  // namespace

bool readMapPosition(const std::string& text, MapPos& position) {
    InputText input(text);
    std::istream& in = input.stream();
    in >> std::ws;
    float coordinates[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0;; ++i) {
        if (!readFloatHere(in, coordinates[i]))
            return false;
        if (atEnd(in) || isBlank(in.peek()))
            break;
        if (i == 2 || in.get() != '/')
            return false;
    }
    if (!(in >> std::ws).eof())
        return false;
    position.set(MapPos::toCell(coordinates[0]), MapPos::toCell(coordinates[1]), MapPos::toCell(coordinates[2]));
    return true;
}

void writeMapPosition(std::ostream& out, const MapPos& position) {
    out << position.getX() << '/' << position.getY() << '/' << position.getZ();
}

bool readPointList(const std::string& text, std::list<quor::tal2::Vec2>& points) {
    points.clear();
    InputText input(text);
    std::istream& in = input.stream();
    in >> std::ws;
    for (bool ok = true;;) {
        float x = 0.0f, y = 0.0f;
        if (!readFloatHere(in, x) || atEnd(in) || isBlank(in.peek()))
            return false;
        in.get();
        if (!readFloatHere(in, y))
            return false;
        points.emplace_back(x, y);
        if (closes(in, ok) || !ok)
            return ok;
    }
}

void writePointList(std::ostream& out, const std::list<quor::tal2::Vec2>& points) {
    const char* separator = "";
    for (const quor::tal2::Vec2& point : points) {
        out << separator;
        writeResult(out, point.x);
        out << '/';
        writeResult(out, point.y);
        separator = ",";
    }
}

bool readNumberList(const std::string& text, std::vector<unsigned int>& numbers) {
    numbers.clear();
    InputText input(text);
    std::istream& in = input.stream();
    in >> std::ws;
    for (bool ok = true;;) {
        // The stream would take a sign and wrap a negative number around.
        if (!std::isdigit(in.peek()))
            return false;
        unsigned int number = 0;
        if (!(in >> number))
            return false;
        numbers.push_back(number);
        if (closes(in, ok) || !ok)
            return ok;
    }
}

void writeNumberList(std::ostream& out, const std::vector<unsigned int>& numbers) {
    const char* separator = "";
    for (unsigned int number : numbers) {
        out << separator << number;
        separator = ",";
    }
}

}  // namespace quor::gw::ai
