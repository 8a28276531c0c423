#pragma once

// What the writer's tests share: running a device to a finished document, checking every
// written file with qpdf and poppler, reading pixels back from pdftoppm.

#include "pdf/pzDevicePDF_OLD.h"
#include "pdf/pzPDFCatalog.h"
#include "pdf/pzPDFDocumentInfo.h"
#include "pdf/pzPDFPage.h"
#include "pdf/pzPDFResources.h"
#include "pdf/pzPDFStream.h"
#include "support/pzTestTools.h"
#include "text/pzFontOLD.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace pdftest {

// A device of the given size, opened, drawn on by the caller, closed.
inline std::string documentOf(float width, float height, const std::function<void(pzDevicePDF_OLD&)>& draw) {
    pzDevicePDF_OLD device(nullptr);
    device.setWidth(width);
    device.setHeight(height);
    device.open();
    draw(device);
    device.close();
    EXPECT_FALSE(device.isError());
    return device.getDocument();
}

// The page content a drawing writes after the flip line.
inline std::string contentOf(float width, float height, const std::function<void(pzDevicePDF_OLD&)>& draw) {
    pzDevicePDF_OLD device(nullptr);
    device.setWidth(width);
    device.setHeight(height);
    device.open();
    const std::size_t start = device.getPageContent().size();
    draw(device);
    return device.getPageContent().substr(start);
}

// A whole file from a page and resources, written as the device's close writes it.
inline std::string assembleDocument(Trelvin::pzPDFPage& page, Trelvin::pzPDFResources& resources) {
    Trelvin::pzPDFStream stream;
    stream.writeHeader();
    stream.writePages(page);
    stream.writeResources(resources);
    stream.writeDocumentInfo(Trelvin::pzPDFDocumentInfo());
    stream.writeCatalog(Trelvin::pzPDFCatalog());
    stream.writeXReference();
    stream.writeTrailer();
    return stream.getBuffer();
}

inline std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = pztest::scratchDir("writer-" + name) / (name + ".pdf");
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// qpdf --check must pass and poppler must read the file without a word on stderr.
inline void expectValidPDF(const std::filesystem::path& path) {
    const std::string file = pztest::shellQuote(path.string());
    const pztest::RunResult check = pztest::run("qpdf --check " + file);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;
    // Only what the readers say on stderr is kept: it must be nothing. mutool draws without
    // colour management, of which the build says it has none.
    const auto complaints = [](const std::string& command) {
        return pztest::run("{ " + command + " >/dev/null; } 2>&1").output;
    };
    EXPECT_EQ(complaints("pdfinfo " + file), "");
    EXPECT_EQ(complaints("pdftotext " + file + " -"), "");
    const std::string drawn = pztest::shellQuote((path.parent_path() / "mutool.png").string());
    EXPECT_EQ(complaints("mutool draw -q -N -r 72 -o " + drawn + " " + file), "");
}

// qpdf's own reading of every image XObject, one line each, in object order:
// "<width> <height> <bits> <colour space or mask> <smask or ->", for example "11 5 8 /DeviceRGB smask".
inline std::string imageSummary(const std::filesystem::path& path) {
    const pztest::RunResult run =
        pztest::runPython("import json, subprocess\n"
                          "out = subprocess.run(['qpdf', '--json=2', '--json-key=qpdf', " +
                          pztest::shellQuote(path.string()) +
                          "], capture_output=True, text=True).stdout\n"
                          "objs = json.loads(out)['qpdf'][1]\n"
                          "def num(k): return int(k.split(':')[1].split()[0])\n"
                          "for key in sorted((k for k in objs if k.startswith('obj:')), key=num):\n"
                          "    o = objs[key]\n"
                          "    d = o['stream']['dict'] if 'stream' in o else None\n"
                          "    if not isinstance(d, dict) or d.get('/Subtype') != '/Image': continue\n"
                          "    cs = 'mask' if d.get('/ImageMask') else str(d.get('/ColorSpace'))\n"
                          "    print(d['/Width'], d['/Height'], d['/BitsPerComponent'], cs, 'smask' if "
                          "'/SMask' in d else '-')\n");
    EXPECT_TRUE(run.ok()) << run.output;
    return run.output;
}

// An RGB raster of page 1 at 72 dpi (one pixel per point).
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    std::array<int, 3> at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return {-1, -1, -1};
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

enum class Renderer { poppler, ghostscript, mupdf };

inline const char* nameOf(Renderer renderer) {
    return renderer == Renderer::poppler       ? "poppler"
           : renderer == Renderer::ghostscript ? "ghostscript"
                                               : "mupdf";
}

// Page 1 as three independent renderers draw it.
inline Raster rasterOf(const std::filesystem::path& path, Renderer renderer = Renderer::poppler) {
    const std::filesystem::path stem = path.parent_path() / (std::string("page-") + nameOf(renderer));
    const std::string file = pztest::shellQuote(path.string());
    const std::string ppm = pztest::shellQuote(stem.string() + ".ppm");
    std::string command;
    if (renderer == Renderer::ghostscript)
        command = "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=ppmraw -r72 -sOutputFile=" + ppm + " " + file;
    else if (renderer == Renderer::mupdf)
        command = "mutool draw -q -N -r 72 -o " + ppm + " " + file + " 1";
    else
        command = "pdftoppm -r 72 -singlefile " + file + " " + pztest::shellQuote(stem.string());
    const pztest::RunResult run = pztest::run(command);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "") << run.output;
    Raster raster;
    std::ifstream in(stem.string() + ".ppm", std::ios::binary);
    // Header fields, skipping comment lines (ghostscript writes one).
    const auto field = [&in]() {
        std::string word;
        while (in >> word && word[0] == '#')
            std::getline(in, word);
        return word;
    };
    const std::string magic = field();
    raster.width = std::atoi(field().c_str());
    raster.height = std::atoi(field().c_str());
    field(); // the largest sample value
    in.get();
    raster.rgb.resize(static_cast<std::size_t>(raster.width) * static_cast<std::size_t>(raster.height) * 3);
    in.read(reinterpret_cast<char*>(raster.rgb.data()), static_cast<std::streamsize>(raster.rgb.size()));
    EXPECT_EQ(magic, "P6");
    return raster;
}

inline void expectColor(const Raster& raster, int x, int y, std::array<int, 3> expected, int tolerance) {
    const std::array<int, 3> got = raster.at(x, y);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)], tolerance)
            << "pixel (" << x << ", " << y << ") channel " << k;
}

// A drawing font with fixed metrics, so that text positions are worked out by hand.
class FixedFont : public pzFontOLD {
public:
    FixedFont(float size, std::int16_t style, float lineHeight, float descent, float charWidth)
        : pzFontOLD(L"Helvetica", size, style), mLineHeight(lineHeight), mDescent(descent),
          mCharWidth(charWidth) {}
    float getLineHeight() override { return mLineHeight; }
    float getDescent() override { return mDescent; }
    float getLeading() override { return 0.0f; }
    float getWidth(const std::wstring& text) override { return mCharWidth * static_cast<float>(text.size()); }

private:
    float mLineHeight;
    float mDescent;
    float mCharWidth;
};

} // namespace pdftest
