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
// Not a Quartz call: writes the document out now (the page open ended), as releasing the context
// would. False where the glyphs its text embeds could not be read whole from their font files (a
// font file written as the document was written), so that its text would lack them.
bool CGPDFContextCloseChecked(CGContextRef context);
