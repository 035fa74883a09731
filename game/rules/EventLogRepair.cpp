/*
 * Repairs event logs that break off in the middle by scanning their markup with a stack of open
 * elements. closeIncompleteEventLogs() reads each matching file into memory and hands the text to
 * closedEventLogText(), which remembers where the last complete piece of markup ended. If that
 * gives a closed text, it replaces the file. If it gives none, the root's end tag decides: a file
 * that has it is left alone, and one without it is renamed.
 */
#include "game/rules/EventLogRepair.h"

#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr const char* kClosingNote = "<!-- closed as incomplete: the server did not stop cleanly -->\n";

// The end of the markup that begins at "at" (its '<'), quoted attribute values stepped over; npos when it is cut.
std::size_t markupEnd(const std::string& text, std::size_t at) {
    // These three forms end at their own closing marks, since a '>' or a quote inside them has no
    // meaning.
    for (const auto& [opening, closing] : {std::pair<const char*, const char*>{"<?", "?>"}, {"<!--", "-->"},
             {"<![CDATA[", "]]>"}}) {
        if (text.compare(at, std::char_traits<char>::length(opening), opening) == 0) {
            const std::size_t end = text.find(closing, at + 2);
            return end == std::string::npos ? end : end + std::char_traits<char>::length(closing);
        }
    }
    // Holds the quote character that is open, so a '>' inside an attribute value does not end the
    // tag and the other kind of quote does not end the value.
    char quote = 0;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return i + 1;
    }
    return std::string::npos;
}

// Expects markup from '<' to '>'. An end tag has its slash skipped, so start and end tag of one
// element give the same name and can be compared.
std::string elementName(const std::string& markup) {
    const std::size_t from = markup[1] == '/' ? 2 : 1;
    const std::size_t end = markup.find_first_of(" \t\r\n/>", from);
    return markup.substr(from, end - from);
}

// A name as the writer writes them (letters, digits, '_', ':', '.', '-'; not starting with a digit, '.' or '-').
bool writersName(const std::string& name) {
    const auto nameByte = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_:.-", c); };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) && name[0] != '.' && name[0] != '-' &&
           std::all_of(name.begin(), name.end(), nameByte);
}

// A file that cannot be opened reads as an empty text, the same as a file with nothing in it.
std::string readWhole(const io::GamePath& path) {
    SmartPtr<io::IStream> file(io::fileManager->open(path, io::FM_OPEN_EXISTING, io::FA_READ, 0));
    std::string text;
    if (!file)
        return text;
    char buffer[4096];
    for (unsigned int got; (got = file->read(buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    return text;
}

bool isEventLogName(const std::string& name) {
    // The prefix and the ending take 7 characters, so at least one more must stand between them.
    // Compressed logs end in ".zxml" and do not match.
    return name.rfind("ev_", 0) == 0 && name.size() > 7 && name.ends_with(".xml");
}

}  // namespace

// Example: a log, a round and half an event tag are cut after the round's start tag, and then the
// round and the log are closed in that order.
std::optional<std::string> closedEventLogText(const std::string& text) {
    std::vector<std::string> open;
    bool rootSeen = false;
    std::size_t whole = 0;  // the end of the last whole markup
    // The search goes on from the end of the last whole markup. Text after that point is not
    // counted as whole, so a value broken off in the middle is dropped.
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', whole)) {
        const std::size_t end = markupEnd(text, at);
        if (end == std::string::npos)
            break;
        const std::string markup = text.substr(at, end - at);
        const bool tag = markup[1] != '?' && markup[1] != '!';
        // Markup that is not this writer's (a name it never writes, a close of another element): cut before it.
        if (tag && !writersName(elementName(markup)))
            break;
        if (markup[1] == '/') {
            // An end tag must fit the innermost open element, otherwise the text is cut before it.
            if (open.empty() || open.back() != elementName(markup))
                break;
            open.pop_back();
        } else if (tag) {
            rootSeen = true;
            // A tag that ends in a slash closes itself and must not wait on the stack for an end
            // tag.
            if (markup[markup.size() - 2] != '/')
                open.push_back(elementName(markup));
        }
        whole = end;
        // The root has just been closed, so the log is complete and anything after it is not
        // looked at.
        if (rootSeen && open.empty())
            return std::nullopt;
    }
    if (!rootSeen || open.empty())
        return std::nullopt;
    std::string closed = text.substr(0, whole);
    if (!closed.empty() && closed.back() != '\n')
        closed += '\n';
    closed += kClosingNote;
    // Innermost element first, as the nesting demands.
    for (auto name = open.rbegin(); name != open.rend(); ++name)
        closed += "</" + *name + ">\n";
    return closed;
}

std::vector<std::string> closeIncompleteEventLogs(const std::string& folder) {
    std::vector<std::string> closed;
    const std::optional<io::GamePath> logs = io::GamePath::confine(folder + "Logs");
    std::vector<io::FileInfo> files;
    if (!logs || !io::fileManager || !io::fileManager->findFiles(*logs, false, files))
        return closed;
    for (const io::FileInfo& file : files) {
        // The listed name may carry a path with either slash. With no slash, npos + 1 wraps to 0
        // and the whole name is kept.
        const std::string name = file.mName.substr(file.mName.find_last_of("/\\") + 1);
        if (file.mIsDirectory || !isEventLogName(name))
            continue;
        const std::optional<io::GamePath> path = logs->within("", "/" + name);
        if (!path)
            continue;
        const std::string text = readWhole(*path);
        if (const std::optional<std::string> whole = closedEventLogText(text)) {
            // The file is rewritten in full, and its name is reported only when that succeeds.
            if (io::fileManager->writeFile(*path, whole->data(), static_cast<unsigned int>(whole->size()), true))
                closed.push_back(name);
            else
                Debug(DebugType::Warning) << "Couldn't close the event log " << path->str();
        } else if (text.find("</gw:log>") == std::string::npos) {
            // Reached when there was nothing to close and the root's end tag is not in the text
            // either, for example in an empty file.
            const std::optional<io::GamePath> aside = path->within("", ".incomplete");
            if (aside && io::fileManager->moveFile(*path, *aside))
                closed.push_back(name + " (renamed " + name + ".incomplete)");
        }
    }
    // Sorted, so the result does not depend on the order in which the files were found.
    std::sort(closed.begin(), closed.end());
    return closed;
}

}  // namespace quor::gw
