// An event log a server left open when it was killed: closed at every place the kill could have cut it, the
// text reads back whole in an XML parser (expat) with everything before the cut that was whole; a whole log,
// or one without its root element, is left as it is.
#include "tests/support/XmlDocument.h"

#include "game/rules/EventLogRepair.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::closedEventLogText;

const std::string kLog = R"(<?xml version="1.0" encoding="iso-8859-1"?>
<gw:log version="1.1" xmlns:gw="https://tarvos.dev/xmlns/gw/1.1">
<gw:round timestamp="12.5">
<gw:server>
  <gw:setting name="server name">A&amp;B&lt;1&gt; "q" 'a>b'</gw:setting>
  <gw:setting name="empty"/>
</gw:server>
<!-- a <note> -->
<gw:event name="scoreEvent" timestamp="40.25"><gw:param type="int" name="player_id">3</gw:param></gw:event>
</gw:round>
</gw:log>
)";

TEST(EventLogRepair, ALogCutAnywhereAfterItsRootIsClosedSoAParserReadsItWithItsWholePieces) {
    const std::size_t rootEnd = kLog.find('>', kLog.find("<gw:log")) + 1;
    const std::size_t wholeEnd = kLog.rfind("</gw:log>");
    for (std::size_t cut = rootEnd; cut < wholeEnd; ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + ": ..." + kLog.substr(cut > 20 ? cut - 20 : 0, 20));
        const std::optional<std::string> closed = closedEventLogText(kLog.substr(0, cut));
        ASSERT_TRUE(closed);
        const XmlDocument document = parseXml(*closed);
        ASSERT_TRUE(document.root) << document.error << "\n" << *closed;
        EXPECT_EQ(document.root->name, "gw:log");
        EXPECT_NE(closed->find("closed as incomplete"), std::string::npos);
        EXPECT_FALSE(closedEventLogText(*closed)) << "closed once, whole";
        if (cut >= kLog.find("</gw:event>") + 11) {
            const XmlElement* round = document.root->all("gw:round").at(0);
            ASSERT_EQ(round->all("gw:event").size(), 1u) << "an event before the cut is kept";
        }
    }
}

TEST(EventLogRepair, MarkupTheWriterNeverWritesEndsWhatIsKept) {
    for (const std::string& tail : {"<\" bad>after", "</gw:other>", "<>", "<1st>"}) {
        SCOPED_TRACE(tail);
        const std::optional<std::string> closed = closedEventLogText("<gw:log>\n<gw:round>\n" + tail);
        ASSERT_TRUE(closed);
        const XmlDocument document = parseXml(*closed);
        ASSERT_TRUE(document.root) << document.error << "\n" << *closed;
        EXPECT_EQ(document.root->all("gw:round").size(), 1u);
        EXPECT_FALSE(closedEventLogText(*closed));
    }
}

TEST(EventLogRepair, AWholeLogOrOneWithoutItsRootIsLeftAsItIs) {
    for (const std::string& text : {kLog, kLog.substr(0, kLog.rfind('\n')), std::string(),
             kLog.substr(0, kLog.find("<gw:log") + 10), std::string("<?xml version=\"1.0\"?>\n")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(closedEventLogText(text));
    }
}

}  // namespace
}  // namespace tarvos::test
