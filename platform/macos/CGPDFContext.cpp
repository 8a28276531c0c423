/*
 * Builds PDF contexts on a cairo PDF surface whose bytes stream out through the context's data
 * consumer, a stdio file being one such consumer. Creation checks the box, keeps a reference to
 * the consumer, makes the surface and sets the metadata. Pages are then bracketed by begin and end
 * calls that share the context's pageOpen flag, and both put the drawing state back to its
 * defaults. Closing ends an open page and finishes the surface, which pushes the remaining bytes
 * to the consumer, so the consumer has to outlive that step.
 */
#include "macos/FontFile.h"
#include "macos/QuartzObjects.h"

#include <cairo-pdf.h>

#include <cstdio>

namespace {

// The public key constants point at these objects, and setMetadata looks values up by the same
// addresses.
const CFStringObject kTitleKey = quartzConstantString(u"kCGPDFContextTitle");
const CFStringObject kAuthorKey = quartzConstantString(u"kCGPDFContextAuthor");
const CFStringObject kCreatorKey = quartzConstantString(u"kCGPDFContextCreator");
const CFStringObject kSubjectKey = quartzConstantString(u"kCGPDFContextSubject");
const CFStringObject kKeywordsKey = quartzConstantString(u"kCGPDFContextKeywords");

// The closure is the consumer given when the surface was created. A short count, say 100 bytes
// taken of 4096, becomes a write error, which cairo keeps as the surface's status.
cairo_status_t writeToConsumer(void* closure, const unsigned char* data, unsigned int length) {
    auto* consumer = static_cast<CGDataConsumer*>(closure);
    const std::size_t written = consumer->callbacks.putBytes(consumer->info, data, length);
    return written == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

void setMetadata(cairo_surface_t* surface, CFDictionaryRef info) {
    const struct {
        const CFStringObject* key;
        cairo_pdf_metadata_t field;
    } fields[] = {{&kTitleKey, CAIRO_PDF_METADATA_TITLE},
                  {&kAuthorKey, CAIRO_PDF_METADATA_AUTHOR},
                  {&kCreatorKey, CAIRO_PDF_METADATA_CREATOR},
                  {&kSubjectKey, CAIRO_PDF_METADATA_SUBJECT},
                  {&kKeywordsKey, CAIRO_PDF_METADATA_KEYWORDS}};
    for (const auto& field : fields) {
        // The value is cast without a type check, so callers must store strings under these keys.
        // An absent key leaves its field unset.
        const auto* value = static_cast<const CFStringObject*>(CFDictionaryGetValue(info, field.key));
        if (value != nullptr)
            cairo_pdf_surface_set_metadata(surface, field.field, quartzUtf8(value->units).c_str());
    }
}

std::size_t writeToFile(void* info, const void* buffer, std::size_t count) {
    // With an element size of 1, fwrite returns bytes, the unit writeToConsumer compares with the
    // length it was given.
    return std::fwrite(buffer, 1, count, static_cast<std::FILE*>(info));
}

void closeFile(void* info) { std::fclose(static_cast<std::FILE*>(info)); }

void resetState(CGContext* context) {
    // Saved states are unwound first, since a later restore would bring back old settings over the
    // defaults set below.
    while (!context->saved.empty())
        CGContextRestoreGState(context);
    context->state = QuartzState();
    cairo_new_path(context->cairo);
    cairo_reset_clip(context->cairo);
    // cairo's own default width is 2.0, so it has to be set explicitly.
    cairo_set_line_width(context->cairo, 1.0);
    cairo_set_line_cap(context->cairo, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(context->cairo, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(context->cairo, 10.0);
    cairo_set_dash(context->cairo, nullptr, 0, 0);
    cairo_set_antialias(context->cairo, CAIRO_ANTIALIAS_DEFAULT);
    context->applyUserSpace();
}

}  // namespace

const CFStringRef kCGPDFContextTitle = &kTitleKey;
const CFStringRef kCGPDFContextAuthor = &kAuthorKey;
const CFStringRef kCGPDFContextCreator = &kCreatorKey;
const CFStringRef kCGPDFContextSubject = &kSubjectKey;
const CFStringRef kCGPDFContextKeywords = &kKeywordsKey;

CGContextRef CGPDFContextCreate(CGDataConsumerRef consumer, const CGRect* mediaBox, CFDictionaryRef auxiliaryInfo) {
    const CGRect box = mediaBox != nullptr ? *mediaBox : CGRectMake(0, 0, 612, 792);
    // The negated comparisons also turn away a NaN side, which `<= 0` would let through.
    if (consumer == nullptr || !(box.size.width > 0) || !(box.size.height > 0))
        return nullptr;
    auto* context = new CGContext;
    context->kind = CGContext::kPDF;
    context->consumer = quartzRetain(consumer);
    context->mediaBox = box;
    context->pageHeight = box.size.height;
    context->surface = cairo_pdf_surface_create_for_stream(writeToConsumer, consumer, box.size.width, box.size.height);
    context->cairo = cairo_create(context->surface);
    // cairo_create returns an object even on failure, so errors show up in the status, not as a
    // null pointer.
    if (cairo_surface_status(context->surface) != CAIRO_STATUS_SUCCESS) {
        delete context;
        return nullptr;
    }
    setMetadata(context->surface, auxiliaryInfo);
    quartzStartContext(context);
    return context;
}

CGContextRef CGPDFContextCreateWithURL(CFURLRef url, const CGRect* mediaBox, CFDictionaryRef auxiliaryInfo) {
    if (url == nullptr)
        return nullptr;
    // Opening empties an existing file before the media box is checked, so a refused box leaves an
    // empty file.
    std::FILE* file = std::fopen(url->path.c_str(), "wb");
    if (file == nullptr)
        return nullptr;
    const CGDataConsumerCallbacks callbacks{writeToFile, closeFile};
    CGDataConsumer* consumer = CGDataConsumerCreate(file, &callbacks);
    CGContextRef context = CGPDFContextCreate(consumer, mediaBox, auxiliaryInfo);
    CGDataConsumerRelease(consumer);   // closes the file when the context does not keep it
    return context;
}

// On a context of another kind this only resets the drawing state. On a PDF, a page still open is
// ended first, and a null or empty box, such as 300 by 0, falls back to the context's media box.
void CGContextBeginPage(CGContextRef context, const CGRect* mediaBox) {
    if (context == nullptr || context->cairo == nullptr)
        return;
    if (context->kind == CGContext::kPDF) {
        if (context->pageOpen)
            CGContextEndPage(context);
        const CGRect box = mediaBox != nullptr && mediaBox->size.width > 0 && mediaBox->size.height > 0
                               ? *mediaBox
                               : context->mediaBox;
        // cairo wants the size set before anything is drawn on the page.
        cairo_pdf_surface_set_size(context->surface, box.size.width, box.size.height);
        context->pageHeight = box.size.height;
        context->pageOpen = true;
        context->anyPage = true;
    }
    resetState(context);
}

// Without an open page nothing is emitted, so a second call in a row adds no blank page.
void CGContextEndPage(CGContextRef context) {
    if (context == nullptr || context->cairo == nullptr || context->kind != CGContext::kPDF || !context->pageOpen)
        return;
    resetState(context);
    cairo_show_page(context->cairo);
    context->pageOpen = false;
}

bool CGPDFContextCloseChecked(CGContextRef context) {
    if (context == nullptr || context->kind != CGContext::kPDF || context->surface == nullptr)
        return true;
    if (context->pageOpen)
        CGContextEndPage(context);
    // The fonts are subset now, from their files.
    const FontFileUse reads;
    // Finishing reads the font files, so `reads` must exist before it and be asked only
    // afterwards.
    cairo_surface_finish(context->surface);
    return !reads.refused();
}
