// A block of word-wrapped text drawn at an origin within a width and height, left, centred or
// right aligned, ending with "..." where it does not fit.
#pragma once

#include <string>
#include <vector>

#include <wx/font.h>

#include "kovra/workbench/controls/paragraph_layout.h"

class wxDC;

class CParagraph {
public:
    CParagraph() = default;
    CParagraph(const std::string& text, int x, int y, int width, int height);

    void SetText(const std::string& text);
    const std::string& GetText() const { return text_; }
    const std::vector<std::string>& Words() const { return words_; }
    // Weight 700 when bold, else 400.
    void SetFont(const std::string& face, int height, bool bold);
    const wxFont& GetFont() const { return font_; }
    void SetAlignment(controls::ParagraphAlign align) { align_ = align; }
    void SetOrigin(int x, int y) {
        x_ = x;
        y_ = y;
    }
    void SetWidth(int width) { width_ = width; }
    void SetHeight(int height) { height_ = height; }

    // Draws with the device context's current font.
    void Draw(wxDC& dc) const;

private:
    std::string text_;
    std::vector<std::string> words_;
    controls::ParagraphAlign align_ = controls::ParagraphAlign::Left;
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    wxFont font_;
};
