/*
 * Follows a built-in picture from the number a caller gives as text to its resource id, and from
 * the id to its name, gradient data or image. Numbers 1 to 42 are pictures, 65 to 128 colour
 * patterns, and the tests pin where each range lands among the ids. The static lookups of
 * pzReadResource need no object, while pzReadResourceMAC keeps the chosen id and any error between
 * calls.
 */
#include "io/mac/pzReadResourceMAC.h"

#include "macos/CGImage.h"
#include "errors/pzError.h"
#include "io/pzBitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(BuiltInPictures, NumbersBecomeResourceIdsAndNames) {
    struct Case {
        const wchar_t* info;
        std::int16_t id;
        const wchar_t* name;
    };
    // A picture number is added to 23000, so "7" gives 23007. A colour pattern first loses 64 and
    // is then added to 23500: 70 - 64 = 6 gives 23506. A leading plus sign is accepted.
    const Case cases[] = {
        {L"7", 23007, L"BGRD007"}, {L"+5", 23005, L"BGRD005"}, {L"50", 23300, L"BGRD300"},
        {L"70", 23506, L"CPAT006"}, {L"0", 23000, L"BGRD000"}, {L"42", 23042, L"BGRD042"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id);
        pzReadResourceMAC source;
        source.setInfo(c.info);
        ASSERT_FALSE(source.isError());
        EXPECT_EQ(source.getResourceID(), c.id);
        EXPECT_EQ(pzReadResourceMAC::resourceName(c.id), c.name);
    }
    // The entire text has to be a number: a trailing letter, a leading blank, a lone sign and
    // empty text are all refused with a value error.
    for (const wchar_t* bad : {L"5x", L" 5", L"-", L""}) {
        pzReadResourceMAC source;
        source.setInfo(bad);
        ASSERT_TRUE(source.isError());
        EXPECT_EQ(source.getError()->getErrorCode(), pzError::kValueError);
        EXPECT_EQ(source.getError()->getLocation(), L"pzReadResource/calculateResourceID/1");
    }
}

TEST(BuiltInPictures, IndexChecksAndPatternNumbering) {
    EXPECT_FALSE(pzReadResource::verifyPictureIndex(0));
    EXPECT_TRUE(pzReadResource::verifyPictureIndex(1));
    EXPECT_TRUE(pzReadResource::verifyPictureIndex(42));
    EXPECT_FALSE(pzReadResource::verifyPictureIndex(43));
    EXPECT_TRUE(pzReadResource::verifyPatternIndex(128));
    EXPECT_FALSE(pzReadResource::verifyPatternIndex(129));
    // Index 10 gives the same id as the text "50" above, so the id alone does not tell these two
    // patterns apart.
    EXPECT_EQ(pzReadResource::patternIndexToResourceID(10), 23300);
    EXPECT_EQ(pzReadResource::patternIndexToResourceID(70), 23506);
    // The way back gives 6, not the 70 that led to this id, because the 64 taken off is not added
    // again.
    EXPECT_EQ(pzReadResource::resourceIDToPatternIndex(23506), 6);
    EXPECT_EQ(pzReadResource::getGradientType(23000), pzReadResource::kRadialGradient);
    EXPECT_EQ(pzReadResource::getGradientType(23032), pzReadResource::kLinearGradient);
    EXPECT_EQ(pzReadResource::getGradientType(23043), pzReadResource::kGradientUnknown);
}

TEST(BuiltInPictures, GradientVectors) {
    std::vector<double> linear;
    EXPECT_EQ(pzReadResource::resourceToGradient(23007, linear), pzReadResource::kLinearGradient);
    // After the leading pi/2 come two groups of five: a position, 0 or 1, followed by four channel
    // values. That makes 1 + 2 * 5 = 11 numbers.
    const std::vector<double> expectedLinear = {M_PI / 2, 0, 250, 250, 0, 255, 1, 148, 213, 128, 255};
    ASSERT_EQ(linear.size(), expectedLinear.size());
    for (std::size_t i = 0; i < linear.size(); ++i)
        EXPECT_NEAR(linear[i], expectedLinear[i], 1e-12) << i;

    std::vector<double> radial = {99};   // appended to, not cleared
    EXPECT_EQ(pzReadResource::resourceToGradient(23033, radial), pzReadResource::kRadialGradient);
    // Here five numbers precede the two groups, so 15 are added behind the 99. All of them are
    // exact in binary, so plain equality works without a tolerance.
    EXPECT_EQ(radial, (std::vector<double>{99, 0.5, 0.5, 1.0, 0.5, 0.5, 0, 184, 184, 184, 255, 1, 255, 255, 255, 255}));

    std::vector<double> none;
    // Id 23000 has a type but no vector: getGradientType answers radial for it, while this call
    // reports unknown and appends nothing.
    EXPECT_EQ(pzReadResource::resourceToGradient(23000, none), pzReadResource::kGradientUnknown);
    EXPECT_TRUE(none.empty());
}

TEST(BuiltInPictures, EveryPictureAndColourPatternIsThereAt64By64) {
    for (int n = 1; n <= 42 + 64; ++n) {
        SCOPED_TRACE(n);
        // Leaves out 43 to 64, for which no image is expected: n = 43 becomes 65, and the last n,
        // 106, becomes 128.
        const int number = n <= 42 ? n : n + 22;   // 65..128 are the colour patterns
        pzReadResourceMAC source;
        source.setInfo(std::to_wstring(number));
        EXPECT_EQ(source.getWidth(), 64);
        EXPECT_EQ(source.getHeight(), 64);
        // The image comes with a reference that the caller has to release.
        CGImage* image = source.getImageRef();
        ASSERT_NE(image, nullptr);
        CGImageRelease(image);
        EXPECT_FALSE(source.isError());
    }
    pzReadResourceMAC pattern;
    pattern.setInfo(L"50");
    // Number 50 is accepted by setInfo, and the failure shows only when the image is asked for: a
    // null result with the error in the source.
    EXPECT_EQ(pattern.getImageRef(), nullptr);
    EXPECT_EQ(pattern.getError()->getErrorCode(), pzError::kResourceError);
    EXPECT_EQ(pattern.getError()->getLocation(), L"pzReadResourceMAC/getImageRef/3");

    pzReadResourceMAC source;
    source.setInfo(L"3");
    pzBitmap bitmap;
    source.copy(&bitmap);
    // Four bytes a pixel without row padding: 64 * 64 * 4 = 16384.
    EXPECT_EQ(bitmap.getBufferSize(), 64 * 64 * 4);
    EXPECT_FALSE(source.isError());
}
