#pragma once

#include <cstdint>
#include <memory>
#include <string>

class pzErrorSettings;

// Detail of an error found in the script text: where it is and the excerpt around it.
class pzParsingError {
public:
    static constexpr std::int32_t kUndefined = -1;

    pzParsingError();
    explicit pzParsingError(const pzParsingError* other);
    virtual ~pzParsingError();
    pzParsingError(const pzParsingError&) = delete;             // copies go through set()
    pzParsingError& operator=(const pzParsingError&) = delete;

    // "Line 3: Function "addrect": Argument #2: " (the pieces that are known), or "".
    virtual std::wstring getLocation(std::int16_t languageID) const;
    virtual const std::wstring& getErrScriptPart() const;
    virtual void setDefaults();
    virtual void set(const pzParsingError* other);
    // Each form writes the fields it names and leaves the others.
    virtual void set(std::int32_t lineNumber, std::wstring scriptPart);
    virtual void set(std::int32_t lineNumber, const std::wstring& fnName, std::wstring scriptPart);
    virtual void set(std::int32_t lineNumber, const std::wstring& fnName, std::int32_t argIndex,
                     std::wstring scriptPart);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    std::int32_t getLineNumber() const { return mLineNumber; }
    std::int32_t getArgIndex() const { return mArgIndex; }
    std::wstring getFnName() const { return mFnName; }

private:
    std::wstring mClassName;
    std::int32_t mLineNumber;
    std::int32_t mArgIndex;   // as shown in the message: counted from 1
    std::wstring mFnName;
    // Shared, never changed: the excerpt of an error in a huge argument is as long as its
    // line, and the error is copied upward from owner to owner.
    std::shared_ptr<const std::wstring> mErrScriptPart;
};

// Detail of an error caused by the operating system or a platform library: its code.
class pzRuntimeError {
public:
    pzRuntimeError();
    explicit pzRuntimeError(const pzRuntimeError* other);
    virtual ~pzRuntimeError();
    pzRuntimeError(const pzRuntimeError&) = delete;
    pzRuntimeError& operator=(const pzRuntimeError&) = delete;

    virtual std::int16_t getErrorCode() const { return mErrorCode; }
    // "(code)"; the language is not used.
    virtual std::wstring getDescription(std::int16_t languageID) const;
    virtual void setDefaults();
    virtual void set(const pzRuntimeError* other);
    virtual void set(std::int16_t errorCode);
    virtual void setErrorCode(std::int16_t errorCode);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    std::wstring mClassName;
    std::int16_t mErrorCode;
};

