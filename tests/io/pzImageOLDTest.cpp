/*
 * Checks what an image object holds after it is built from a script call, from user settings or
 * from another image. A call supplies a picture kind and a picture name or number; the image turns
 * these into a source and, when that succeeds, a mapping that takes the source's size. Fatal
 * assertions come before pointers that may be null are followed. The last test covers the separate
 * value class in the Trelvin namespace, which shares nothing with the others.
 */
#include "io/pzImageOLD.h"
#include "io/pzImage.h"
#include "errors/pzError.h"
#include "io/mac/pzReadResourceMAC.h"
#include "io/pzImageMapping.h"
#include "io/pzReadExternal.h"
#include "pzIoTestPaths.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include "macos/Clipboard.h"

#include <gtest/gtest.h>

TEST(ImageObject, AddPictureOfABuiltInPictureTakesItsSizeAndTheMappingArguments) {
    pzUserSettings settings;
    pzAssign call(&settings, pzFunction::kAddPicture);
    call.addShort(pzExternal::kResource);
    call.addString(L"12");
    const pzImageOLD image(&call);
    ASSERT_FALSE(image.isError());
    ASSERT_TRUE(image.hasSource());
    EXPECT_EQ(image.getSource()->getSourceID(), pzExternal::kResource);
    // The resource ID is the picture number plus 23000, so "12" gives 23012. The cast is unchecked
    // and is valid only for a source of the resource kind.
    EXPECT_EQ(static_cast<pzReadResourceMAC*>(image.getSource())->getResourceID(), 23012);
    ASSERT_NE(image.getMapping(), nullptr);
    EXPECT_EQ(image.getMapping()->getSourceWidth(), 64);
    EXPECT_EQ(image.getMapping()->getSourceHeight(), 64);
    // The call gives only a kind and a number, so the location, adjustment and proportion are the
    // values used when those arguments are absent.
    EXPECT_EQ(image.getMapping()->getLocation(), 5);
    EXPECT_EQ(image.getMapping()->getAdjustment(), pzImageMapping::kReduceOrEnlarge);
    EXPECT_FALSE(image.getMapping()->getIsProportional());
    EXPECT_EQ(image.getUserSettings(), &settings);
}

TEST(ImageObject, AnEmptyKindMeansTheClipboardAndTextureFillsNameABuiltInPicture) {
    // The clipboard is shared with other programs and tests; without clearing it, the size
    // expected below would depend on what was copied last.
    ClipboardClear();
    pzAssign picture(nullptr, pzFunction::kAddPicture);
    picture.addVoid();
    picture.addString(L"");
    const pzImageOLD fromClipboard(&picture);
    ASSERT_TRUE(fromClipboard.hasSource());
    EXPECT_EQ(fromClipboard.getSource()->getSourceID(), pzExternal::kClipboard);
    EXPECT_EQ(fromClipboard.getMapping()->getSourceWidth(), -1);   // nothing on the clipboard

    pzAssign texture(nullptr, pzFunction::kUnknown);
    texture.addShort(7);   // not read
    texture.addString(L"33");
    const pzImageOLD fill(&texture);
    ASSERT_TRUE(fill.hasSource());
    // Under this function the source is a built-in picture whatever the first argument holds:
    // 23000 + 33 = 23033.
    EXPECT_EQ(static_cast<pzReadResourceMAC*>(fill.getSource())->getResourceID(), 23033);
}

TEST(ImageObject, AnInvalidPictureNumberIsTheImagesErrorAndNoMappingIsMade) {
    pzAssign call(nullptr, pzFunction::kPictureStyle);
    call.addShort(pzExternal::kResource);
    call.addString(L"abc");
    const pzImageOLD image(&call);
    ASSERT_TRUE(image.isError());
    EXPECT_EQ(image.getError()->getErrorCode(), pzError::kValueError);
    EXPECT_EQ(image.getError()->getLocation(), L"pzReadResource/calculateResourceID/1");
    // After a failed source the mapping is null, so callers must test isError() before using
    // getMapping().
    EXPECT_EQ(image.getMapping(), nullptr);
}

TEST(ImageObject, FromUserSettingsAndCopies) {
    // The cast selects the user settings constructor; a bare nullptr would fit the other pointer
    // constructors equally well.
    pzImageOLD empty(static_cast<const pzUserSettings*>(nullptr));
    EXPECT_EQ(empty.getWidth(), -1);
    EXPECT_FALSE(empty.hasSource());
    ASSERT_NE(empty.getMapping(), nullptr);
    EXPECT_EQ(empty.getMapping()->getAdjustment(), pzImageMapping::kReduceOrEnlarge);
    empty.lighten(0.5F);
    empty.darken(0.5F);
    EXPECT_FALSE(empty.doManipulate());

    const auto dir = pztest::scratchDir("image-copy");
    pzImageOLD original(static_cast<const pzUserSettings*>(nullptr));
    original.set(pzExternal::kFile, pziotest::internalPath(dir / "none.png"));
    // Tiling differs from the default adjustment, so finding it in the copy proves the value was
    // carried over.
    original.getMapping()->setAdjustment(pzImageMapping::kTile);
    original.createTransform();
    const pzImageOLD copy(&original);
    ASSERT_TRUE(copy.hasSource());
    // The copy must hold a source object of its own, equal in kind and path but not shared with
    // the original.
    EXPECT_NE(copy.getSource(), original.getSource());
    EXPECT_EQ(copy.getSource()->getSourceID(), pzExternal::kFile);
    EXPECT_EQ(copy.getSource()->getInfo(), original.getSource()->getInfo());
    EXPECT_EQ(copy.getMapping()->getAdjustment(), pzImageMapping::kTile);
    EXPECT_TRUE(copy.doTransform());
}

TEST(ImageValue, AnEmptyShellThatSerializesItsHeadingOnly) {
    const Trelvin::pzImage a;
    const Trelvin::pzImage b;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    // Only the third argument differs between the two calls: 0 yields no text, 1 yields some.
    EXPECT_TRUE(a.serialize(1, 3, 0, 0, Trelvin::pzString(L"image")).isEmpty());
    const Trelvin::pzString text = a.serialize(1, 3, 1, 0, Trelvin::pzString(L"image"));
    EXPECT_FALSE(text.isEmpty());
}
