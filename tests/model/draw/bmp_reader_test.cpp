// The .bmp reader: every supported depth and row order, and damaged files that must be refused
// without a crash or an allocation beyond the picture cap.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "kovra/model/draw/bmp_reader.h"

namespace {

using drawtest::BmpSpec;
using drawtest::MakeBmp;

// Only filler for a palette here.
constexpr ui::Color kKey = 0xFF80FF;

TEST(BmpReader, ReadsEveryDepthInBothRowOrders) {
    const std::vector<ui::Color> two = {0x000000, 0xFFFFFF};
    std::vector<ui::Color> sixteen(16), many(256);
    for (unsigned i = 0; i < 16; ++i) sixteen[i] = ui::Rgb(i * 16, 0, 255 - i * 16);
    for (unsigned i = 0; i < 256; ++i) many[i] = ui::Rgb(i, 255 - i, i / 2);
    const struct {
        int bits;
        std::vector<ui::Color> palette;
    } depths[] = {{1, two}, {4, sixteen}, {8, many}, {24, {}}, {32, {}}};
    for (const auto& d : depths) {
        // Sign 1 stores the bottom row first, -1 the top row first. The decoded picture must be
        // the same for both, with a positive height.
        for (int sign : {1, -1}) {
            SCOPED_TRACE(testing::Message() << d.bits << " bits, height sign " << sign);
            const int w = 13, h = 5;  // an odd width exercises the row padding
            // Used both to make the file and to check the result, so it must give the same answer
            // for the same pixel each time.
            auto value = [&](int x, int y) -> std::uint32_t {
                // The remainder keeps the index inside the palette and thus inside the depth: at 4
                // bits, pixel (5, 2) gives 41 % 16 = 9.
                if (d.bits <= 8) return static_cast<std::uint32_t>((x * 7 + y * 3) % d.palette.size());
                // The largest channel values are 12 * 19 = 228, 4 * 50 = 200 and 16 * 9 = 144, so
                // all of them fit a byte.
                return ui::Rgb(x * 19, y * 50, (x + y) * 9);
            };
            const auto bytes = MakeBmp(BmpSpec{w, h * sign, d.bits, d.palette}, value);
            ui::Image img;
            ASSERT_TRUE(ui::DecodeBmp(bytes, img));
            ASSERT_EQ(img.width, w);
            ASSERT_EQ(img.height, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const ui::Color want = d.bits <= 8 ? d.palette[value(x, y)] : value(x, y);
                    ASSERT_EQ(img.At(x, y), want) << x << "," << y;
                }
        }
    }
}

TEST(BmpReader, RefusesDamagedHeaders) {
    // This file has 86 bytes: 54 of headers, 16 of palette and four rows of 4. Each case below
    // spoils one thing in a fresh copy of it.
    const auto good = MakeBmp(BmpSpec{4, 4, 8, std::vector<ui::Color>(4, kKey)}, [](int, int) { return 1u; });
    // No field can lie at this offset, so it can mark the cases that shorten the file.
    constexpr std::size_t kCut = SIZE_MAX;
    // Values are picked to fail one check at a time. 200 palette entries are allowed at 8 bits but
    // would end at byte 854 of 86, while 257 exceed the depth itself. Height 0x80000000 has no
    // positive counterpart in 32 bits, so it cannot simply be negated.
    const struct {
        const char* what;
        std::size_t at;  // the field to change, or kCut: the file cut to `value` bytes
        int size;        // 2 or 4 bytes
        std::uint32_t value;
    } cases[] = {
        {"not BM", 0, 2, 0x4141},
        {"width 0", 18, 4, 0},
        {"negative width", 18, 4, 0xFFFFFFFF},
        {"width above the cap", 18, 4, 1025},
        {"huge width", 18, 4, 0x7FFFFFFF},
        {"height 0", 22, 4, 0},
        {"height above the cap", 22, 4, 1025},
        {"top-down height above the cap", 22, 4, static_cast<std::uint32_t>(-1025)},
        {"most negative height", 22, 4, 0x80000000},
        {"two planes", 26, 2, 2},
        {"16 bits", 28, 2, 16},
        {"0 bits", 28, 2, 0},
        {"run-length compressed", 30, 4, 1},
        {"bit fields below 32 bits", 30, 4, 3},
        {"palette larger than the depth allows", 46, 4, 257},
        {"palette beyond the end", 46, 4, 200},
        {"info header too small", 14, 4, 12},
        {"info header beyond the end", 14, 4, 100000},
        {"pixels beyond the end", 10, 4, 0x7FFFFFF0},
        {"pixels inside the header", 10, 4, 20},
        {"truncated pixel rows", kCut, 0, static_cast<std::uint32_t>(good.size() - 1)},
        {"truncated header", kCut, 0, 30},
        {"file header only", kCut, 0, 14},
        {"empty", kCut, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = good;
        if (c.at == kCut) bytes.resize(c.value);
        else if (c.size == 2) drawtest::PutU16(bytes, c.at, c.value);
        else drawtest::PutU32(bytes, c.at, c.value);
        // Starts with a recognisable picture, so that a decoder which clears or resizes its output
        // before refusing is noticed.
        ui::Image img{1, 1, {0x123456}};
        EXPECT_FALSE(ui::DecodeBmp(bytes, img));
        // A refused file leaves the picture as it was.
        EXPECT_EQ(img.width, 1);
        EXPECT_EQ(img.pixels, std::vector<ui::Color>{0x123456});
    }
}

TEST(BmpReader, PaletteIndexBeyondAShortPaletteReadsBlack) {
    // Index 9 fits in 8 bits but the palette has two entries. Such a file is still accepted, and
    // only the pixel turns black.
    const auto bytes = MakeBmp(BmpSpec{2, 1, 8, {0xFFFFFF, 0x00FF00}}, [](int x, int) { return x == 0 ? 1u : 9u; });
    ui::Image img;
    ASSERT_TRUE(ui::DecodeBmp(bytes, img));
    EXPECT_EQ(img.At(0, 0), 0x00FF00u);
    EXPECT_EQ(img.At(1, 0), 0x000000u);
}

TEST(BmpReader, TakesTheLargestPictureAllowed) {
    // 1024 is the accepted side of the limit whose refused side, 1025, is tested above. With
    // top-down rows of exactly 3072 bytes, pixel (1023, 1023) is the last three bytes of the file.
    const auto bytes = MakeBmp(BmpSpec{1024, -1024, 24, {}}, [](int x, int y) { return ui::Rgb(x, y, 0); });
    ui::Image img;
    ASSERT_TRUE(ui::DecodeBmp(bytes, img));
    EXPECT_EQ(img.width, 1024);
    EXPECT_EQ(img.At(1023, 1023), ui::Rgb(1023, 1023, 0));
}

TEST(BmpReader, FilesMustBeRegularAndPresent) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("kovra_bmp_" + std::to_string(::getpid()));
    // Makes a directory with a .bmp name, so the name alone must not be enough to be read.
    fs::create_directories(folder / "sub.bmp");
    const auto bytes = MakeBmp(BmpSpec{3, 2, 24, {}}, [](int, int) { return 0x112233u; });
    ASSERT_TRUE(drawtest::WriteFile((folder / "ok.bmp").string(), bytes));
    ui::Image img;
    EXPECT_TRUE(ui::ReadBmpFile((folder / "ok.bmp").string(), img));
    EXPECT_EQ(img.width, 3);
    ui::Image none;
    EXPECT_FALSE(ui::ReadBmpFile((folder / "missing.bmp").string(), none));
    EXPECT_FALSE(ui::ReadBmpFile((folder / "sub.bmp").string(), none));
    EXPECT_FALSE(ui::ReadBmpFile("", none));
    // Exists and can be opened but never ends, so it has to be refused for not being a regular
    // file rather than read to its end.
    EXPECT_FALSE(ui::ReadBmpFile("/dev/zero", none));
    EXPECT_TRUE(none.Empty());
    fs::remove_all(folder);
}

}  // namespace
