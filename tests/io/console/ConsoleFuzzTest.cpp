// A bounded, deterministic mutation loop over line execution: texts built from a small corpus of script
// lines by inserting language tokens, cutting, flipping and splicing are executed as script text, as
// console lines and as keys. Nothing may crash, hang or leave the level stack open.
#include "tests/io/console/ConsoleTestSupport.h"

#include "core/ConsoleBinding.h"
#include "io/file/FileManager.h"
#include "io/console/UtilsCommands.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/ScopedSlot.h"

#include <algorithm>
#include <random>
#include "tests/support/ScopedBindings.h"

namespace quor::tal2::io::test {
namespace {

// The seeds mix well-formed scripts with broken ones, such as an unclosed quote. The files a, b
// and c that they run or include are on the fixture's fake disk.
const char* const kCorpus[] = {
    "var v_x = 1\nconst c_k = 2\necho v_x c_k \"a b\"\n",
    "Test.add 1 2 -> v_r\necho v_r\nTest.join a -> v_j\n",
    "run a 1 2\ninclude b x\nrun c\n",
    "if 1\n  if v_missing\n  elseIf 0\n  else\n    echo e\n  endIf\nendIf\n",
    "if 1\nvar v_i = 0\nwhile v_i < 3\n  Test.add v_i 1 -> v_i\n  return\nendWhile\nendIf\n",
    "if 1\nbeginRem\n beginNoExecution\nendRem\nbeginNoExecution\nTest.note x\nendNoExecution\nendIf\n",
    "alias g \"echo hi\"\ng there\nlistalias\nunalias g\n",
    "Utils.mathExprV3 1/2/3 sub 1/1/1 -> v_v\nUtils.expr v_v == 0/1/2\nUtils.modI -7 0\n",
    "Test.value 5\nTest.getValue\nTest.setValue 6\nTest.readOnly 1\nTest.writeOnly\n",
    "echo \"unclosed\nvar \"v_q\"\nv_x = \nc_k 1\nquit\n",
};

const char* const kTokens[] = {
    "\"", " ", "\t", "\n", "\r", "->", "v_", "c_", "v_x", "c_k", "v_arg1", "v_result", "=", "==", "not", "!",
    "1", "0", "-1", "2147483648", "1/2/3", "if ", "elseIf ", "else", "endIf", "while ", "endWhile", "beginRem",
    "endRem", "beginNoExecution", "endNoExecution", "return", "rem ", "run ", "include ", "a", "b", "c", "alias ",
    "unalias ", "echo ", "var ", "const ", "Test.", "Test.add ", "Test.note ", "Utils.", ".", "..", "/", "\\",
    "" /* a NUL character */, "\xe0", "\x7f", "\x80",
};

// Counts without regard to case and also inside longer words, so "unalias g" counts as one
// "alias".
int countWord(const std::string& text, const char* word) {
    std::string lower = getLowerCase(text);
    int count = 0;
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
        ++count;
    return count;
}

class ConsoleFuzz : public ConsoleTest {
protected:
    // The files live in memory, so run and include need no real disk. a.con returns from inside an
    // open if, and c.con runs itself, so leaving a level early and endless recursion are both
    // tried.
    ConsoleFuzz() {
        mFiles->setBaseSystem(mDisk);
        mDisk->add("a.con", "echo v_arg1 v_arg2\nvar v_x = 1\nif v_arg1\n  return\nendIf\nTest.note a\n");
        mDisk->add("b.inc", "var v_y = v_arg1\nv_x = 3\n");
        mDisk->add("c.con", "run c\n");
    }
    ~ConsoleFuzz() override { mFileSlot.restore(); }

    tarvos::test::ScopedBindings mUtils{utilsCommands().objects()};

