// The error owner makes its error object on the first error only; until then it answers a
// shared object that reports no error, and a failed allocation leaves it in error.
#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"
#include "errors/pzErrorTexts.h"
#include "settings/pzErrorSettings.h"
#include "support/pzAllocationFailure.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

constexpr std::int16_t kEnglish = 1;

// Opens the protected members that mirror a source without an error object.
struct Owner : pzErrorOwner {
    using pzErrorOwner::createError;
    using pzErrorOwner::deleteError;
};

TEST(ErrorOwnerLazy, AnOwnerWithoutErrorsSharesOneBlankObjectThatReadsLikeANewOne) {
    Owner first;
    Owner second;
    const pzError fresh;
    ASSERT_NE(first.getError(), nullptr);
    EXPECT_EQ(first.getError(), second.getError());
    EXPECT_EQ(first.getError(), &pzErrorOwner::getNoError());
    EXPECT_FALSE(first.isError());
    EXPECT_TRUE(first.getError()->isBlank());
    for (const wchar_t* flags : {L"", L"01", L"13", L"15Chart: "}) {
        SCOPED_TRACE(testing::Message() << "flags " << std::string(flags, flags + std::wcslen(flags)));
        EXPECT_EQ(first.getErrorMessage(kEnglish, flags), fresh.getErrorMessage(kEnglish, flags));
    }

    // Resetting, or copying "no error" in, leaves it sharing.
    first.resetError();
    first.setError(second.getError());
    EXPECT_EQ(first.getError(), &pzErrorOwner::getNoError());
}

TEST(ErrorOwnerLazy, TheFirstErrorMakesTheOwnersOwnObject) {
    struct Case {
        const char* name;
        void (*raise)(Owner&);
        std::int16_t code;
        std::wstring message;   // flags "05": detail with location and additional information
    };
    const Case cases[] = {
        {"code", [](Owner& o) { o.setError(pzError::kDivisionByZero); }, pzError::kDivisionByZero,
         L"Division by zero.\n"},
        {"code and place", [](Owner& o) { o.setError(pzError::kPathError, L"pzPath/close/1"); },
         pzError::kPathError, L"Path error.\npzPath/close/1\n"},
        {"system code", [](Owner& o) { o.setError(pzError::kQuickDrawError, std::int16_t{-108}, L"pzDevice/open/1"); },
         pzError::kQuickDrawError, L"QuickDraw error  (-108)\npzDevice/open/1\n"},
        {"copied", [](Owner& o) {
             pzError source;
             source.set(pzError::kFileReadError, L"pzReadFile/read/3", L"a.txt");
             o.setError(&source);
         },
         pzError::kFileReadError, L"File read error.\npzReadFile/read/3\na.txt\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owner owner;
        c.raise(owner);
        ASSERT_NE(owner.getError(), nullptr);
        EXPECT_NE(owner.getError(), &pzErrorOwner::getNoError());
        EXPECT_TRUE(owner.isError());
        EXPECT_EQ(owner.getError()->getErrorCode(), c.code);
        EXPECT_EQ(owner.getErrorMessage(kEnglish, L"05"), c.message);
        owner.resetError();
        EXPECT_FALSE(owner.isError());
        EXPECT_FALSE(pzErrorOwner::getNoError().isError());   // the shared object was never written
    }

}

// Only a source that holds nothing at all may be skipped: a message prefix or a detail left
// behind by a cleared error is state the copy must carry.
TEST(ErrorOwnerLazy, OnlyATrulyBlankSourceLeavesTheOwnerSharing) {
    pzErrorSettings prefixSettings;
    prefixSettings.setMessagePrefix(L"Chart: ");
    struct Case {
        const char* name;
        void (*prepare)(pzError&, const pzErrorSettings&);
        bool blank;
    };
    const Case cases[] = {
        {"new", [](pzError&, const pzErrorSettings&) {}, true},
        {"set and reset", [](pzError& e, const pzErrorSettings&) { e.set(pzError::kPathError, L"p/1"); e.reset(); },
         true},
        {"code", [](pzError& e, const pzErrorSettings&) { e.set(pzError::kPathError); }, false},
        {"prefix only", [](pzError& e, const pzErrorSettings& s) { e.set(&s); }, false},
        {"detail kept by a clear",
         [](pzError& e, const pzErrorSettings&) {
             e.set(pzError::kOutOfRange, std::int32_t{3}, L"addrect", L"AddRect(1)");
             e.set(static_cast<const pzError*>(nullptr));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzError source;
        c.prepare(source, prefixSettings);
        EXPECT_EQ(source.isBlank(), c.blank);
        Owner owner;
        owner.setError(&source);
        EXPECT_EQ(owner.getError() == &pzErrorOwner::getNoError(), c.blank);
        EXPECT_EQ(owner.getError()->getMessagePrefix(), source.getMessagePrefix());
        EXPECT_EQ(owner.getError()->getParsingError() != nullptr, source.getParsingError() != nullptr);
        EXPECT_FALSE(owner.isError() && c.blank);
    }
}

TEST(ErrorOwnerLazy, AnErrorObjectThatCannotBeMadeLeavesTheOwnerOutOfMemory) {
    Owner owner;
    const std::wstring place = L"pzPath/close/1";   // made before the failure is armed
    {
        const pztest::FailAllocationAfter fail(0);
        owner.setError(pzError::kPathError, place);
        EXPECT_TRUE(fail.failed());   // the first error did try to make the object
    }
    EXPECT_TRUE(owner.isError());
    EXPECT_EQ(owner.getError(), nullptr);
    const std::wstring outOfMemory = pzErrorTexts::getOutOfMemory(kEnglish) + L"\n";
    EXPECT_EQ(owner.getErrorMessage(kEnglish, L"05"), outOfMemory);

    // The setters do nothing more and resetting cannot clear it; a fresh start can.
    owner.setError(pzError::kDivisionByZero);
    owner.resetError();
    EXPECT_TRUE(owner.isError());
    EXPECT_EQ(owner.getErrorMessage(kEnglish, L"01"), outOfMemory);
    owner.createError();
    EXPECT_FALSE(owner.isError());
    owner.setError(pzError::kDivisionByZero);
    EXPECT_EQ(owner.getError()->getErrorCode(), pzError::kDivisionByZero);

    // Deleting the object on purpose reads the same as losing it.
    owner.deleteError();
    EXPECT_TRUE(owner.isError());
    EXPECT_EQ(owner.getError(), nullptr);
    EXPECT_EQ(owner.getErrorMessage(kEnglish, L"01"), outOfMemory);
}

// An owner's error passed on to the one that called it (setError(part.getError())) keeps a want
// of memory whose error object could not be made: the caller reports it, whatever it had before.
TEST(ErrorOwnerLazy, ALostErrorPassedOnLeavesTheReceiverOutOfMemory) {
    Owner part;
    part.deleteError();
    const std::wstring outOfMemory = pzErrorTexts::getOutOfMemory(kEnglish) + L"\n";
    Owner fresh;
    Owner failed;
    failed.setError(pzError::kDivisionByZero);
    for (Owner* receiver : {&fresh, &failed}) {
        receiver->setError(part.getError());
        EXPECT_TRUE(receiver->isError());
        EXPECT_EQ(receiver->getError(), nullptr);
        EXPECT_EQ(receiver->getErrorMessage(kEnglish, L"01"), outOfMemory);
    }
}

} // namespace
