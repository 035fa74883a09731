// The setup tool's lexicon "lexiconDS.dat", from its source of tab-separated lines (key, then the English
// text; the first line names the columns).
#include "core/Debug.h"
#include "tools/content/LexiconWriter.h"
#include "tools/demo/DemoParts.h"

#include <sstream>

namespace quor::tal2::tool {

bool DemoParts::addSetupTexts() {
    std::string source;
    if (!takeSource("lexiconDS.txt", source))
        return false;
    std::vector<LexiconWriter::Row> rows;
    std::istringstream lines(source);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            debugError() << "demo root: lexiconDS.txt line " << number << " has no tab between key and text";
            return false;
        }
        rows.push_back(LexiconWriter::row({line.substr(0, tab), line.substr(tab + 1)}));
    }
    return addFile("lexiconDS.dat", LexiconWriter(std::move(rows)).bytes());
}

}  // namespace quor::tal2::tool