    std::string mutate(std::string text, const std::vector<std::string>& corpus) {
        int steps = 1 + static_cast<int>(mRandom() % 4);
        for (int s = 0; s < steps; ++s) {
            // The position may equal the size, which insert, erase and substr accept; beyond it
            // they throw std::out_of_range. Empty text takes position 0, since a modulo by size
            // alone is not the issue but there is nothing to choose from.
            std::size_t at = text.empty() ? 0 : mRandom() % (text.size() + 1);
            std::size_t length = 1 + mRandom() % 16;
            switch (mRandom() % 6) {
            case 0: {
                const char* token = kTokens[mRandom() % std::size(kTokens)];
                // A C string ends at its first NUL, so that byte has to be built as a string of
                // length one.
                text.insert(at, token[0] ? std::string(token) : std::string(1, '\0'));
                break;
            }
            case 1:
                text.erase(std::min(at, text.size()), length);
                break;
            case 2:
                // The position may be one past the last character; the modulo turns that into
                // index 0. Empty text is left out because it would divide by zero.
                if (!text.empty())
                    text[at % text.size()] = static_cast<char>(mRandom() % 256);
                break;
            case 3:
                // Doubles a run of up to 16 characters in place: "abcd" at 1 with length 2 becomes
                // "abcbcd".
                text.insert(at, text.substr(std::min(at, text.size()), length));
                break;
            case 4: {
                const std::string& other = corpus[mRandom() % corpus.size()];
                // Joins the head of this text to the tail of another from the same offset. The
                // other may be shorter, so the offset is clamped and its tail is then empty.
                text = text.substr(0, at) + other.substr(std::min(at, other.size()));
                break;
            }
            default:  // long lines and long words
                text.insert(at, std::string(1 + mRandom() % 1500, "x \"\n"[mRandom() % 4]));
                break;
            }
        }
        return text;
    }

    void execute(const std::string& text) {
        std::string result;
        switch (mRandom() % 4) {
        case 0:
            mConsole->executeLine(text, result, false, false, false, false, true);
            break;
        case 1:
            mConsole->executeLine(text, result, true, true, true, mRandom() % 2 == 0, false);
            break;
        case 2:
            mConsole->executeLine(text + "\n", result, mRandom() % 2 == 0, false, false, true, true);
            break;
        default: {
            // As keys: Tab, recall, scrolling and the terminal's arrow prefix come from the text itself.
            std::string input;
            std::vector<std::string> lines;
            // A line feed is sent as the Enter key and ~ as Tab, so mutated text reaches the key
            // handling too. The cut at 400 keeps each run short.
            for (char key : text.substr(0, 400)) {
                char mapped = key == '\n' ? '\r' : key == '~' ? '\t' : key;
                mConsole->update(mapped, input, lines);
            }
            // Asks for -2 to 27, so negative values and zero are covered as well.
            mConsole->getLines(static_cast<int>(mRandom() % 30) - 2, lines);
            break;
        }
        }
    }

    SmartPtr<FileManager> mFiles{new FileManager()};
    SmartPtr<tarvos::test::FakeArchive> mDisk{new tarvos::test::FakeArchive()};
    tarvos::test::ScopedSlot<IFileManager*> mFileSlot{fileManager, mFiles};
    // All random choices draw from this one generator, so adding or removing a draw changes the
    // texts after it. The fixed seed lets a failure be repeated.
    std::mt19937 mRandom{20240611u};
};

TEST_F(ConsoleFuzz, MutatedLinesNeverBreakTheConsole) {
    std::vector<std::string> corpus(std::begin(kCorpus), std::end(kCorpus));
    mConsole->setAccess(TotalAccess);
    const int iterations = 12000;
    int executed = 0;
    for (int i = 0; i < iterations; ++i) {
        std::string text = mutate(corpus[mRandom() % corpus.size()], corpus);
        // One loop of at most 1000 passes per text: nested loops (also through aliases) would only make
        // the run long, and their budget is tested elsewhere.
        int loops = countWord(text, "while");
        if (loops > 1 || (loops == 1 && countWord(text, "alias") > 0))
            continue;
        // Between these renewals the console is kept, so variables, constants and aliases of
        // earlier texts act on later ones. Renewal also picks the access level anew.
        if (loops == 1 || i % 50 == 0) {
            mConsole = std::make_unique<OldConsole>(false);
            mConsole->setAccess(mRandom() % 2 ? TotalAccess : EndUserAccess);
            mSeen = 0;
        }
        testCalls().clear();
        execute(text);
        ++executed;
        // Stops at the first failure, since later texts may run on the same console and would
        // inherit an open level.
        ASSERT_EQ(mConsole->getDepth(), 0) << "after: " << text;
        ASSERT_EQ(mConsole->getWorkingFile(), "") << "after: " << text;
        ASSERT_FALSE(mConsole->getArchiveFlag());
        // Some mutated texts become seeds, so changes pile up over the run. The limits of 200
        // entries and 4000 characters keep the corpus from growing without end.
        if (i % 10 == 0 && corpus.size() < 200)
            corpus.push_back(text.substr(0, 4000));
    }
    // Skipped texts are not counted, so this fails if the loop filter leaves 6000 or fewer of the
    // 12000 to run.
    EXPECT_GT(executed, iterations / 2);
}

}  // namespace
}  // namespace quor::tal2::io::test
