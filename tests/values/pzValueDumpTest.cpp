/*
 * Writes the dumps of several value kinds into a log and searches its lines for the expected
 * labels. Logging has to be started before the dumps, and the fixture's base class hands back the
 * lines written.
 */
#include "values/pzDateTimeArray.h"
#include "values/pzDouble.h"
#include "values/pzFloatArray.h"
#include "values/pzStringArray.h"
#include "values/pzStringOLD.h"
#include "values/pzTokenizer.h"

#include "base/pzLogFileFixture.h"
#include "settings/pzFormatSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class ValueDump : public LogFile {
protected:
    // Whether some line of the log holds the text.
    bool logged(const std::string& text) const {
        // The lines are kept in one local list so that begin and end belong to the same container.
        const Lines all = lines();
        return std::any_of(all.begin(), all.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
};

} // namespace

TEST_F(ValueDump, EachKindWritesItsFieldsAndItsBase) {
    pzFormatSettings settings;
    pzDouble number(2.5);
    // The formatter is attached so that the dump has one to write, which the label
    // "pzFormatNumber" looks for.
    number.setNumberFormat(settings, L"|f1|");
    pzFloatArray list(std::vector<float>{1, 2});
    pzStringOLD text(L"hello");
    pzStringArray texts(std::vector<std::wstring>{L"a", L"b"});
    pzDateTimeArray moments;
    moments.addItem(2454962.0);
    pzTokenizer tokenizer(L"x y");

    startDebugging();
    number.dump(2, L"root");
    list.dump(1, L"root");
    text.dump(1, L"root");
    texts.dump(1, L"root");
    moments.dump(1, L"root");
    tokenizer.dump(1, L"root");

    // Each label is searched in the whole log, so it passes whichever of the dumps wrote it.
    for (const char* label : {"double value: ", "pzDouble", "pzFormatNumber", "vector<float> values", "hello",
                              "vector<std::wstring> strings", "Number of values: ", "hasComponents",
                              "wstring tokens:", "pzTokenizer"}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(logged(label));
    }
    EXPECT_EQ(pzLogFile::getIndent(), 0);   // every dump gives its indent back
}

TEST_F(ValueDump, LevelZeroWritesNothing) {
    // Logging is switched on first, so an empty log is due to level zero alone.
    startDebugging();
    pzDouble(1.0).dump(0, L"root");
    pzStringOLD(L"quiet").dump(0, L"root");
    EXPECT_TRUE(lines().empty());
}
