#pragma once

#include "macos/CFDictionary.h"
#include "macos/CFURL.h"
#include "macos/CGContext.h"
#include "macos/CGDataConsumer.h"

// Stand-in for the Quartz PDF contexts, written by cairo. The document goes to the consumer
// (or the file of the URL) when the context is released. The auxiliary dictionary may name
// the document's title, author, creator, subject and keywords (string values under the keys
// below); they reach the document's information dictionary. Pages default to the media box.
extern const CFStringRef kCGPDFContextTitle;
extern const CFStringRef kCGPDFContextAuthor;
extern const CFStringRef kCGPDFContextCreator;
extern const CFStringRef kCGPDFContextSubject;
extern const CFStringRef kCGPDFContextKeywords;

// Null without a consumer, or for an empty media box. A null media box is US Letter.
CGContextRef CGPDFContextCreate(CGDataConsumerRef consumer, const CGRect* mediaBox, CFDictionaryRef auxiliaryInfo);
// Null without a URL.
CGContextRef CGPDFContextCreateWithURL(CFURLRef url, const CGRect* mediaBox, CFDictionaryRef auxiliaryInfo);
