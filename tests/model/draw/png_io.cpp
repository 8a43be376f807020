/*
 * Carries pictures between memory and RGB PNG files through libpng. Writing sends the canvas row
 * by row through the libpng write structs, whose errors come back by longjmp; reading uses the
 * simplified png_image calls, which report errors by return value. Both functions give false on
 * failure, and a failed write can leave a partial file behind.
 */
#include "png_io.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace drawtest {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool WritePng(const std::string& path, const ui::Canvas& canvas) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Created before setjmp, as f is, so that a longjmp out of a libpng call skips no destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(canvas.Width()) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, canvas.Width(), canvas.Height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const ui::Color c = canvas.GetPixel(x, y);
            // Red sits in the lowest byte: the colour 0x030201 is written as the bytes 1, 2, 3.
            row[x * 3] = c & 0xFF;
            row[x * 3 + 1] = (c >> 8) & 0xFF;
            row[x * 3 + 2] = (c >> 16) & 0xFF;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool ReadPng(const std::string& path, ui::Image& image) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    // Makes libpng convert whatever the file holds to three 8-bit channels, so pixel i starts at
    // byte i * 3. It has to be set before PNG_IMAGE_SIZE, which depends on it.
    img.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buffer(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, buffer.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    image.width = static_cast<int>(img.width);
    image.height = static_cast<int>(img.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = ui::Rgb(buffer[i * 3], buffer[i * 3 + 1], buffer[i * 3 + 2]);
    return true;
}

}  // namespace drawtest
