/*
 * Collects what each thread writes to std::cout and std::wcout and passes it to an output sink in
 * pieces that end at a line end, at the size limit or at a flush. StreamRedirect swaps its two
 * buffers into the streams, and both feed one PendingLines, the wide one through WideToUtf8.
 * Narrow and wide text from the same thread therefore joins in one pending line, in the order
 * written.
 */
#include "kovra/workbench/output/line_stream_buf.h"

#include <iostream>

#include "kovra/workbench/output/output_sink.h"

namespace workbench {

void PendingLines::Put(const char* text, std::size_t size) {
    std::lock_guard<std::mutex> hold(lock_);
    std::string& line = pending_[std::this_thread::get_id()];
    for (std::size_t i = 0; i < size; ++i) {
        line += text[i];
        if (text[i] == '\n' || line.size() >= kHandOnAt) HandOn(line);
    }
    // Dropping the empty entry keeps the map from growing with every thread that ever wrote.
    if (line.empty()) pending_.erase(std::this_thread::get_id());
}

void PendingLines::Flush() {
    std::lock_guard<std::mutex> hold(lock_);
    const auto found = pending_.find(std::this_thread::get_id());
    if (found == pending_.end()) return;
    HandOn(found->second);
    pending_.erase(found);
}

void PendingLines::HandOn(std::string& line) {
    // Put and Flush hold lock_ here, so pieces from different threads reach the sink one at a
    // time.
    sink_.Append(line);
    line.clear();
}

StreamRedirect::StreamRedirect(OutputSink& sink) : lines_(sink), narrow_(lines_), wide_(lines_) {
    // Text still buffered goes to the old buffers before they are swapped out.
    std::cout.flush();
    std::wcout.flush();
    savedNarrow_ = std::cout.rdbuf(&narrow_);
    savedWide_ = std::wcout.rdbuf(&wide_);
}

StreamRedirect::~StreamRedirect() {
    std::cout.rdbuf(savedNarrow_);
    std::wcout.rdbuf(savedWide_);
}

std::string WideToUtf8(const wchar_t* text, std::size_t size) {
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        auto code = static_cast<char32_t>(text[i]);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // Two bytes, for example: U+00E9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

}  // namespace workbench
