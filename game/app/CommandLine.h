#pragma once
// The "+" command line of both programs. Every "+" starts an option that runs to the end of the line; it is
// recognised when its text begins with a known name (case matters) and one blank. Its value follows that
// blank: after an opening quote (double or single) up to the next double quote, or, when none follows, the
// next single quote (no closing quote: the option is ignored); otherwise up to the next white space (bytes
// of 128 and above are never white space). Values are cut to 255 characters. Unknown text is skipped.
#include <string>
#include <utility>
#include <vector>

namespace quor::gw {

// The options, in the parser's registration order.
enum CommandLineOption : int {
    OptRestart,
    OptDedicated,
    OptMakeArchive,
    OptRestoreFolder,
    OptJoinServer,
    OptIsInternet,
    OptPlayerName,
    OptPassword,
    OptCheckForAvailablePatch,
    OptCheckForPatch,
    OptHostServer,
    OptContinueSkirmish,
    OptGoToInterface,
    OptContinueCampaign,
    OptCampaignProfile,
    OptCampaignId,
    OptNewCampaign,
    OptConfig,
    OptGame,
    OptReconnectPassword,
    OptReconnectSlots,
    OptNoDll,
    OptTraceTerrainShadows,
    OptMergeTerrainShadows,
    OptTraceObjectShadows,
    OptWorkingFolder,
    OptGetContentCrc,
    OptGamePlayMode,
    OptLevel,
    OptGenerateMapListForCrcContent,
    OptStatusMonitor,
    OptOverlayPath,
    OptPriorityDaemon,
    OptCount
};

using ParsedOption = std::pair<int, std::string>;

class SimpleParser {
public:
    explicit SimpleParser(char separator = '+') : mSeparator(separator) {}

    // Registers a name under an id; the names are kept ordered by id.
    void add(int id, const std::string& name);
    // The id and value of one option's text (what follows its separator). False when the text begins with
    // no registered name and a blank, or when a quoted value has no closing quote.
    bool getKey(const std::string& text, int& id, std::string& value) const;
    // Clears options and appends every recognised option in the order of the line; true when the line holds
    // at least one separator.
    bool parseString(const std::string& line, std::vector<ParsedOption>& options) const;

private:
    char mSeparator;
    std::vector<std::pair<int, std::string>> mNames;
};

// A parser with the programs' option table.
SimpleParser makeCommandLineParser();

// The whole value of a flag option switches it on only as "1".
inline bool isOn(const std::string& value) { return value == "1"; }
// A decimal integer's value; text that is no number gives 0.
int commandLineInt(const std::string& value);

}  // namespace quor::gw
