/*
 * Sets up a form and keeps its visible properties and choice lists in step with its state. The
 * constructor adds the properties, runs Refresh, then adds events and commands. Later, controls
 * call Refresh through their parent, so it runs often and must be repeatable; a RefreshHold makes
 * it return at once. Validate applies the screen limits before the base class has its say.
 */
#include "kovra/model/palm/form.h"

#include "kovra/model/core/factory.h"
#include "kovra/model/core/id_pool.h"
#include "kovra/model/draw/palm_draw.h"
#include "kovra/model/menu/menu_bar.h"
#include "kovra/model/palm/button.h"
#include "kovra/model/palm/choice_lists.h"
#include "kovra/model/palm/palm_props.h"
#include "kovra/model/record/record_io.h"

namespace PALM {
namespace {

constexpr const char* kSizeMessage =
    "Form width and height must be <= 160.\nIf you are attempting to make a high density (e.g. 320x320) form,\n"
    "see the documentation topic 'High Density Graphics'.";
constexpr const char* kPositionMessage = "Form x and y must be >= 0";

}  // namespace

Form::Form() {
    SetImageIndex(2);
    // The id must be set before the default name and title are built from it.
    SetId(ui::NewControlId());
    SetSourceTypeName("UIForm");

    const std::string name = ui::DefaultObjectName("form", Id());
    AddProp(ui::kPropName, ui::prop(name), 0);
    AddProp(kPropTitle, ui::prop(name), 0);
    AddProp(kPropDefaultButton, ui::prop(0), ui::kAttrDropDown | ui::kAttrHidden);
    AddProp(kPropModal, ui::prop(false), ui::kAttr20);
    AddProp(kPropHelp, ui::prop(0), ui::kAttrDropDown | ui::kAttrHidden);
    AddProp(kPropMenuBar, ui::prop(0), ui::kAttrDropDown);
    AddProp(kPropSource, ui::prop(""), 0);
    AddProp(kPropResizeable, ui::prop(false), ui::kAttr20);

    Categories().push_back({"Size", {ui::kPropX, ui::kPropY, ui::kPropW, ui::kPropH, kPropResizeable,
                                     ui::kPropXResize, ui::kPropYResize}});
    Categories().push_back({"Attributes", {ui::kPropName, kPropTitle, kPropModal, kPropDefaultButton, kPropHelp,
                                           kPropMenuBar, kPropSource}});

    // Needs the properties added above, since it reads Modal and Resizeable and rebuilds three of
    // the lists.
    Form::Refresh();

    Events() = {{"onopen", 40000},  {"onclose", 40001},   {"ondraw", 40002},   {"onresize", 137},
                {"onchar", 40003},  {"onhkey", 40004},    {"ontimer", 40005},  {"onpendown", 40006},
                {"onpenup", 40007}, {"onpenmove", 40008}};

    constexpr int kSep = ui::MenuCommand::kSeparator;
    auto& commands = Commands();
    commands.emplace_back(12101, 0, 20004);
    commands.emplace_back(12102, 0, 20005);
    // A separator is an ordinary entry with the separator flag and zeros for the rest; entries
    // stand in the order they are added.
    commands.emplace_back(0, kSep, 0);
    commands.emplace_back(12104, 0, 20006);
    commands.emplace_back(12103, 0, 20007);
    commands.emplace_back(12105, 0, 20008);
    commands.emplace_back(12106, 0, 20009);
    commands.emplace_back(12108, 0, 20010);
    commands.emplace_back(0, kSep, 0);
    commands.emplace_back(12107, 0, 20011);
    commands.emplace_back(12111, 0, 20012);
    commands.emplace_back(0, kSep, 0);
    commands.emplace_back(12109, 0, 20013);
    commands.emplace_back(12110, 0, 20014);
    commands.emplace_back(12112, 0, 20015);
    commands.emplace_back(12113, 0, 20016);
    commands.emplace_back(12114, 0, 20017);
    commands.emplace_back(0, kSep, 0);
    commands.emplace_back(12141, 0, 20019);
    commands.emplace_back(0, kSep, 0);
    // A form is pasted into, never copied: its common commands end with Paste.
    commands.emplace_back(12154, 0, ui::kActionMoveUp);
    commands.emplace_back(12155, 0, ui::kActionMoveDown);
    commands.emplace_back(0, kSep, 0);
    commands.emplace_back(12099, 0, ui::kActionDelete);
    commands.emplace_back(12232, 0, ui::kActionPaste);
}

int Form::Refresh() {
    // Holds are counted, so they can nest: with two alive, ending one leaves 1 and refreshes are
    // still skipped. Ending the last does not make up for a skipped refresh; the holder must call
    // Refresh afterwards.
    if (refreshHolds_ > 0) return 1;
    const bool modal = GetProp(kPropModal).GetBool();
    SetHidden(*this, kPropHelp, !modal);
    SetHidden(*this, kPropDefaultButton, !modal);
    // Menu bar goes the opposite way to Help and Default button: a modal form shows those two, any
    // other form shows Menu bar. Only visibility changes here, so switching Modal back and forth
    // keeps the choices made.
    SetHidden(*this, kPropMenuBar, modal);

    const bool resizeable = GetProp(kPropResizeable).GetBool();
    SetHidden(*this, ui::kPropXResize, !resizeable);
    SetHidden(*this, ui::kPropYResize, !resizeable);
    // The form's one switch also governs the resize properties of its children, so a control added
    // later matches it only after another refresh.
    SetPropHiddenInChildren(ui::kPropXResize, !resizeable);
    SetPropHiddenInChildren(ui::kPropYResize, !resizeable);

    // The form is its own source, so only its direct children are offered. Button is final, which
    // makes the test match that exact class and leave out the other button kinds. Once the chosen
    // button is gone, the next refresh sets the value to 0.
    ui::RebuildIdChoices(*this, kPropDefaultButton, this, ui::IsA<Button>);
    ui::RebuildIdChoices(*this, kPropMenuBar, this, ui::IsA<ui::MenuBar>);
    ui::RebuildStringChoices(*this, kPropHelp);
    return 1;
}

bool Form::Validate(int id, ui::Variant value, std::string* message) {
    const bool isSize = id == ui::kPropW || id == ui::kPropH;
    const bool isPosition = id == ui::kPropX || id == ui::kPropY;
    if (isSize || isPosition) {
        // Width 160 goes on to the base check and 161 is refused; x 0 goes on and -1 is refused. A
        // value that is no integer skips both limits and is left to the base class.
        if (const auto v = VariantToInt(value)) {
            if (isSize && *v > kMaxSize) {
                if (message) *message = kSizeMessage;
                return false;
            }
            if (isPosition && *v < 0) {
                if (message) *message = kPositionMessage;
                return false;
            }
        }
    }
    return ui::Defined::Validate(id, std::move(value), message);
}

void Form::Draw(ui::Canvas* dc) {
    if (dc) palmdraw::Draw(*this, *dc);
}

void Form::ToFormRecord(FormRecord& record) const { record::WriteRecord(*this, record); }

void Form::FromFormRecord(const FormRecord& record) { record::ReadRecord(*this, record); }

}  // namespace PALM
