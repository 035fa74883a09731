/*
 * Feeds short shader scripts to the parser through the fixture's file handler and compares what
 * comes back: success, refusal, or the exception's line and message, together with the log of
 * calls the builder received. A table covers the grammar, and separate tests cover a builder that
 * refuses or makes nothing and the names under which shaders are registered. The table's cases
 * share one builder, so its log has to be emptied before each parse. The token stream is also
 * tested alone, on text that never completes a token.
 */
#include "rend/shader/ShaderException.h"
#include "rend/shader/ShaderParser.h"
#include "rend/shader/TokenStream.h"
#include "tests/rend/shader/ShaderFixture.h"

#include <cstring>

namespace tarvos::test {
namespace {

using quor::tal2::rend::ParserException;
using quor::tal2::rend::ShaderParser;
using quor::tal2::rend::TokenStream;

// One script with both of its outcomes; the builder calls are compared for failing scripts too,
// since calls made before an error are not taken back.
struct ParseCase {
    const char* what;
    std::string content;
    // "true", "false", or the exception as "line N [line text] message".
    std::string result;
    std::string calls;
};

class ShaderParserTest : public ShaderFixture {
protected:
    // Puts the script under a fixed path and loads it with a new parser, so no parser state passes
    // from one script to the next.
    std::string parse(const std::string& content) {
        addFile("Shaders/test.rs", content);
        ShaderParser parser(*handler);
        try {
            return parser.load("Shaders/test.rs", false) ? "true" : "false";
        } catch (const ParserException& error) {
            // Folds the exception into one string, so that a single comparison covers line number,
            // line text and message.
            return "line " + std::to_string(error.getLineNumber()) + " [" + error.getLine() + "] " + error.getMessage();
        }
    }
};

TEST_F(ShaderParserTest, FilesParseToBuilderCallsOrFailWithTheirLine) {
    const std::string block = "subshader a Rec/tech {\n";
    const ParseCase cases[] = {
        {"empty file", "", "false", ""},
        {"whitespace and comments", "  // note\n/* a\nb */\t\n", "true", ""},
        {"one token", "anything\n", "true", ""},
        {"one token after a block", block + "}\nstray\n", "true", "begin a tech; end"},
        {"two tokens after a block", block + "}\nstray more\n", "line 3 [stray more] Unexpected token \"stray\"",
            "begin a tech; end"},
        {"vector of three", block + "k 1 2 3 ;\n}\n", "true", "begin a tech; vector k 1 2 3 1; end"},
        {"vector of four", block + "k 1 2 3 4;\n}\n", "true", "begin a tech; vector k 1 2 3 4; end"},
        {"float", block + "k 1.5;\n}\n", "true", "begin a tech; float k 1.5; end"},
        {"two numbers", block + "k 1 2;\n}\n", "line 3 [}] Unexpected token \"}\" found when expected \";\"",
            "begin a tech; vector k 1 2 0 0"},
        {"booleans", block + "a true; b TRUE; c False;\n}\n", "true",
            "begin a tech; bool a true; bool b true; bool c false; end"},
        {"quoted blank", block + "k \"two words\";\n}\n", "true", "begin a tech; text k [two words]; end"},
        {"quoted semicolon", block + "k \"x;y\";\n}\n", "line 3 [}] Unexpected token \"}\" found when expected \";\"",
            "begin a tech; text k [x]; text y [;]"},
        {"builder without technique", "subshader a Rec {\n}\n", "true", "begin a Rec; end"},
        {"keyword in any case", "SubShader a Rec {\n}\n", "true", "begin a Rec; end"},
        {"backslash builder path", "subshader a Rec\\x\\y {\n}\n", "true", "begin a x/y; end"},
        {"word before a comment", block + "k v// c\n;\n}\n", "true", "begin a tech; text k [v]; end"},
        {"comment inside a word", block + "k v/* c */w ;\n}\n", "true", "begin a tech; text k [vw]; end"},
        {"CR LF after a comment", "// c\r\n\r\nsubshader a Rec {\r\n k v ;\r\n ]\r\n",
            "line 5 []] Unexpected token \"]\" found when expected \"}\"", "begin a Rec; text k [v]"},
        {"CR only", "x\ry\rz\r", "line 1 [x y z] Unexpected token \"x\"", ""},
        {"slash star slash", "/*/ x y\n", "line 1 [x y] Unexpected token \"x\"", ""},
        {"not a block", "shader a Rec {\n}\n", "line 1 [shader a Rec {] Unexpected token \"shader\"", ""},
        {"missing brace", "subshader a Rec ;\n}\n",
            "line 1 [subshader a Rec ;] Unexpected token \";\" found when expected \"{\"", ""},
        {"unknown builder", "subshader a Other/t {\n}\n", "line 2 [}] No subshader builder called \"Other\" found", ""},
        {"earlier blocks stay", block + "}\nsubshader b Nope {\n}\n",
            "line 4 [}] No subshader builder called \"Nope\" found", "begin a tech; end"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the expected calls of a case would be preceded by those of the cases before
        // it.
        builder->calls.clear();
        EXPECT_EQ(parse(c.content), c.result);
        EXPECT_EQ(builder->log(), c.calls);
    }
}

TEST_F(ShaderParserTest, ARefusedBeginIsUrk) {
    // The refusal has to be set before parsing; it surfaces with the closing brace as the current
    // line, just as an unknown builder does.
    builder->refuseBegin = true;
    EXPECT_EQ(parse("subshader a Rec {\n}\n"), "line 2 [}] Urk");
}

TEST_F(ShaderParserTest, ShadersAreRegisteredUnderThePathWithoutExtension) {
    // The last block makes the load fail, so the lookups below also show that shaders finished
    // before an error stay registered.
    parse("subshader first Rec {\n}\nsubshader second Rec {\n}\nsubshader bad Nope {\n}\n");
    for (const char* name : {"Shaders/test/first", "shaders\\TEST/Second"}) {
        // The key is the path without ".rs", a slash and the block's name; the second spelling is
        // found after its backslash is turned and its case ignored.
        SmartPtr<quor::tal2::rend::IShader> shader(handler->loadExisting(getFixPathDelimiters(name, '/')));
        ASSERT_NE(shader.get(), nullptr) << name;
    }
    EXPECT_EQ(handler->loadExisting("Shaders/test/bad"), nullptr);
}

TEST_F(ShaderParserTest, ABuilderThatMakesNothingIsSkipped) {
    builder->makeNone = true;
    // The load still counts as a success, though nothing is registered for the block.
    EXPECT_EQ(parse("subshader a Rec {\n}\n"), "true");
    EXPECT_EQ(handler->loadExisting("Shaders/test/a"), nullptr);
}

TEST(TokenStreamTest, AnUnendedWordAndAnUnterminatedCommentAreDropped) {
    for (const char* text : {"word", "/* open", "\"\"\n"}) {
        TokenStream tokens;
        // The length leaves out the terminating zero, so in "word" no character follows to end the
        // word, unlike the table's "anything\n".
        tokens.init(static_cast<std::uint32_t>(std::strlen(text)), text);
        EXPECT_EQ(tokens.get(), "") << text;
        EXPECT_EQ(tokens.getTokensLeft(), 0u) << text;
        EXPECT_FALSE(tokens.moveNext()) << text;
    }
}

}  // namespace
}  // namespace tarvos::test
