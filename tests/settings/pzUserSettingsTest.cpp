/*
 * Checks the aggregate that owns the retained model's rendering, format, font, style and error
 * settings. Its parts are reached through pointers and changed in place. Copying from another
 * aggregate passes on the settings in the parts but not the language or the file texts, and a null
 * source resets the parts. Further tests cover the error state and the separate application
 * settings.
 */
#include "settings/pzUserSettings.h"

#include "errors/pzError.h"
#include "settings/pzErrorSettings.h"
#include "settings/pzFontSettings.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzStyleSettings.h"

#include <gtest/gtest.h>


TEST(UserSettings, FreshAggregateHoldsTheDefaults) {
    const pzUserSettings settings;
    EXPECT_FALSE(settings.isError());
    EXPECT_EQ(settings.getLanguageID(), 0);
    EXPECT_EQ(settings.getSystemLanguage(), L"English");
    EXPECT_EQ(settings.getFileName(), L"");
    EXPECT_EQ(settings.getFilePath(), L"");
    // Asserted rather than expected, since the lines below follow these pointers.
    ASSERT_NE(settings.getRenderingSettings(), nullptr);
    ASSERT_NE(settings.getFormatSettings(), nullptr);
    ASSERT_NE(settings.getFontSettings(), nullptr);
    ASSERT_NE(settings.getStyleSettings(), nullptr);
    ASSERT_NE(settings.getErrorSettings(), nullptr);
    EXPECT_EQ(settings.getRenderingSettings()->getAlphaInterpolation(), 2);
    EXPECT_EQ(settings.getFormatSettings()->getDefaultNumberFormat(), L"u");
    EXPECT_EQ(settings.getFontSettings()->getName(), L"geneva");
    EXPECT_EQ(settings.getStyleSettings()->getColorPaletteID(), 1);
    EXPECT_EQ(settings.getErrorSettings()->getErrPartPrefix(), L"--->");
}

TEST(UserSettings, CopyingTakesTheSettingsButNotTheTexts) {
    pzUserSettings source;
    source.setFileName(L"chart.png");
    source.setLanguageID(2);
    source.getRenderingSettings()->set(pzRenderingSettings::kSpeed);
    source.getFontSettings()->setName(L"verdana");
    source.getErrorSettings()->setMessagePrefix(L"! ");

    pzUserSettings target;
    target.setFilePath(L"/data");
    // The target keeps its own path, empty file name and language 0, although the source has a
    // file name and language 2.
    target.set(&source);
    EXPECT_EQ(target.getFileName(), L"");
    EXPECT_EQ(target.getFilePath(), L"/data");
    EXPECT_EQ(target.getLanguageID(), 0);
    EXPECT_EQ(target.getRenderingSettings()->getPixelInterpolation(), 0);
    EXPECT_EQ(target.getFontSettings()->getName(), L"verdana");
    EXPECT_EQ(target.getErrorSettings()->getMessagePrefix(), L"! ");

    // Callers may hold such a pointer, so it has to stay valid when the format settings are set
    // again.
    pzFormatSettings* owned = target.getFormatSettings();
    owned->setDateOrderID(3);
    target.setFormatSettings(nullptr);
    EXPECT_EQ(target.getFormatSettings(), owned);   // reset in place, never replaced
    EXPECT_FALSE(owned->isDateOrderDefined());

    // Resets the parts as a new object would have them, but leaves the file path alone.
    target.set(nullptr);
    EXPECT_EQ(target.getRenderingSettings()->getPixelInterpolation(), 1);
    EXPECT_EQ(target.getFontSettings()->getName(), L"geneva");
    EXPECT_EQ(target.getFilePath(), L"/data");
}

TEST(UserSettings, OwnsAnErrorLikeEveryRetainedObject) {
    pzUserSettings settings;
    // The error is placed by hand, so this checks storing and clearing it, not a real shortage of
    // memory.
    settings.setError(pzError::kOutOfMemory, L"pzUserSettings/createFontSettings/1");
    EXPECT_TRUE(settings.isError());
    EXPECT_EQ(settings.getError()->getLocation(), L"pzUserSettings/createFontSettings/1");
    settings.resetError();
    EXPECT_FALSE(settings.isError());
}

TEST(ApplicationSettings, KeepsItsLanguage) {
    // Reads the language from a temporary copy, so the copy constructor has to carry it over.
    const pzApplicationSettings settings(2);
    EXPECT_EQ(pzApplicationSettings(settings).getLanguageID(), 2);
}
