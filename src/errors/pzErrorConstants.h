/*
 * Gives failures their numbers as compile-time constants, without state or functions. A number
 * chosen here travels as a std::int32_t, for instance into pzException, which stores it as passed
 * and doesn't check that it is listed. pzError and pzErrorTexts hold codes as std::int16_t; the
 * values here run from -7011 to 5102, so each one survives that conversion unchanged. No two
 * constants share a value, so they can stand side by side as case labels of one switch.
 */
#pragma once

#include <cstdint>

namespace Trelvin {

// The error codes thrown by the value classes and the element model. They share their
// numbers with the retained model's pzError codes; the structure codes carry the newer
// names, and the element model adds codes of its own (1212, 1219, 2003, 4015, the PNG
// reader's 4060-4069, 5001, 5100-5102).
class pzErrorConstants {
public:
    // The members are all static, so the class is only a scope: code reads
    // pzErrorConstants::kOutOfRange and needs no object.
    pzErrorConstants() = delete;

    // Zero is the one value that pzError::isError() takes as success. Failures lie on both sides
    // of it (1120 and -7000, say), so a test has to be "!= kNoError"; "> 0" would miss
    // kUnknownError and the platform codes.
    static constexpr std::int32_t kNoError = 0;
    static constexpr std::int32_t kSyntaxError = 1000;
    static constexpr std::int32_t kInvalidComment = 1001;
    static constexpr std::int32_t kInvalidFunctionName = 1010;
    static constexpr std::int32_t kInvalidFontName = 1020;
    static constexpr std::int32_t kTooFewArguments = 1100;
    static constexpr std::int32_t kTooManyArguments = 1101;
    static constexpr std::int32_t kTooFewElements = 1110;
    static constexpr std::int32_t kTooManyElements = 1111;
    static constexpr std::int32_t kInvalidNumOfElements = 1112;
    static constexpr std::int32_t kOutOfRange = 1120;
    static constexpr std::int32_t kInvalidString = 1130;
    static constexpr std::int32_t kStringTooShort = 1131;
    static constexpr std::int32_t kStringTooLong = 1132;
    static constexpr std::int32_t kValueError = 1140;
    static constexpr std::int32_t kClipboardError = 1150;
    static constexpr std::int32_t kInvalidConstant = 1160;
    static constexpr std::int32_t kNotEnoughData = 1170;
    static constexpr std::int32_t kResourceError = 1180;
    // Numbers tie the two lists together here, not names: 1200 is kDrawingOpen1Error in pzError.
    // pzErrorTexts::getDescription() searches by number and so treats both alike, but a row of its
    // text table must use the pzError name.
    static constexpr std::int32_t kMissingOpenDrawing = 1200;
    static constexpr std::int32_t kMultipleOpenDrawing = 1201;
    static constexpr std::int32_t kMissingCloseDrawing = 1210;
    static constexpr std::int32_t kMultipleCloseDrawing = 1211;
    // pzError has no constant for 1212, so pzErrorTexts::getDescription(1212) finds no entry and
    // answers the general runtime text. The same holds for the other codes that exist only in this
    // list, such as 1219 and 2003.
    static constexpr std::int32_t kFunctionAfterCloseDrawing = 1212;
    static constexpr std::int32_t kInvalidNestedComponents = 1219;
    static constexpr std::int32_t kMissingOpenView = 1220;
    static constexpr std::int32_t kMissingCloseView = 1230;
    // Charts, tables and calendars follow one pattern from their base number: +0 is wrong nesting,
    // +1 a missing open, +2 none defined. For tables that gives 1250, 1251 and 1252.
    static constexpr std::int32_t kInvalidNestedCharts = 1240;
    static constexpr std::int32_t kMissingOpenChart = 1241;
    static constexpr std::int32_t kNoChartDefined = 1242;
    static constexpr std::int32_t kInvalidNestedTables = 1250;
    static constexpr std::int32_t kMissingOpenTable = 1251;
    static constexpr std::int32_t kNoTableDefined = 1252;
    static constexpr std::int32_t kInvalidNestedCalendars = 1260;
    static constexpr std::int32_t kMissingOpenCalendar = 1261;
    static constexpr std::int32_t kNoCalendarDefined = 1262;
    static constexpr std::int32_t kInvalidAxisIndex = 1300;
    static constexpr std::int32_t kInvalidFormat = 2000;
    static constexpr std::int32_t kInvalidNumberFormat = 2001;
    static constexpr std::int32_t kInvalidDateTimeFormat = 2002;
    static constexpr std::int32_t kInvalidMetric = 2003;
    static constexpr std::int32_t kInvalidChartData = 2010;
    static constexpr std::int32_t kInvalidImageDimension = 2020;
    static constexpr std::int32_t kScalingError = 2100;
    static constexpr std::int32_t kChartTooSmall = 2200;
    static constexpr std::int32_t kCurveFittingError = 2300;
    static constexpr std::int32_t kMovingAverageError = 2350;
    static constexpr std::int32_t kPathError = 2400;
    static constexpr std::int32_t kTooManyObjects = 3000;
    static constexpr std::int32_t kTooManyTargets = 3001;
    static constexpr std::int32_t kTooManySubViews = 3002;
    static constexpr std::int32_t kTooManyAdditions = 3003;
    static constexpr std::int32_t kTooManyBackgrounds = 3004;
    static constexpr std::int32_t kTooManyStyles = 3005;
    static constexpr std::int32_t kFileNotFound = 4000;
    static constexpr std::int32_t kFileExistError = 4001;
    static constexpr std::int32_t kFileCreateError = 4002;
    static constexpr std::int32_t kFileOpenError = 4003;
    static constexpr std::int32_t kFileReadError = 4004;
    static constexpr std::int32_t kFileWriteError = 4005;
    static constexpr std::int32_t kFileCloseError = 4006;
    static constexpr std::int32_t kFileExchangeError = 4007;
    static constexpr std::int32_t kFileDeleteError = 4008;
    static constexpr std::int32_t kFileSearchError = 4009;
    static constexpr std::int32_t kFileNoVolumeError = 4010;
    static constexpr std::int32_t kFileNameError = 4011;
    static constexpr std::int32_t kFileSizeError = 4012;
    static constexpr std::int32_t kFileFormatError = 4013;
    // Called kDirectoryNotFound in pzError; the number 4014 is what both lists agree on.
    static constexpr std::int32_t kFileDirectoryNotFound = 4014;
    static constexpr std::int32_t kFileExtensionUnknown = 4015;
    // The PNG codes fill 4060 to 4069 without a gap, and 4016 to 4059 are unused in both lists. An
    // eleventh PNG code would have to go on at 4070.
    static constexpr std::int32_t kPNGInvalidFile = 4060;
    static constexpr std::int32_t kPNGInvalidFileHeader = 4061;
    static constexpr std::int32_t kPNGInvalidImageSize = 4062;
    static constexpr std::int32_t kPNGInvalidBitDepth = 4063;
    static constexpr std::int32_t kPNGInvalidColorSpace = 4064;
    static constexpr std::int32_t kPNGInvalidCompressionMethod = 4065;
    static constexpr std::int32_t kPNGInvalidFilterMethod = 4066;
    static constexpr std::int32_t kPNGInvalidInterlaceMethod = 4067;
    static constexpr std::int32_t kPNGMissingColorPalette = 4068;
    static constexpr std::int32_t kPNGInvalidColorPalette = 4069;
    static constexpr std::int32_t kOutOfMemory = 5000;
    static constexpr std::int32_t kStreamError = 5001;
    static constexpr std::int32_t kDivisionByZero = 5010;
    static constexpr std::int32_t kInvalidLogValue = 5011;
    static constexpr std::int32_t kIndexOutOfRange = 5012;
    // 5102, at the end of this group, is the highest code. Values above 32767 would no longer fit
    // the std::int16_t that pzError and pzErrorTexts use.
    static constexpr std::int32_t kNullPointer = 5100;
    static constexpr std::int32_t kInvalidPointer = 5101;
    static constexpr std::int32_t kKeyValuePairError = 5102;
    // Stands outside the numeric order of the list and belongs to neither negative group below.
    static constexpr std::int32_t kUnknownError = -1;
    // The negative codes count downward in two unbroken runs, -6000 to -6014 and -7000 to -7011,
    // with the same names and numbers as in pzError. A further code takes the next lower number of
    // its run. -32768 must stay unused here: in pzError it is kErrorWorkaround, which marks a
    // ready-made message.
    static constexpr std::int32_t kQuickDrawError = -6000;
    static constexpr std::int32_t kQuickTimeError = -6001;
    static constexpr std::int32_t kNewOffscreenError = -6002;
    static constexpr std::int32_t kPutScrapError = -6003;
    static constexpr std::int32_t kNewGWorldError = -6004;
    static constexpr std::int32_t kMappingError = -6005;
    static constexpr std::int32_t kMacOSQuickDrawError = -6006;
    static constexpr std::int32_t kMacOSPixPatHandleError = -6007;
    static constexpr std::int32_t kMacOSPurgeOffscreenError = -6008;
    static constexpr std::int32_t kMacOSHandleError = -6009;
    static constexpr std::int32_t kCompressImageError = -6010;
    static constexpr std::int32_t kMaxCompressionSizeError = -6011;
    static constexpr std::int32_t kQuickTimeNotAvailable = -6012;
    static constexpr std::int32_t kImageCompNotAvailable = -6013;
    static constexpr std::int32_t kATSUError = -6014;
    static constexpr std::int32_t kMemoryAllocationError = -7000;
    static constexpr std::int32_t kLoadBitmapError = -7001;
    static constexpr std::int32_t kOpenClipboardError = -7002;
    static constexpr std::int32_t kSetClipboardDataError = -7003;
    static constexpr std::int32_t kNewPointArrayError = -7004;
    static constexpr std::int32_t kNewPBITMAPINFOError = -7005;
    static constexpr std::int32_t kNewLPBYTEError = -7006;
    static constexpr std::int32_t kNewHBITMAPError = -7007;
    static constexpr std::int32_t kNewHDCError = -7008;
    static constexpr std::int32_t kBitBltError = -7009;
    static constexpr std::int32_t kCloseMetaFileError = -7010;
    static constexpr std::int32_t kCloseEnhMetaFileError = -7011;
};

} // namespace Trelvin
