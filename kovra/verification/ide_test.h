// The fixture that checks the running program end to end: building, opening a file handed over
// by a second instance, the inspector's property dependencies and event handlers, and deleting
// and adding controls through the project resource tree.
#pragma once

#include <cppunit/TestFixture.h>
#include <cppunit/extensions/HelperMacros.h>

#include <string>

class ideTest : public CppUnit::TestFixture {
    CPPUNIT_TEST_SUITE(ideTest);
    CPPUNIT_TEST(Compiler_Feature_Build);
    CPPUNIT_TEST(IDE_OpenFileFromCommandline);
    CPPUNIT_TEST(PropertyView_Feature_PropertyDependency);
    CPPUNIT_TEST(PropertyView_Feature_FormHandlers);
    CPPUNIT_TEST(ResourceView_Feature_DeleteField);
    CPPUNIT_TEST(ResourceView_Feature_AddControls);
    CPPUNIT_TEST_SUITE_END();

public:
    void setUp() override;
    void tearDown() override;

    void Compiler_Feature_Build();
    void IDE_OpenFileFromCommandline();
    void PropertyView_Feature_PropertyDependency();
    void PropertyView_Feature_FormHandlers();
    void ResourceView_Feature_DeleteField();
    void ResourceView_Feature_AddControls();

private:
    std::string root_;
};
