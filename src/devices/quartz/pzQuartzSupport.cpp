/*
 * Creates PDF contexts that write into memory, renders the first page of a PDF into a bitmap and
 * rounds the ends of shading axes to whole units. The bytes of a PDF being written travel from the
 * context through a data consumer to appendToData, which adds them to the caller's buffer. The
 * functions share no state. Platform objects created here are released here, except the context
 * that createPDFContext hands to its caller.
 */
#include "devices/quartz/pzQuartzSupport.h"

#include "base/pzMath.h"
#include "base/pzStringUtils.h"

#include "macos/CFDictionary.h"

#include <utility>

namespace pzQuartzSupport {

namespace {

// Appends what the PDF context writes to the growable buffer given as its info.
std::size_t appendToData(void* info, const void* buffer, std::size_t count) {
    CFDataAppendBytes(static_cast<CFMutableDataRef>(info), static_cast<const UInt8*>(buffer),
                      static_cast<CFIndex>(count));
    // A smaller count than the one asked for would tell the consumer that the write failed.
    return count;
}

// Keys of the device's document texts: title 1, subject 2, author 3, creator 4, keywords 5.
CFMutableDictionaryRef createInfoDictionary(const std::map<std::int32_t, std::wstring>& info) {
    CFMutableDictionaryRef dictionary =
        CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
    if (!dictionary)
        return nullptr;
    const std::pair<std::int32_t, CFStringRef> keys[] = {
        {1, kCGPDFContextTitle}, {3, kCGPDFContextAuthor}, {4, kCGPDFContextCreator},
        {2, kCGPDFContextSubject}, {5, kCGPDFContextKeywords},
    };
    for (const auto& [key, name] : keys) {
        const auto found = info.find(key);
        if (found == info.end())
            continue;
        CFStringRef value = Trelvin::pzStringUtils::toCFString(found->second);
        CFDictionarySetValue(dictionary, name, value);
        // The dictionary retained the value through its type callbacks, so this reference must go
        // or the string leaks.
        CFRelease(value);
    }
    return dictionary;
}

} // namespace

CGContextRef createPDFContext(CFMutableDataRef data, const CGRect& mediaBox,
                              const std::map<std::int32_t, std::wstring>& info) {
    // Without a release callback the consumer never lets go of the buffer: it stays the caller's
    // and must outlive the context.
    const CGDataConsumerCallbacks callbacks{appendToData, nullptr};
    CGDataConsumerRef consumer = CGDataConsumerCreate(data, &callbacks);
    if (!consumer)
        return nullptr;
    CFMutableDictionaryRef dictionary = createInfoDictionary(info);
    CGContextRef context = CGPDFContextCreate(consumer, &mediaBox, dictionary);
    if (dictionary)
        CFRelease(dictionary);
    // The context keeps its own reference to the consumer, so the caller has only the context to
    // release.
    CGDataConsumerRelease(consumer);
    return context;
}

CGPoint snapAxisStart(double x, double y) {
    using Trelvin::pzMath;
    return CGPoint{static_cast<CGFloat>(pzMath::integ(x)), static_cast<CGFloat>(pzMath::integ(y))};
}

CGPoint snapAxisEnd(double x, double y) {
    using Trelvin::pzMath;
    // 2.3 becomes integ(3.3), which is 3, while 2.0 stays 2; without the test a whole value would
    // move up a full unit.
    const auto up = [](double v) { return pzMath::isInteger(v) ? v : pzMath::integ(v + 1.0); };
    return CGPoint{static_cast<CGFloat>(up(x)), static_cast<CGFloat>(up(y))};
}

bool renderPDFPage(const std::vector<unsigned char>& pdf, std::size_t width, std::size_t height, bool opaque,
                   CGColorSpaceRef space, std::vector<unsigned char>& pixels) {
    const std::size_t bytesPerRow = 4 * width;
    pixels.assign(bytesPerRow * height, 0);
    // The context draws straight into the vector's storage, so pixels must not be resized until
    // the context is released.
    CGContextRef context = CGBitmapContextCreate(pixels.data(), width, height, 8, bytesPerRow, space,
                                                 kCGImageAlphaPremultipliedLast);
    if (!context)
        return false;
    const CGRect rect = CGRectMake(0.0, 0.0, static_cast<CGFloat>(width), static_cast<CGFloat>(height));
    CGContextClearRect(context, rect);
    if (opaque) {
        CGContextSetRGBFillColor(context, 1.0, 1.0, 1.0, 1.0);
        CGContextFillRect(context, rect);
    }
    // The provider reads the bytes in place without copying them, so pdf must stay unchanged until
    // the document is released.
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pdf.data(), pdf.size(), nullptr);
    CGPDFDocumentRef document = provider ? CGPDFDocumentCreateWithProvider(provider) : nullptr;
    if (provider)
        CGDataProviderRelease(provider);
    if (document) {
        CGContextDrawPDFDocument(context, rect, document, 1);
        CGPDFDocumentRelease(document);
    }
    CGContextRelease(context);
    return document != nullptr;
}

} // namespace pzQuartzSupport
