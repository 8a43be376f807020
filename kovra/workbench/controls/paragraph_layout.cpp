#include "kovra/workbench/controls/paragraph_layout.h"

namespace controls {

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
