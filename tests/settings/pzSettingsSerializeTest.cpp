/*
 * Checks which parts of the settings and of a runtime exception appear in their serialized text.
 * The calls vary two arguments: whether variables, constants or both are written, and how many
 * levels are descended. The tests look for fragments rather than whole texts, so layout changes do
 * not break them.
 */
#include "settings/pzSettingsUser.h"

#include "base/pzSerialize.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <gtest/gtest.h>

#include <string>

using namespace Trelvin;

namespace {

constexpr std::int32_t kDebug = pzSerialize::kTargetDebug;
constexpr std::int32_t kVariables = pzSerialize::kAddVariablesOnly;
constexpr std::int32_t kEverything = pzSerialize::kAddVariablesAndConstants;

bool contains(const pzString& text, const std::wstring& part) {
    // The search is case-sensitive and matches anywhere, so a fragment must be distinctive enough
    // not to turn up within another name.
    return text.getWString().find(part) != std::wstring::npos;
}

} // namespace

TEST(SettingsSerialize, DepthZeroWritesNothing) {
    const pzSettingsUser user;
    EXPECT_TRUE(user.serialize(kDebug, kEverything, 0, 0, pzString()).isEmpty());
    EXPECT_TRUE(user.getFontSettings().serialize(kDebug, kEverything, 0, 0, pzString()).isEmpty());
    const pzExceptionRuntime e(pzErrorConstants::kOutOfRange, 1u, "f", "g.cpp");
    EXPECT_TRUE(e.serialize(kDebug, kEverything, 0, 0, pzString()).isEmpty());
}

TEST(SettingsSerialize, DepthOneWritesTheAggregateWithoutItsMembers) {
    const pzSettingsUser user;
    // Depth 1 covers the aggregate itself; its members would need a further level.
    const pzString top = user.serialize(kDebug, kEverything, 1, 0, pzString());
    EXPECT_TRUE(contains(top, L"pzSettingsUser.cpp"));
    EXPECT_FALSE(contains(top, L"pzSettingsFrontEnd.cpp"));

    const pzString all = user.serialize(kDebug, kVariables, pzSerialize::kAddAllSubLevels, 0, pzString());
    // The first fragment also checks that a member's location is appended to that of its owner
    // with a slash.
    for (const wchar_t* member : {L"pzSettingsUser.cpp/pzSettingsFrontEnd.cpp", L"pzSettingsObject.cpp",
                                  L"pzSettingsFormatNumber.cpp", L"pzSettingsFormatDateTime.cpp",
                                  L"pzSettingsRendering.cpp", L"pzSettingsFont.cpp", L"pzSettingsStyle.cpp",
                                  L"pzSettingsError.cpp", L"mErrPartPrefix", L"mWeekStartIndex"}) {
        SCOPED_TRACE(member);
        EXPECT_TRUE(contains(all, member));
    }
    // The front end is part of this text, as the loop has shown, so its constant is missing
    // because of kVariables and not because of the depth.
    EXPECT_FALSE(contains(all, L"kLanguageIDGerman"));   // constants only when asked for
}

TEST(SettingsSerialize, ConstantsWhenAskedFor) {
    const pzSettingsFrontEnd frontEnd;
    const pzString constants = frontEnd.serialize(kDebug, pzSerialize::kAddConstantsOnly, 1, 0, pzString());
    EXPECT_TRUE(contains(constants, L"kLanguageIDChinese"));
    EXPECT_FALSE(contains(constants, L"mLanguageID"));
    const pzExceptionRuntime e(pzErrorConstants::kTooManyObjects, -1, 12u, "getNewObjectID", "a/b.cpp");
    const pzString text = e.serialize(kDebug, kEverything, 2, 0, pzString());
    // A member, a constant and the function name handed to the constructor all have to appear,
    // since kEverything joins both kinds.
    EXPECT_TRUE(contains(text, L"mOSErrorCode"));
    EXPECT_TRUE(contains(text, L"kMaxWhereLength"));
    EXPECT_TRUE(contains(text, L"getNewObjectID"));
}
