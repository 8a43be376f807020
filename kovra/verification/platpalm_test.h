// The fixture that checks a Palm control's own property rules in the running inspector.
#pragma once

#include <cppunit/TestFixture.h>
#include <cppunit/extensions/HelperMacros.h>

#include <string>

class platpalmTest : public CppUnit::TestFixture {
    CPPUNIT_TEST_SUITE(platpalmTest);
    CPPUNIT_TEST(Field_Property_Dependency);
    CPPUNIT_TEST_SUITE_END();

public:
    void setUp() override;
    void tearDown() override;

    void Field_Property_Dependency();

private:
    std::string root_;
};
