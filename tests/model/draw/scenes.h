#pragma once

#include <memory>
#include <string>

#include "kovra/model/core/model_host.h"
#include "kovra/model/draw/canvas.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/nodes/res_bitmaps.h"
#include "kovra/model/palm/form.h"

// The forms and menu bars the drawing tests, the golden images and the benchmark draw.
namespace drawtest {

// A project stand-in: bitmap resources whose pictures lie in a scratch folder.
class SceneHost : public ui::ModelHost {
public:
    SceneHost();
    ~SceneHost() override;

    ui::Defined* GetPtr(int id) override;
    ui::Defined* ProjectBitmaps() override { return bitmaps_.get(); }
    void ResolveSourcePath(std::string& path) override;

    // A bitmap resource whose 8-bit image is `file` in the scratch folder; returns its id.
    int AddBitmapResource(const std::string& file);
    const std::string& Folder() const { return folder_; }

private:
    std::unique_ptr<ui::ResBitmaps> bitmaps_;
    std::string folder_;
};

// A 16 x 16 picture: a black-framed square with a cross, its four corners in the key colour.
std::string WriteDemoPicture(const SceneHost& host, const std::string& file);

// A form with a title tab holding all fourteen control kinds.
std::unique_ptr<PALM::Form> MakeDemoForm(SceneHost& host);
// A modal form with a help text and two buttons.
std::unique_ptr<PALM::Form> MakeModalForm();
// A menu bar of two menus, laid out, the first with a separator and shortcuts.
std::unique_ptr<ui::MenuBar> MakeMenuBar();
// A 160 x 160 form of 40 controls of the common kinds.
std::unique_ptr<PALM::Form> MakeBusyForm();

// The form and its controls as the designer paints them: the form first, then the controls,
// the first child last (on top).
void PaintForm(PALM::Form& form, ui::Canvas& canvas);
// The second paint, once the controls that size themselves while drawing have done so.
ui::Canvas RenderForm(PALM::Form& form);
// The bar with every menu open.
ui::Canvas RenderMenuBar(ui::MenuBar& bar);

}  // namespace drawtest
