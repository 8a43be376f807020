/*
 * Builds the two project records that the tests save, read and compile. The full one is put
 * together from the inside out: controls go into a form, items into menus, menus into a bar, and
 * the finished parts are copied into the project. Its numbers and texts are chosen so that a lost,
 * swapped or badly escaped field shows in a comparison.
 */
#include "sample_project.h"

#include <string>

namespace {

// The tag keeps the results distinct. The blank after \x7f is needed: without it the letters "caf"
// would be read as more hex digits of the same escape.
std::string awkward(const std::string& tag)
{
    // Line ends, tab, backslashes, "=", leading and trailing blanks, control and UTF-8 bytes,
    // and text that looks like the format's own lines.
    return "  " + tag + " = x\\n\\\\y\r\n\tbegin form\nend project\x01\x7f caf\xc3\xa9 %name% ";
}

ControlRecord control(int seed)
{
    ControlRecord c;
    // A new int field of ControlRecord has to be added here, or it keeps its initial value and its
    // loss in a file would go unnoticed.
    int* ints[] = {&c.kind, &c.id, &c.x, &c.y, &c.width, &c.height, &c.font, &c.leftAnchor, &c.group, &c.graphic,
                   &c.normalBitmapId, &c.selectedBitmapId, &c.frame, &c.horizontalResize, &c.verticalResize, &c.modal,
                   &c.menuBarId, &c.helpId, &c.defaultButtonId, &c.resizeable, &c.maxChars, &c.editable, &c.underlined,
                   &c.singleLine, &c.dynamicSize, &c.autoShift, &c.hasScrollBar, &c.numeric, &c.minimum, &c.maximum,
                   &c.pageSize, &c.visibleRows, &c.popupId, &c.reserved1, &c.reserved2};
    // Seed 2 fills the 35 fields with 201 to 235 and seed 3 with 301 to 335, so the ranges of
    // different controls do not overlap.
    int v = seed * 100;
    for (int* p : ints)
        *p = ++v;  // each distinct and none equal to its initial value
    // Replaces the running number with one of two fixed kinds: 3 for odd seeds, 8 for even ones.
    c.kind = seed % 2 ? 3 : 8;
    for (std::size_t i = 0; i < c.reserved3.size(); ++i)
        c.reserved3[i] = seed * 1000 + static_cast<int>(i);
    c.name = "name" + std::to_string(seed);
    c.typeName = "UIButton";
    c.text = awkward("control" + std::to_string(seed));
    return c;
}

}  // namespace

PalmProject fullProject()
{
    PalmProject p;
    p.appName = awkward("app");
    p.launcherName = "Launcher";
    p.dbName = "Database";
    p.version = "1.0";
    p.creatorId = "ABCD";
    p.outputFile = "out/App.prc";
    for (std::size_t i = 0; i < 10; ++i) {
        p.icons.largeImages[i] = "large" + std::to_string(i) + ".bmp";
        p.icons.smallImages[i] = "small" + std::to_string(i) + ".bmp";
    }
    p.icons.largeResource = "large res";
    p.icons.smallResource = "small res";

    BitmapRecord b;
    b.name = "Bitmap1";
    // The text holds a single backslash, as in img\0.bmp, which a writer has to escape for it to
    // come back unchanged.
    for (std::size_t i = 0; i < 10; ++i)
        b.images[i] = "img\\" + std::to_string(i) + ".bmp";
    b.resource = "res";
    b.reserved1 = 7;
    b.reserved2 = 8;
    b.id = 1500;
    // Two copies that differ in nothing but the id, 1500 and 1501, so a swap or a merged entry is
    // noticed.
    p.bitmaps = {b, b};
    p.bitmaps[1].id = 1501;
    p.reservedBitmaps = {b};

    FormRecord f;
    // Assigns the base part of the form alone. The kind and type name have to be set after it,
    // since control() fills in those of a control.
    static_cast<ControlRecord&>(f) = control(1);
    f.kind = 24;
    f.typeName = "UIForm";
    f.controls = {control(2), control(3)};
    MenuItemRecord item;
    item.name = "Item";
    item.text = "Open\tnow";
    item.shortcut = 'O';
    item.id = 1200;
    item.reserved1 = 5;
    item.reserved2 = 6;
    item.systemCommand = 10003;
    MenuItemRecord separator;
    separator.text = "-";
    // A value above 127, negative where char is signed, so the shortcut must survive being written
    // as a character or number.
    separator.shortcut = static_cast<char>(0xe9);
    MenuRecord menu;
    menu.name = "Menu";
    menu.title = "File";
    menu.items = {item, separator};
    menu.reserved = 9;
    MenuBarRecord bar;
    bar.name = "Bar";
    // The second menu is left empty: a block without content still has to come back as an entry of
    // its own.
    bar.menus = {menu, MenuRecord{}};
    bar.id = 1100;
    f.menuBars = {bar};
    p.forms = {f, FormRecord{}};

    p.strings = {StringRecord{"line one\nline two & \"three\"", "String1", 1300}, StringRecord{"", "", 0}};
    p.reservedList = {4, -5, 6};
    p.reserved1 = 11;
    p.locked = 1;
    p.hidden = 1;
    p.reserved2 = 12;
    for (std::size_t i = 0; i < 10; ++i)
        p.reserved3[i] = static_cast<int>(i) * 3;
    p.reserved4 = 13;
    p.gadgetFiles = {"gadget1.qc", "sub/gadget2.qc"};
    // The empty name in the middle must keep its place, so a reader may not skip entries without a
    // value.
    p.sourceFiles = {"main.qc", "", "other.qc"};
    p.languageFiles = {"lang.txt"};
    p.description = "<PROJECT><LANGUAGE>lang.txt</LANGUAGE></PROJECT>\n";
    return p;
}

// Lists main.qc without creating it; a test that compiles the project has to put that file beside
// it.
PalmProject sampleProject()
{
    PalmProject p;
    p.appName = "Hello";
    p.launcherName = "Hello App";
    p.dbName = "HelloDB";
    p.version = "1.2";
    p.creatorId = "HELO";
    p.outputFile = "Hello.prc";
    p.strings = {StringRecord{"Greeting text", "Greeting", 1300}, StringRecord{"Bye", "Bye", 1301}};
    FormRecord form;
    form.name = "MainForm";
    form.typeName = "UIForm";
    form.id = 1000;
    p.forms = {form};
    p.sourceFiles = {"main.qc"};
    return p;
}