// The error object of the retained model. Every polymorphic class of the retained model
// owns one and reports failures through it: a code, where it was raised ("class/operation/
// site"), additional information, and at most one detail (parsing or runtime). It builds
// the English or German message that a failed request returns.
//
// Overloads of set() are told apart by the argument types, as in the error-owner family:
// a system code is a std::int16_t, a script line a std::int32_t.
class pzError {
public:
    static constexpr std::int16_t kNoError = 0;
    static constexpr std::int16_t kUnknownError = -1;
    static constexpr std::int16_t kSyntaxError = 1000;
    static constexpr std::int16_t kInvalidComment = 1001;
    static constexpr std::int16_t kInvalidFunctionName = 1010;
    static constexpr std::int16_t kInvalidFontName = 1020;
    static constexpr std::int16_t kTooFewArguments = 1100;
    static constexpr std::int16_t kTooManyArguments = 1101;
    static constexpr std::int16_t kTooFewElements = 1110;
    static constexpr std::int16_t kTooManyElements = 1111;
    static constexpr std::int16_t kInvalidNumOfElements = 1112;
    static constexpr std::int16_t kOutOfRange = 1120;
    static constexpr std::int16_t kInvalidString = 1130;
    static constexpr std::int16_t kStringTooShort = 1131;
    static constexpr std::int16_t kStringTooLong = 1132;
    static constexpr std::int16_t kValueError = 1140;
    static constexpr std::int16_t kClipboardError = 1150;
    static constexpr std::int16_t kInvalidConstant = 1160;
    static constexpr std::int16_t kNotEnoughData = 1170;
    static constexpr std::int16_t kResourceError = 1180;
    static constexpr std::int16_t kDrawingOpen1Error = 1200;
    static constexpr std::int16_t kDrawingOpen2Error = 1201;
    static constexpr std::int16_t kDrawingClose1Error = 1210;
    static constexpr std::int16_t kDrawingClose2Error = 1211;
    static constexpr std::int16_t kViewOpenError = 1220;
    static constexpr std::int16_t kViewCloseError = 1230;
    static constexpr std::int16_t kChartOpenError = 1240;
    static constexpr std::int16_t kChartCloseError = 1241;
    static constexpr std::int16_t kNoChartDefined = 1242;
    static constexpr std::int16_t kTableOpenError = 1250;
    static constexpr std::int16_t kTableCloseError = 1251;
    static constexpr std::int16_t kNoTableDefined = 1252;
    static constexpr std::int16_t kCalendarOpenError = 1260;
    static constexpr std::int16_t kCalendarCloseError = 1261;
    static constexpr std::int16_t kNoCalendarDefined = 1262;
    static constexpr std::int16_t kInvalidAxisIndex = 1300;
    static constexpr std::int16_t kInvalidFormat = 2000;
    static constexpr std::int16_t kInvalidNumberFormat = 2001;
    static constexpr std::int16_t kInvalidDateTimeFormat = 2002;
    static constexpr std::int16_t kInvalidChartData = 2010;
    static constexpr std::int16_t kInvalidImageDimension = 2020;
    static constexpr std::int16_t kScalingError = 2100;
    static constexpr std::int16_t kChartTooSmall = 2200;
    static constexpr std::int16_t kCurveFittingError = 2300;
    static constexpr std::int16_t kMovingAverageError = 2350;
    static constexpr std::int16_t kPathError = 2400;
    static constexpr std::int16_t kTooManyObjects = 3000;
    static constexpr std::int16_t kTooManyTargets = 3001;
    static constexpr std::int16_t kTooManySubViews = 3002;
    static constexpr std::int16_t kTooManyAdditions = 3003;
    static constexpr std::int16_t kTooManyBackgrounds = 3004;
    static constexpr std::int16_t kTooManyStyles = 3005;
    static constexpr std::int16_t kFileNotFound = 4000;
    static constexpr std::int16_t kFileExistError = 4001;
    static constexpr std::int16_t kFileCreateError = 4002;
    static constexpr std::int16_t kFileOpenError = 4003;
    static constexpr std::int16_t kFileReadError = 4004;
    static constexpr std::int16_t kFileWriteError = 4005;
    static constexpr std::int16_t kFileCloseError = 4006;
    static constexpr std::int16_t kFileExchangeError = 4007;
    static constexpr std::int16_t kFileDeleteError = 4008;
    static constexpr std::int16_t kFileSearchError = 4009;
    static constexpr std::int16_t kFileNoVolumeError = 4010;
    static constexpr std::int16_t kFileNameError = 4011;
    static constexpr std::int16_t kFileSizeError = 4012;
    static constexpr std::int16_t kFileFormatError = 4013;
    static constexpr std::int16_t kDirectoryNotFound = 4014;
    static constexpr std::int16_t kOutOfMemory = 5000;
    static constexpr std::int16_t kDivisionByZero = 5010;
    static constexpr std::int16_t kInvalidLogValue = 5011;
    static constexpr std::int16_t kIndexOutOfRange = 5012;
    static constexpr std::int16_t kQuickDrawError = -6000;
    static constexpr std::int16_t kQuickTimeError = -6001;
    static constexpr std::int16_t kNewOffscreenError = -6002;
    static constexpr std::int16_t kPutScrapError = -6003;
    static constexpr std::int16_t kNewGWorldError = -6004;
    static constexpr std::int16_t kMappingError = -6005;
    static constexpr std::int16_t kMacOSQuickDrawError = -6006;
    static constexpr std::int16_t kMacOSPixPatHandleError = -6007;
    static constexpr std::int16_t kMacOSPurgeOffscreenError = -6008;
    static constexpr std::int16_t kMacOSHandleError = -6009;
    static constexpr std::int16_t kCompressImageError = -6010;
    static constexpr std::int16_t kMaxCompressionSizeError = -6011;
    static constexpr std::int16_t kQuickTimeNotAvailable = -6012;
    static constexpr std::int16_t kImageCompNotAvailable = -6013;
    static constexpr std::int16_t kATSUError = -6014;
    static constexpr std::int16_t kMemoryAllocationError = -7000;
    static constexpr std::int16_t kLoadBitmapError = -7001;
    static constexpr std::int16_t kOpenClipboardError = -7002;
    static constexpr std::int16_t kSetClipboardDataError = -7003;
    static constexpr std::int16_t kNewPointArrayError = -7004;
    static constexpr std::int16_t kNewPBITMAPINFOError = -7005;
    static constexpr std::int16_t kNewLPBYTEError = -7006;
    static constexpr std::int16_t kNewHBITMAPError = -7007;
    static constexpr std::int16_t kNewHDCError = -7008;
    static constexpr std::int16_t kBitBltError = -7009;
    static constexpr std::int16_t kCloseMetaFileError = -7010;
    static constexpr std::int16_t kCloseEnhMetaFileError = -7011;
    static constexpr std::int16_t kErrorWorkaround = -32768;  // the error carries a ready-made message

