#include "kovra/workbench/controls/paragraph_layout.h"

namespace controls {

namespace {

// The byte length of one UTF-8 character starting at at.
size_t CharLength(const std::string& text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

// How much of word (in bytes) goes after lead within width: the longest part that ends after a
// "/", or with anyChar the longest whole characters (at least one); 0 when nothing goes.
size_t FittingPart(const std::string& lead, const std::string& word, int width, bool anyChar, const MeasureText& measure) {
    size_t best = 0;
    for (size_t at = 0; at < word.size();) {
        const size_t next = at + CharLength(word, at);
        if (measure(lead + word.substr(0, next)).width > width) break;
        // A break right after a leading "/" would leave the slash alone on its line.
        if (anyChar || (word[next - 1] == '/' && next > 1)) best = next;
        at = next;
    }
    if (anyChar && best == 0 && !word.empty()) best = CharLength(word, 0);
    return best;
}

// One line of the message (no line feed in it) wrapped into lines.
void WrapLine(const std::string& line, int width, const MeasureText& measure, std::vector<std::string>& lines) {
    const auto fits = [&](const std::string& text) { return measure(text).width <= width; };
    std::string current;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        std::string word = line.substr(start, end - start);
        start = end + 1;
        const std::string joined = current.empty() ? word : current + " " + word;
        if (fits(joined)) {
            current = joined;
            continue;
        }
        if (fits(word)) {
            lines.push_back(current);
            current = word;
            continue;
        }
        // Too wide for any line: its parts fill the line it comes to and the lines after it.
        while (!fits(current.empty() ? word : current + " " + word)) {
            const std::string lead = current.empty() ? std::string() : current + " ";
            size_t part = FittingPart(lead, word, width, false, measure);
            if (part == 0 && !current.empty()) {
                // No folder of it fits after the words before it: it starts on a line of its own.
                lines.push_back(current);
                current.clear();
                continue;
            }
            if (part == 0) part = FittingPart(lead, word, width, true, measure);
            lines.push_back(lead + word.substr(0, part));
            current.clear();
            word.erase(0, part);
        }
        current = current.empty() ? word : current + " " + word;
    }
    lines.push_back(current);
}

}  // namespace

std::vector<std::string> WrapMessageLines(const std::string& text, int width, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            WrapLine(line, width, measure, lines);
            line.clear();
        } else {
            line += c;
        }
    }
    WrapLine(line, width, measure, lines);
    return lines;
}

std::vector<std::string> SplitParagraphWords(const std::string& text) {
    std::string flat;
    flat.reserve(text.size());
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') c = ' ';
        if (c == ' ' && !flat.empty() && flat.back() == ' ') continue;
        flat += c;
    }
    std::vector<std::string> words;
    std::string word;
    for (char c : flat) {
        word += c;
        if (c == ' ') {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::vector<ParagraphLine> LayoutParagraph(const std::vector<std::string>& words, int width, int height,
                                           ParagraphAlign align, const MeasureText& measure) {
    constexpr int kStart = 2;
    const std::string ellipsis = "...";
    std::vector<ParagraphLine> lines;
    int x = kStart;
    int y = kStart;
    std::string line;

    auto fits = [&](int w) { return x + w < width; };
    auto room = [&](int h) { return y + 2 * h < height; };
    auto emit = [&](const std::string& text) {
        const int t = measure(text).width + kStart;
        int at = kStart;
        if (align == ParagraphAlign::Centre) at = kStart + (width - t) / 2;
        if (align == ParagraphAlign::Right) at = width - t - kStart;
        lines.push_back({text, at, y});
    };

    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const TextExtent w = measure(word);
        if (i + 1 < words.size()) {
            const TextExtent both = measure(word + words[i + 1]);
            if (!fits(both.width) && !room(both.height)) {
                if (fits(measure(word + ellipsis).width))
                    emit(line + word + ellipsis);
                else
                    emit(line + ellipsis);
                return lines;
            }
        }
        if (!fits(w.width) && !room(w.height)) {
            const TextExtent e = measure(ellipsis);
            if (fits(e.width) || room(e.height)) emit(line + ellipsis);
            return lines;
        }
        if (x + w.width > width) {
            emit(line);
            line.clear();
            x = kStart;
            y += w.height;
        }
        line += word;
        x += w.width;
    }
    if (!line.empty()) emit(line);
    return lines;
}

}  // namespace controls
