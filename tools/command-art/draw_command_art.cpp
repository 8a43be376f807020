// Draws the pictures of the Standard toolbar's commands (and of the Inspection bar's two orders) at
// the sizes the toolbars and menus use, and writes them as PNG bytes into a source file of the
// program, so that the program shows them without looking up an icon theme or reading a file.
//   draw-command-art <source to write> [folder to write the PNG files into, to look at them]
// The pictures are drawn on a grid of 16 units: at 16 pixels a unit is a pixel, and a line of
// the outline falls on the middle of a pixel row; at other sizes the outline stays one pixel wide
// and on a pixel's middle, and the rest grows.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/pen.h>

#include "kovra/workbench/controls/command_pictures.h"
#include "kovra/workbench/controls/kovra_art.h"
#include "tools/command-art/png_source.h"

namespace {

const wxColour kInk(46, 52, 64);
const wxColour kPaper(255, 255, 255);
const wxColour kPaperShade(222, 226, 232);
const wxColour kText(114, 130, 150);
const wxColour kBlue(52, 101, 164);
const wxColour kDarkBlue(32, 74, 135);
const wxColour kFolder(237, 190, 70);
const wxColour kFolderBack(206, 152, 40);
const wxColour kFolderEdge(150, 105, 15);
const wxColour kGreen(78, 154, 6);
const wxColour kBoard(193, 125, 17);
const wxColour kBoardEdge(130, 80, 5);
const wxColour kMetal(200, 203, 198);
const wxColour kGear(170, 174, 168);
const wxColour kRed(204, 30, 30);
const wxColour kLens(205, 225, 245);

// One picture being drawn: grid units to pixels.
class Canvas {
public:
    Canvas(wxGraphicsContext& gc, int side) : gc_(gc), k_(side / 16.0) {}

    double K() const { return k_; }
    // A place on the grid, for fills.
    double F(double units) const { return units * k_; }
    // A place of a one-pixel outline: on the middle of a pixel.
    double O(double units) const { return std::floor(units * k_) + 0.5; }

    wxGraphicsContext& Gc() { return gc_; }

