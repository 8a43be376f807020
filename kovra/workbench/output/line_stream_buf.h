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

class LineStreamBuf : public std::streambuf {
public:
    explicit LineStreamBuf(PendingLines& lines) : lines_(lines) {}

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    PendingLines& lines_;
};

class WideLineStreamBuf : public std::wstreambuf {
public:
    explicit WideLineStreamBuf(PendingLines& lines) : lines_(lines) {}

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const wchar_t* text, std::streamsize count) override;
    int sync() override;

private:
    PendingLines& lines_;
};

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

// UTF-8 of wide text (UTF-32 on this platform); characters that are no code point become U+FFFD.
std::string WideToUtf8(const wchar_t* text, std::size_t size);

}  // namespace workbench
