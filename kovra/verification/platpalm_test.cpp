/*
 * Checks in the live inspector that one property of a field governs others. The test adds a field
 * to the template's form, selects it so that the inspector shows its rows, records the single-line
 * state, switches Multiline on through the drop-down list and compares. As the inspector follows
 * the selection, messages are pumped before its rows are read.
 */
#include "kovra/verification/platpalm_test.h"

#include "kovra/model/palm/palm_props.h"
#include "kovra/project/dev_studio.h"
#include "kovra/project/services/ide_dispatch.h"
#include "kovra/project/services/ide_services.h"
#include "kovra/verification/fixture_project.h"
#include "kovra/verification/ide_hooks.h"
#include "kovra/verification/synthetic_input.h"
#include "kovra/verification/test_runner.h"

using verification::IsPropertyVisible;
using namespace PALM;

namespace {
constexpr int kActionAddField = 20005;
constexpr int kPropH = 5;
}  // namespace

void platpalmTest::setUp() {
    root_ = verification::FixtureFolder();
    verification::CreateFixtureProject("palmTest.qen");
}

void platpalmTest::tearDown() { verification::CloseFixtureProject(); }

// A field shows Dynamic length and Lines only while it is multi-line, and grows with its lines.
void platpalmTest::Field_Property_Dependency() {
    ui::Defined* pForm = ide::ResourceView::FindByName("mainForm");
    CPPUNIT_ASSERT(pForm);
    // The dispatcher returns the new field's id, which the later steps use to find it again.
    const int fieldId = IdeDispatch(0, kActionAddField, pForm->Id(), 0, 0);
    CPPUNIT_ASSERT(fieldId > 0);
    verification::PumpMessages();
    CPPUNIT_ASSERT(ide::ResourceView::Select(fieldId));
    verification::PumpMessages();

    ui::Defined* field = ide::GetStudio()->GetPtr(fieldId);
    CPPUNIT_ASSERT(field);
    CPPUNIT_ASSERT_EQUAL(false, IsPropertyVisible(field, kPropDynamicLength));
    CPPUNIT_ASSERT_EQUAL(false, IsPropertyVisible(field, kPropLines));
    CPPUNIT_ASSERT_EQUAL(false, ide::PropertyView::IsPropertyEnabled(kPropLines));
    // Read before the switch, because the expected multi-line height is worked out from it.
    const int singleLineHeight = field->GetProp(kPropH).GetInt();

    // Multiline: the first entry of the list is "True".
    CPPUNIT_ASSERT(ide::PropertyView::ChooseValue(kPropMultiline, 1));
    // The object is looked up again after the change instead of trusting the earlier pointer.
    field = ide::GetStudio()->GetPtr(fieldId);
    CPPUNIT_ASSERT(field);
    CPPUNIT_ASSERT_EQUAL(true, field->GetProp(kPropMultiline).GetBool());
    CPPUNIT_ASSERT_EQUAL(true, IsPropertyVisible(field, kPropDynamicLength));
    CPPUNIT_ASSERT_EQUAL(true, IsPropertyVisible(field, kPropLines));
    CPPUNIT_ASSERT_EQUAL(true, ide::PropertyView::IsPropertyEnabled(kPropLines));
    const int lines = field->GetProp(kPropLines).GetInt();
    // Each line adds the single-line height less one, and one is added once at the end: with a
    // height of 12 and 3 lines that is 3 * 11 + 1 = 34, and a single line gives 12 again.
    CPPUNIT_ASSERT_EQUAL(lines * (singleLineHeight - 1) + 1, field->GetProp(kPropH).GetInt());
}
