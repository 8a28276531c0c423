// The image object of the Windows plug-in makes the Windows readers and the GDI+ bitmap.
#include "io/pzImageOLD.h"

#include "io/pzExternal.h"
#include "io/pzImageMapping.h"
#include "io/pzReadURL.h"
#include "windows/io/pzBitmapGDIPlus.h"
#include "windows/io/pzReadClipboardWIN.h"
#include "windows/io/pzReadFileWIN.h"
#include "windows/io/pzReadResourceWIN.h"

#include <gtest/gtest.h>

// Puts one image object through the source kinds in turn and checks by run-time type which reader
// createSource left in it, then which bitmap class createBitmap made. The second test loads a
// built-in picture, reads its size from the mapping and copies the image. A dynamic_cast gives
// null for a missing object as well as for one of another class, so each check covers both.
TEST(ImageOLDWIN, SourcesAndBitmapAreTheWindowsOnes) {
    pzImageOLD image(static_cast<const pzUserSettings*>(nullptr));
    image.createSource(pzExternal::kClipboard);
    EXPECT_NE(dynamic_cast<pzReadClipboardWIN*>(image.getSource()), nullptr);
    image.createSource(pzExternal::kFile);
    EXPECT_NE(dynamic_cast<pzReadFileWIN*>(image.getSource()), nullptr);
    image.createSource(pzExternal::kResource);
    EXPECT_NE(dynamic_cast<pzReadResourceWIN*>(image.getSource()), nullptr);
    // URLs are read alike on every platform; a stream is no source.
    image.createSource(pzExternal::kURL);
    EXPECT_NE(dynamic_cast<pzReadURL*>(image.getSource()), nullptr);
    // The URL reader made just before must be gone after this call, or hasSource would still be
    // true.
    image.createSource(pzExternal::kStream);
    EXPECT_FALSE(image.hasSource());

    image.createBitmap();
    EXPECT_NE(dynamic_cast<pzBitmapGDIPlus*>(image.getBitmap()), nullptr);
}

TEST(ImageOLDWIN, ABuiltInPictureIsSixtyFourPixelsSquareAndCopiesStayWindowsReaders) {
    pzImageOLD image(static_cast<const pzUserSettings*>(nullptr));
    image.set(pzExternal::kResource, L"12");
    // These two stop the test on failure, since the mapping is dereferenced next.
    ASSERT_FALSE(image.isError());
    ASSERT_NE(image.getMapping(), nullptr);
    EXPECT_EQ(image.getMapping()->getSourceWidth(), pzReadResourceWIN::kPictureSize);
    EXPECT_EQ(image.getMapping()->getSourceHeight(), pzReadResourceWIN::kPictureSize);

    pzImageOLD copy(&image);
    ASSERT_FALSE(copy.isError());
    EXPECT_NE(dynamic_cast<pzReadResourceWIN*>(copy.getSource()), nullptr);
    EXPECT_EQ(copy.getSource()->getInfo(), image.getSource()->getInfo());
}
