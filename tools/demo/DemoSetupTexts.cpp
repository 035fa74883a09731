// The setup tool's lexicon "lexiconDS.dat", from its source of tab-separated lines (key, then the English
// text; the first line names the columns), and the reading of such sources.
#include "core/Debug.h"
#include "tools/content/LexiconWriter.h"
#include "tools/demo/DemoParts.h"

#include <sstream>

namespace quor::tal2::tool {

bool DemoParts::takeLexicon(const std::string& path, std::vector<std::vector<std::u16string>>& rows) {
    std::string source;
    if (!takeSource(path, source))
        return false;
    std::istringstream lines(source);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            debugError() << "demo root: " << path << " line " << number << " has no tab between key and text";
            return false;
        }
        rows.push_back(LexiconWriter::row({line.substr(0, tab), line.substr(tab + 1)}));
    }
    return true;
}

bool DemoParts::addSetupTexts() {
    std::vector<LexiconWriter::Row> rows;
    return takeLexicon("lexiconDS.txt", rows) && addFile("lexiconDS.dat", LexiconWriter(std::move(rows)).bytes());
}

}  // namespace quor::tal2::tool
