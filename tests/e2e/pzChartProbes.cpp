#include "pzChartProbes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace pzprobe {

std::vector<Blob> blobsWhere(const pze2e::Pixels& pixels, const PixelTest& test) {
    std::vector<Blob> blobs;
    std::vector<bool> seen(static_cast<std::size_t>(pixels.width * pixels.height), false);
    for (int y0 = 0; y0 < pixels.height; ++y0) {
        for (int x0 = 0; x0 < pixels.width; ++x0) {
            if (seen[static_cast<std::size_t>(y0 * pixels.width + x0)] || !test(pixels, x0, y0))
                continue;
            Blob blob;
            blob.left = blob.right = x0;
            blob.top = blob.bottom = y0;
            std::vector<std::pair<int, int>> todo{{x0, y0}};
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
                    continue;
                const auto at = static_cast<std::size_t>(y * pixels.width + x);
                if (seen[at] || !test(pixels, x, y))
                    continue;
                seen[at] = true;
                ++blob.count;
                blob.sumX += x;
                blob.sumY += y;
                blob.left = std::min(blob.left, x);
                blob.top = std::min(blob.top, y);
                blob.right = std::max(blob.right, x);
                blob.bottom = std::max(blob.bottom, y);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        todo.emplace_back(x + dx, y + dy);
            }
            blobs.push_back(blob);
        }
    }
    std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.cx() < b.cx(); });
    return blobs;
}

std::vector<Blob> blobsOf(const pze2e::Pixels& pixels, const Rgb& rgb, int tolerance) {
    return blobsWhere(pixels, [&](const pze2e::Pixels& p, int x, int y) {
        return pze2e::near(p, x, y, rgb[0], rgb[1], rgb[2], tolerance);
    });
}

bool colourNear(const pze2e::Pixels& pixels, double px, double py, const Rgb& rgb, int tolerance, int reach) {
    const int cx = static_cast<int>(std::lround(px));
    const int cy = static_cast<int>(std::lround(py));
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (x >= 0 && y >= 0 && x < pixels.width && y < pixels.height &&
                pze2e::near(pixels, x, y, rgb[0], rgb[1], rgb[2], tolerance))
                return true;
    return false;
}

void expectRefused(const std::string& caseStem, const std::string& lead, const std::vector<Refusal>& refusals) {
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        const std::string script = lead + r.call + "\nSaveAsSVGFile(\"bad.svg\")\n";
        const pze2e::HostRun run = pze2e::runScript(caseStem + r.name, script);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, r.err);
        EXPECT_FALSE(std::filesystem::exists(run.out / "picture.png"));
        EXPECT_TRUE(std::filesystem::is_empty(run.database));
    }
}

} // namespace pzprobe
