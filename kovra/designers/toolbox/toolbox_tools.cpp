/*
 * Draws each tool's picture with plain lines and rectangles, and uses the same drawing for the
 * toolbox row and the drag cursor. One cursor at most is armed at a time, in a static shared by
 * the whole program: arming replaces it, clearing empties it, and null means that no tool is
 * armed.
 */
#include "kovra/designers/toolbox/toolbox_tools.h"

#include <memory>

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace designers {
namespace {

// Created on first use. The pointer GetToolCursor hands out stays owned here and is valid only
// until the next arm or clear.
std::unique_ptr<wxCursor>& ArmedCursor() {
    static std::unique_ptr<wxCursor> cursor;
    return cursor;
}

// Draws the tool's small picture at (x, y) in a 16 x 15 box.
void DrawToolPicture(wxDC& dc, int tool, int x, int y) {
    // Pen and brush are set afresh on each call, because some cases below leave a black brush or a
    // dotted pen in dc.
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    auto rect = [&](int l, int t, int w, int h) { dc.DrawRectangle(x + l, y + t, w, h); };
    auto line = [&](int x0, int y0, int x1, int y1) { dc.DrawLine(x + x0, y + y0, x + x1, y + y1); };
    switch (tool) {
        case 0:  // an arrow
            // Rows grow by one pixel to the right from the tip at (3, 2), forming a filled
            // triangle.
            for (int i = 0; i < 9; ++i) line(3, 2 + i, 3 + i, 2 + i);
            line(6, 10, 9, 14);
            break;
        case 1:  // "A"
            line(3, 12, 8, 2), line(8, 2, 13, 12), line(5, 8, 11, 8);
            break;
        case 2:  // a text line with a caret
            line(2, 11, 14, 11), line(5, 3, 5, 10);
            break;
        case 3: dc.DrawRoundedRectangle(x + 1, y + 3, 14, 9, 3); break;
        case 4: rect(2, 3, 9, 9), line(4, 7, 6, 10), line(6, 10, 10, 4); break;
        case 5: dc.SetBrush(*wxBLACK_BRUSH), rect(1, 3, 14, 9); break;
        case 6: rect(1, 3, 14, 9), line(5, 9, 8, 5), line(8, 5, 11, 9); break;
        case 7: rect(1, 4, 14, 7), line(3, 12, 13, 12); break;
        case 8: rect(2, 1, 12, 13), line(4, 4, 12, 4), line(4, 7, 12, 7), line(4, 10, 12, 10); break;
        case 9: line(3, 5, 7, 9), line(7, 9, 11, 5), line(3, 11, 13, 11); break;
        // The order matters: the outer box is drawn while the brush is still transparent, and only
        // the inner one is filled.
        case 10: rect(5, 1, 6, 13), dc.SetBrush(*wxBLACK_BRUSH), rect(5, 5, 6, 4); break;
        case 11: line(1, 7, 15, 7), dc.SetBrush(*wxBLACK_BRUSH), rect(6, 3, 4, 9); break;
        case 12: rect(2, 2, 12, 11), line(3, 11, 7, 6), line(7, 6, 10, 9), line(10, 9, 13, 5); break;
        case 13: dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT)), rect(2, 2, 12, 11); break;
        default:  // the Graffiti shift indicator: an arrow up
            line(8, 2, 3, 8), line(8, 2, 13, 8), line(8, 2, 8, 13);
            break;
    }
}

wxBitmap DrawnBitmap(int width, int height, int tool, int x, int y, bool withPointer) {
    wxBitmap bitmap(width, height, 24);
    {
        // The inner block ends the DC's life, which releases the bitmap before it is returned.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (withPointer) DrawToolPicture(dc, 0, 0, 0);
        DrawToolPicture(dc, tool, x, y);
    }
    return bitmap;
}

}  // namespace

wxBitmap ToolImage(int tool) { return DrawnBitmap(kToolImageWidth, kToolImageHeight, tool, 0, 0, false); }

const wxCursor* GetToolCursor() { return ArmedCursor().get(); }

void ArmToolCursor(int tool) {
    // Clearing first means that a refused tool, or a cursor that fails to build below, leaves
    // nothing armed.
    ClearToolCursor();
    // The range is tested before kTools is indexed.
    if (tool <= 0 || tool >= kToolCount || kTools[tool].cursorId == 0) return;
    // The pointer with the tool's picture beside it; white is see-through, the tip is the spot.
    wxImage image = DrawnBitmap(32, 32, tool, 12, 14, true).ConvertToImage();
    // The canvas was cleared to white, so masking white leaves just the drawn strokes visible.
    image.SetMaskColour(255, 255, 255);
    // The hot spot (3, 2) is where the pointer's first row starts, as it is drawn at the origin.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 3);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 2);
    auto cursor = std::make_unique<wxCursor>(image);
    if (cursor->IsOk()) ArmedCursor() = std::move(cursor);
}

void ClearToolCursor() { ArmedCursor().reset(); }

}  // namespace designers
