// Project records and files for the lifecycle tests, written through the compiler library so
// that no test depends on the project file's format.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "qencompiler/compiler.h"

// A project with an icon, a bitmap, two strings, a form with three controls and a menu bar,
// two source files, a gadget file and no language file.
inline PalmProject SampleRecord() {
    PalmProject p;
    p.appName = "sample";
    p.launcherName = "Sample";
    p.dbName = "SampleDB";
    p.version = "1.0";
    p.creatorId = "SmPl";
    p.outputFile = "sample.prc";
    p.icons.largeImages[0] = "icon-large.bmp";
    p.icons.smallImages[0] = "icon-small.bmp";

    BitmapRecord bitmap;
    bitmap.name = "logo";
    bitmap.images[0] = "logo1.bmp";
    // Slots 1 and 2 stay unset, so an image's position in the array matters and not just its
    // order.
    bitmap.images[3] = "logo8.bmp";
    bitmap.id = 1100;
    p.bitmaps.push_back(bitmap);

    StringRecord hello{"Hello there", "helloString", 1200};
    // The line break and the characters & < > have to survive a file that stores one key and value
    // per line.
    StringRecord lines{"first\nsecond & <third>", "linesString", 1201};
    p.strings = {hello, lines};

    FormRecord form;
    form.name = "mainForm";
    form.typeName = "UIForm";
    form.id = 1000;
    form.width = 160;
    form.height = 160;
    form.text = "Sample";
    ControlRecord label;
    label.kind = 1;
    label.name = "titleLabel";
    label.typeName = "UILabel";
    label.id = 1001;
    label.x = 10;
    label.y = 20;
    label.text = "Title";
    ControlRecord button;
    button.kind = 3;
    button.name = "okButton";
    button.typeName = "UIButton";
    button.id = 1002;
    button.x = 60;
    button.y = 140;
    button.width = 40;
    button.height = 12;
    button.text = "OK";
    ControlRecord field;
    field.kind = 2;
    field.name = "nameField";
    field.typeName = "UIField";
    field.id = 1003;
    field.x = 10;
    field.y = 60;
    field.width = 100;
    field.height = 12;
    field.maxChars = 32;
    // The controls are copied in, so each must be complete by now; later changes to label, button
    // or field would not reach the form. The same holds for the menu, its bar and the form further
    // down.
    form.controls = {label, button, field};

    MenuBarRecord bar;
    bar.name = "mainMenu";
    bar.id = 1300;
    MenuRecord menu;
    menu.name = "editMenu";
    menu.title = "Edit";
    MenuItemRecord undo;
    undo.name = "undoItem";
    undo.text = "Undo";
    undo.shortcut = 'U';
    undo.id = 1301;
    MenuItemRecord separator;
    separator.name = "sep1";
    separator.text = "-";
    separator.id = 1302;
    menu.items = {undo, separator};
    bar.menus = {menu};
    form.menuBars = {bar};
    // Has to equal bar.id above, 1300, for the form to name its own menu bar.
    form.menuBarId = 1300;
    p.forms = {form};

    p.sourceFiles = {"sample.qc", "mainForm.qc"};
    p.gadgetFiles = {"gadget.qc"};
    // Has to agree with the record: sample.qc is the first source file, and mainForm is tied to
    // mainForm.qc, the second.
    p.description =
        "<PROJECT><FILE>sample.qc</FILE><STANDALONE>0</STANDALONE><LANGUAGEFILE></LANGUAGEFILE><DEBUG>0</DEBUG>"
        "<FORMS><FORM><NAME>mainForm</NAME><FILE>mainForm.qc</FILE></FORM></FORMS></PROJECT>";
    return p;
}

inline void WriteRecord(const std::filesystem::path& path, const PalmProject& record) {
    // A failed ASSERT_TRUE returns from this function only, so the caller runs on with the test
    // already marked as failed.
    ASSERT_TRUE(QenCompiler().WriteProject(path.c_str(), record)) << path;
}

inline PalmProject ReadRecord(const std::filesystem::path& path) {
    PalmProject record;
    ErrorInfo error;
    // ASSERT_TRUE cannot be used in a function that returns a value. After a failed read the
    // record is still returned, so the caller's own checks may fail as well.
    EXPECT_TRUE(QenCompiler().ReadProject(path.c_str(), record, error)) << path << ": " << error.message;
    return record;
}
