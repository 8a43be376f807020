// Stream buffers that pass what is written to std::cout and std::wcout to an output sink in
// whole lines. Each writing thread has its own pending line, so lines written at the same time
// by the UI thread and a worker never mix, even when a line is written in several pieces.
// A line goes to the sink at its line end, when 510 characters are pending, or on a flush.
#pragma once

#include <map>
#include <mutex>
#include <streambuf>
#include <string>
#include <thread>
#include <type_traits>

namespace workbench {

class OutputSink;

// The pending text of every writing thread; shared by the narrow and the wide buffer.
class PendingLines {
public:
    static constexpr std::size_t kHandOnAt = 510;

    explicit PendingLines(OutputSink& sink) : sink_(sink) {}
    // Adds UTF-8 text of the calling thread and hands complete lines on.
    void Put(const char* text, std::size_t size);
    // Hands on whatever the calling thread has pending.
    void Flush();

private:
    void HandOn(std::string& line);

    OutputSink& sink_;
    std::mutex lock_;
    std::map<std::thread::id, std::string> pending_;
};

// UTF-8 of wide text (UTF-32 on this platform); characters that are no code point become U+FFFD.
std::string WideToUtf8(const wchar_t* text, std::size_t size);

// The buffer of std::cout (char, UTF-8 as written) or std::wcout (wchar_t, turned into UTF-8).
template <class Char>
class BasicLineStreamBuf : public std::basic_streambuf<Char> {
public:
    using traits_type = typename std::basic_streambuf<Char>::traits_type;
    using int_type = typename std::basic_streambuf<Char>::int_type;

    explicit BasicLineStreamBuf(PendingLines& lines) : lines_(lines) {}

protected:
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
        const Char c = traits_type::to_char_type(ch);
        Put(&c, 1);
        return ch;
    }
    std::streamsize xsputn(const Char* text, std::streamsize count) override {
        if (count > 0) Put(text, static_cast<std::size_t>(count));
        return count;
    }
    int sync() override {
        lines_.Flush();
        return 0;
    }

private:
    void Put(const Char* text, std::size_t size) {
        if constexpr (std::is_same_v<Char, char>) {
            lines_.Put(text, size);
        } else {
            const std::string utf8 = WideToUtf8(text, size);
            lines_.Put(utf8.data(), utf8.size());
        }
    }

    PendingLines& lines_;
};

using LineStreamBuf = BasicLineStreamBuf<char>;
using WideLineStreamBuf = BasicLineStreamBuf<wchar_t>;

// While it lives, std::cout and std::wcout write into the sink; it puts their own buffers back
// when it goes.
class StreamRedirect {
public:
    explicit StreamRedirect(OutputSink& sink);
    ~StreamRedirect();
    StreamRedirect(const StreamRedirect&) = delete;
    StreamRedirect& operator=(const StreamRedirect&) = delete;

private:
    PendingLines lines_;
    LineStreamBuf narrow_;
    WideLineStreamBuf wide_;
    std::streambuf* savedNarrow_ = nullptr;
    std::wstreambuf* savedWide_ = nullptr;
};

}  // namespace workbench
