/*
 * Keeps a text, its words and the box they go in; each Draw lays the words out afresh, so a
 * changed size or alignment needs no other step.
 */
#include "kovra/workbench/controls/paragraph.h"

#include <wx/dc.h>

CParagraph::CParagraph(const std::string& text, int x, int y, int width, int height)
    : x_(x), y_(y), width_(width), height_(height) {
    SetText(text);
}

void CParagraph::SetText(const std::string& text) {
    text_ = text;
    words_ = controls::SplitParagraphWords(text);
}

void CParagraph::SetFont(const std::string& face, int height, bool bold) {
    font_ = wxFont(wxFontInfo(wxSize(0, height)).FaceName(wxString::FromUTF8(face)).Bold(bold));
}

void CParagraph::Draw(wxDC& dc) const {
    // Measured on the context that draws, so that the line breaks match its font.
    const auto measure = [&dc](const std::string& text) {
        const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(text));
        return controls::TextExtent{extent.x, extent.y};
    };
    for (const auto& line : controls::LayoutParagraph(words_, width_, height_, align_, measure))
        dc.DrawText(wxString::FromUTF8(line.text), x_ + line.x, y_ + line.y);
}