    pzError();
    explicit pzError(const pzError* other);
    virtual ~pzError();
    pzError(const pzError&) = delete;             // copies go through set(), which copies deeply
    pzError& operator=(const pzError&) = delete;

    virtual bool isError() const { return mErrorCode != kNoError; }
    virtual std::int16_t getErrorCode() const { return mErrorCode; }
    // flags: first character "1" shows the code; the second chooses the detail ("1" none,
    // "2" place, "3" place and script part, "4" also the location, "5" also the additional
    // information); the rest is written first as a prefix. Lines end in a line feed.
    virtual std::wstring getErrorMessage(std::int16_t languageID, const std::wstring& flags) const;
    virtual void setDefaults();
    virtual void set(const pzError* other);
    virtual void set(const pzErrorSettings* settings);
    virtual void set(const std::wstring& message);
    virtual void set(std::int16_t code);
    virtual void set(std::int16_t code, const std::wstring& location);
    virtual void set(std::int16_t code, const std::wstring& location, const std::wstring& addlInfo);
    virtual void set(std::int16_t code, std::int16_t systemCode);
    virtual void set(std::int16_t code, std::int16_t systemCode, const std::wstring& location);
    virtual void set(std::int16_t code, std::int16_t systemCode, const std::wstring& location,
                     const std::wstring& addlInfo);
    virtual void set(std::int16_t code, std::int32_t line, std::wstring scriptPart);
    virtual void set(std::int16_t code, std::int32_t line, const std::wstring& fnName,
                     std::wstring scriptPart);
    virtual void set(std::int16_t code, std::int32_t line, const std::wstring& fnName,
                     std::int32_t argIndex, std::wstring scriptPart);
    virtual void set(std::int16_t code, std::int32_t line, const std::wstring& fnName,
                     std::wstring scriptPart, const std::wstring& location);
    virtual void reset();
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    // True while the object holds what a new one holds: no code, no texts, no detail.
    bool isBlank() const;

    // The code's text in the language; the general runtime text for a code without one.
    std::wstring getDescription(std::int16_t languageID) const;

    std::wstring getMessagePrefix() const { return mMessagePrefix; }
    std::wstring getLocation() const { return mLocation; }
    std::wstring getAddlInfo() const { return mAddlInfo; }
    const pzParsingError* getParsingError() const { return mParsingError.get(); }  // or none
    const pzRuntimeError* getRuntimeError() const { return mRuntimeError.get(); }  // or none

    void createParsingError();
    void deleteParsingError();
    void createRuntimeError();
    void deleteRuntimeError();

private:
    std::wstring mClassName;
    std::unique_ptr<pzParsingError> mParsingError;
    std::unique_ptr<pzRuntimeError> mRuntimeError;
    std::int16_t mErrorCode;
    std::wstring mMessagePrefix;
    std::wstring mLocation;
    std::wstring mAddlInfo;
};
