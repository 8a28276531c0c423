#pragma once

#include "macos/Fonts.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <string>

namespace legendtest {

inline constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Legend tests measure their texts in DejaVu Sans 12, loaded by file.
class DejaVu : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(AddFontStandInFontFile(kDejaVuSans)); }
};

inline void pinFont(pzTextOLD& text) {
    text.getFont()->setName(L"DejaVu Sans");
    text.getFont()->setSize(12.0f);
}

}  // namespace legendtest
