#pragma once
// The program's language: the name the porting shell reports, mapped once to the locale's id (English
// for every name not in the table; Swedish is never chosen this way).
#include <string>

namespace quor::gw {

class Language {
public:
    int getLanguageId();
    // The locale's name of that id.
    std::string getLanguageStr();
    // The id of a reported language name, compared exactly.
    static int idOfReportedName(const std::string& name);

private:
    static constexpr int kNotDetermined = 9;
    int mLanguageId = kNotDetermined;
};

}  // namespace quor::gw
