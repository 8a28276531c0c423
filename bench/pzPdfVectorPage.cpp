// The first page of a PDF file drawn into a vector document (a PDF context of 400 x 300 pt) as the
// Quartz stand-in draws a PDF picture there, and the document written out: the road of a page on a
// vector context, which no request reaches (a request's drawing is a bitmap), for
// bench/pdf_same_bytes.sh to compare between builds. Built from one source against each build's
// platform library.
//   pz_pdf_vector_page IN.pdf OUT.pdf ROAD
// ROAD: whole (the page filling the document), turned (turned 30 degrees about the middle, at
// half its size), oval (under an oval clip), backdrop (over five filled bands), pattern (the page
// as the cell of a coloured pattern, 100 x 75 pt a cell, filling the document).
// Exit 0 drawn, 1 the page could not be read or drawn, 2 usage.
#include "macos/CoreGraphics.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr CGFloat kWidth = 400;
constexpr CGFloat kHeight = 300;

// Whether a page drawn (in a pattern's cell as well) answered that it could not be drawn.
bool gUndrawn = false;

// The page scaled to fill the rectangle, the bottom-left corner of its media box on the
// rectangle's.
void drawPageIn(CGContextRef context, CGPDFPageRef page, CGRect rect) {
    const CGRect box = CGPDFPageGetBoxRect(page, kCGPDFMediaBox);
    CGContextSaveGState(context);
    CGContextTranslateCTM(context, rect.origin.x, rect.origin.y);
    CGContextScaleCTM(context, rect.size.width / box.size.width, rect.size.height / box.size.height);
    if (CGContextDrawPDFPageChecked(context, page) != CGPDFPageDrawing::kDrawn)
        gUndrawn = true;
    CGContextRestoreGState(context);
}

void drawCell(void* info, CGContextRef cell) {
    drawPageIn(cell, static_cast<CGPDFPageRef>(info), CGRectMake(0, 0, 100, 75));
}

void addOval(CGContextRef context, CGRect r) {
    const CGFloat k = 0.5522847498F;
    const CGFloat rx = r.size.width / 2;
    const CGFloat ry = r.size.height / 2;
    const CGFloat cx = r.origin.x + rx;
    const CGFloat cy = r.origin.y + ry;
    CGContextMoveToPoint(context, cx + rx, cy);
    CGContextAddCurveToPoint(context, cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
    CGContextAddCurveToPoint(context, cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
    CGContextAddCurveToPoint(context, cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
    CGContextAddCurveToPoint(context, cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
    CGContextClosePath(context);
}

bool draw(CGContextRef context, CGPDFPageRef page, const std::string& road) {
    const CGRect all = CGRectMake(0, 0, kWidth, kHeight);
    if (road == "whole") {
        drawPageIn(context, page, all);
    } else if (road == "turned") {
        CGContextTranslateCTM(context, kWidth / 2, kHeight / 2);
        CGContextRotateCTM(context, static_cast<CGFloat>(M_PI / 6));
        drawPageIn(context, page, CGRectMake(-kWidth / 4, -kHeight / 4, kWidth / 2, kHeight / 2));
    } else if (road == "oval") {
        CGContextBeginPath(context);
        addOval(context, CGRectMake(40, 30, 320, 240));
        CGContextClip(context);
        drawPageIn(context, page, CGRectMake(10.5, 5.25, 380, 290));
    } else if (road == "backdrop") {
        const CGFloat colours[5][3] = {
            {1, 0, 0}, {0, 0, 0.5F}, {0, 0.5F, 0.5F}, {1, 0.84F, 0}, {0.5F, 0.5F, 0.5F}};
        for (std::size_t i = 0; i < 5; ++i) {
            CGContextSetRGBFillColor(context, colours[i][0], colours[i][1], colours[i][2], 1);
            CGContextFillRect(context,
                              CGRectMake(static_cast<CGFloat>(i) * kWidth / 5, 0, kWidth / 5, kHeight));
        }
        drawPageIn(context, page, all);
    } else if (road == "pattern") {
        const CGPatternCallbacks callbacks{0, drawCell, nullptr};
        CGPatternRef pattern = CGPatternCreate(page, CGRectMake(0, 0, 100, 75), CGAffineTransformIdentity,
                                               100, 75, kCGPatternTilingConstantSpacing, true, &callbacks);
        CGColorSpaceRef space = CGColorSpaceCreatePattern(nullptr);
        CGContextSetFillColorSpace(context, space);
        const CGFloat alpha[] = {1};
        CGContextSetFillPattern(context, pattern, alpha);
        CGContextFillRect(context, all);
        CGColorSpaceRelease(space);
        CGPatternRelease(pattern);
    } else {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IN.pdf OUT.pdf whole|turned|oval|backdrop|pattern\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CFDataRef source = CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(bytes.data()),
                                    static_cast<CFIndex>(bytes.size()));
    CGDataProviderRef provider = CGDataProviderCreateWithCFData(source);
    CGPDFDocumentRef document = CGPDFDocumentCreateWithProvider(provider);
    CGDataProviderRelease(provider);
    CFRelease(source);
    CGPDFPageRef page = document != nullptr ? CGPDFDocumentGetPage(document, 1) : nullptr;
    if (page == nullptr) {
        std::fprintf(stderr, "no page\n");
        return 1;
    }
    CFMutableDataRef out = CFDataCreateMutable(kCFAllocatorDefault, 0);
    CGDataConsumerRef consumer = CGDataConsumerCreateWithCFData(out);
    const CGRect box = CGRectMake(0, 0, kWidth, kHeight);
    CGContextRef context = CGPDFContextCreate(consumer, &box, nullptr);
    CGDataConsumerRelease(consumer);
    CGContextBeginPage(context, &box);
    const bool known = draw(context, page, argv[3]);
    CGContextEndPage(context);
    CGContextRelease(context); // writes the document
    CGPDFDocumentRelease(document);
    if (!known || gUndrawn) {
        std::fprintf(stderr, known ? "the page was not drawn\n" : "no such road\n");
        CFRelease(out);
        return known ? 1 : 2;
    }
    std::ofstream(argv[2], std::ios::binary)
        .write(reinterpret_cast<const char*>(CFDataGetBytePtr(out)), CFDataGetLength(out));
    CFRelease(out);
    return 0;
}