    void Outline(const wxColour& colour) { gc_.SetPen(wxPen(colour, 1)); }
    void Stroke(const wxColour& colour, double units) {
        gc_.SetPen(gc_.CreatePen(wxGraphicsPenInfo(colour).Width(units * k_).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
    }
    void NoPen() { gc_.SetPen(*wxTRANSPARENT_PEN); }
    void Fill(const wxColour& colour) { gc_.SetBrush(wxBrush(colour)); }
    void NoFill() { gc_.SetBrush(*wxTRANSPARENT_BRUSH); }

    // A rectangle whose outline runs through the middles of the pixels of its edges.
    void Box(double x0, double y0, double x1, double y1) {
        gc_.DrawRectangle(O(x0), O(y0), O(x1) - O(x0), O(y1) - O(y0));
    }
    void Polygon(std::initializer_list<wxPoint2DDouble> points) {
        wxGraphicsPath path = gc_.CreatePath();
        bool first = true;
        for (const wxPoint2DDouble& p : points) {
            if (first) path.MoveToPoint(O(p.m_x), O(p.m_y));
            else path.AddLineToPoint(O(p.m_x), O(p.m_y));
            first = false;
        }
        path.CloseSubpath();
        gc_.DrawPath(path);
    }
    void Line(double x0, double y0, double x1, double y1) { gc_.StrokeLine(F(x0), F(y0), F(x1), F(y1)); }
    // Text lines on a page: short grey strokes.
    void TextLines(double x0, double x1, std::initializer_list<double> rows) {
        NoFill();
        gc_.SetPen(wxPen(kText, std::max(1.0, std::floor(k_))));
        for (double y : rows) gc_.StrokeLine(O(x0), O(y), O(x1), O(y));
    }

private:
    wxGraphicsContext& gc_;
    double k_;
};

// A sheet of paper with its top right corner folded.
void Page(Canvas& c, double x0, double y0, double x1, double y1, double fold) {
    c.Fill(kPaper);
    c.Outline(kInk);
    c.Polygon({{x0, y0}, {x1 - fold, y0}, {x1, y0 + fold}, {x1, y1}, {x0, y1}});
    c.NoFill();
    c.Polygon({{x1 - fold, y0}, {x1 - fold, y0 + fold}, {x1, y0 + fold}});
}

void NewProject(Canvas& c) {
    Page(c, 2, 1, 11, 14, 3);
    // A green cross in a white ring: something made.
    c.NoPen();
    c.Fill(kPaper);
    c.Gc().DrawEllipse(c.F(8), c.F(8), c.F(8), c.F(8));
    c.Fill(kGreen);
    c.Gc().DrawRectangle(c.F(9), c.F(11), c.F(6), c.F(2));
    c.Gc().DrawRectangle(c.F(11), c.F(9), c.F(2), c.F(6));
}

void OpenProject(Canvas& c) {
    c.Outline(kFolderEdge);
    c.Fill(kFolderBack);
    c.Polygon({{1, 3}, {6, 3}, {7, 4}, {13, 4}, {13, 13}, {1, 13}});
    // The front of the folder, tipped open.
    c.Fill(kFolder);
    c.Polygon({{4, 7}, {15, 7}, {12, 13}, {1, 13}});
}

void SaveProject(Canvas& c) {
    c.Outline(kDarkBlue);
    c.Fill(kBlue);
    c.Polygon({{1, 1}, {13, 1}, {14, 2}, {14, 14}, {1, 14}});
    // The sliding shutter at the top, the label at the bottom.
    c.Outline(kInk);
    c.Fill(kMetal);
    c.Box(4, 1, 11, 6);
    c.NoPen();
    c.Fill(kInk);
    c.Gc().DrawRectangle(c.F(8), c.F(2), c.F(2), c.F(3));
    c.Outline(kDarkBlue);
    c.Fill(kPaper);
    c.Box(3, 9, 12, 14);
}

void Cut(Canvas& c) {
    // The blades cross above the handles.
    c.Stroke(kInk, 1.4);
    c.Line(5.6, 10.2, 11.2, 1.2);
    c.Line(10.4, 10.2, 4.8, 1.2);
    c.NoPen();
    c.Fill(kInk);
    c.Gc().DrawEllipse(c.F(7.2), c.F(6.2), c.F(1.6), c.F(1.6));
    c.NoFill();
    c.Stroke(kRed, 1.6);
    c.Gc().DrawEllipse(c.F(1.8), c.F(10), c.F(4.2), c.F(4.2));
    c.Gc().DrawEllipse(c.F(10), c.F(10), c.F(4.2), c.F(4.2));
}

void Copy(Canvas& c) {
    c.Outline(kInk);
    c.Fill(kPaperShade);
    c.Box(1, 1, 9, 11);
    Page(c, 6, 4, 14, 15, 0);
    c.TextLines(8, 12, {7, 9, 11, 13});
}

void Paste(Canvas& c) {
    c.Outline(kBoardEdge);
    c.Fill(kBoard);
    c.Box(2, 2, 13, 15);
    c.Outline(kInk);
    c.Fill(kMetal);
    c.Box(5, 1, 10, 4);
    Page(c, 7, 6, 15, 15, 0);
    c.TextLines(9, 13, {8, 10, 12});
}

// A bent arrow to the left; Redo draws it mirrored.
void Undo(Canvas& c) {
    wxGraphicsContext& gc = c.Gc();
    c.NoFill();
    c.Stroke(kBlue, 2.2);
    wxGraphicsPath shaft = gc.CreatePath();
    shaft.MoveToPoint(c.F(13.2), c.F(13));
    shaft.AddCurveToPoint(c.F(13.8), c.F(8.5), c.F(11.5), c.F(6), c.F(7.5), c.F(6));
    shaft.AddLineToPoint(c.F(5), c.F(6));
    gc.StrokePath(shaft);
    c.NoPen();
    c.Fill(kBlue);
    wxGraphicsPath head = gc.CreatePath();
    head.MoveToPoint(c.F(0.8), c.F(6));
    head.AddLineToPoint(c.F(6.5), c.F(1.2));
    head.AddLineToPoint(c.F(6.5), c.F(10.8));
    head.CloseSubpath();
    gc.FillPath(head);
}

void Redo(Canvas& c) {
    c.Gc().Translate(c.F(16), 0);
    c.Gc().Scale(-1, 1);
    Undo(c);
}

// A gear wheel.
void Build(Canvas& c) {
    wxGraphicsContext& gc = c.Gc();
    const double cx = c.F(8), cy = c.F(8);
    const double outer = c.F(7.3), root = c.F(5.4), hole = c.F(2.3);
    const int teeth = 8;
    wxGraphicsPath wheel = gc.CreatePath();
    for (int i = 0; i < teeth; ++i) {
        const double middle = (i * 2 * M_PI) / teeth;
        const double half = M_PI / teeth;
        const double a[4] = {middle - half, middle - half * 0.45, middle + half * 0.45, middle + half};
        const double r[4] = {root, outer, outer, root};
        for (int j = 0; j < 4; ++j) {
            const double x = cx + r[j] * std::cos(a[j]), y = cy + r[j] * std::sin(a[j]);
            if (i == 0 && j == 0) wheel.MoveToPoint(x, y);
            else wheel.AddLineToPoint(x, y);
        }
    }
    wheel.CloseSubpath();
    wheel.AddCircle(cx, cy, hole);
    c.Fill(kGear);
    gc.SetPen(wxPen(kInk, 1));
    gc.DrawPath(wheel, wxODDEVEN_RULE);
}

void FindInFiles(Canvas& c) {
    wxGraphicsContext& gc = c.Gc();
    c.Stroke(kInk, 2.6);
    c.Line(10.2, 10.2, 14.3, 14.3);
    c.Fill(kLens);
    c.Stroke(kInk, 1.4);
    gc.DrawEllipse(c.F(1.6), c.F(1.6), c.F(9.6), c.F(9.6));
    // A glint on the glass.
    c.NoFill();
    c.Stroke(kPaper, 1.1);
    wxGraphicsPath glint = gc.CreatePath();
    glint.AddArc(c.F(6.4), c.F(6.4), c.F(3), M_PI * 1.05, M_PI * 1.45, true);
    gc.StrokePath(glint);
}

// The Inspection bar's orders: by category (a table under headings) and by name (a list).
void ByCategory(Canvas& c) {
    c.Outline(kInk);
    c.Fill(kPaper);
    c.Box(1, 2, 15, 14);
    c.Fill(kBlue);
    c.Box(1, 2, 15, 5);
    c.Box(1, 8, 15, 10);
    c.NoFill();
    c.Outline(kText);
    c.Gc().StrokeLine(c.O(6), c.O(5), c.O(6), c.O(8));
    c.Gc().StrokeLine(c.O(6), c.O(10), c.O(6), c.O(14));
    c.Gc().StrokeLine(c.O(1), c.O(12), c.O(15), c.O(12));
}

void ByName(Canvas& c) {
    for (double row : {2.0, 7.0, 12.0}) {
        c.NoPen();
        c.Fill(kBlue);
        c.Gc().DrawRectangle(c.F(1), c.F(row), c.F(3), c.F(3));
        c.TextLines(6, 15, {row + 1});
    }
}

struct Picture {
    const char* name;  // of the constant in the written source
    const char* art;
    std::function<void(Canvas&)> draw;
};

wxImage Draw(const Picture& picture, int side) {
    wxImage image(side, side);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), side * side, 0);
    std::fill_n(image.GetData(), side * side * 3, 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Canvas canvas(*gc, side);
        picture.draw(canvas);
    }  // the context writes into the image when it goes
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw-command-art <source to write> [folder for the PNG files]\n");
        return 2;
    }
    wxInitializer wx(argc, argv);
    if (!wx.IsOk()) return 1;
    wxImage::AddHandler(new wxPNGHandler);
    using namespace controls;
    const std::vector<Picture> pictures{
        {"NewProject", kArtNewProject, NewProject}, {"OpenProject", kArtOpenProject, OpenProject},
        {"SaveProject", kArtSaveProject, SaveProject}, {"Cut", kArtCut, Cut},
        {"Copy", kArtCopy, Copy},                   {"Paste", kArtPaste, Paste},
        {"Undo", kArtUndo, Undo},                   {"Redo", kArtRedo, Redo},
        {"Build", kArtBuild, Build},                {"FindInFiles", kArtFindInFiles, FindInFiles},
        {"ByCategory", wxART_REPORT_VIEW, ByCategory}, {"ByName", wxART_LIST_VIEW, ByName},
    };
    std::string source =
        "// The pictures of the commands, as PNG files. Written by tools/command-art/draw_command_art.cpp\n"
        "// (see its CMakeLists.txt): change the drawing there and write this file again.\n"
        "#include \"kovra/workbench/controls/command_pictures.h\"\n\n"
        "namespace controls {\nnamespace {\n\n";
    std::string table;
    for (const Picture& picture : pictures) {
        for (int side : kCommandPictureSides) {
            const wxImage image = Draw(picture, side);
            std::string name = "k";
            name += picture.name;
            name += std::to_string(side);
            const std::string array = artsource::PngArray(name, image);
            if (array.empty()) return 1;
            source += array;
            table += "        {\"";
            table += picture.art;
            table += "\", " + std::to_string(side) + ", " + name + ", sizeof " + name + "},\n";
            if (argc > 2) image.SaveFile(wxString::Format("%s/%s-%d.png", argv[2], picture.name, side), wxBITMAP_TYPE_PNG);
        }
    }
    source += "\n}  // namespace\n\nstd::span<const CommandPicture> CommandPictures() {\n"
              "    static const CommandPicture pictures[] = {\n" +
              table + "    };\n    return pictures;\n}\n\n}  // namespace controls\n";
    std::ofstream(argv[1]) << source;
    return 0;
}
