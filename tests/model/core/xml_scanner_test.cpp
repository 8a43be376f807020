/*
 * Turns the same XML text into one event string by two routes, ui::XmlScanner's token loop and a
 * walk over pugixml's tree, so that the two readers can be compared by plain string equality.
 * Well-formed texts must give the listed events by both routes, while malformed ones must make the
 * scanner throw ui::XmlError. The last test drives the scanner by hand through its child and skip
 * calls.
 */
#include "kovra/model/core/xml_scanner.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace {

// The elements of a text in order, as "<name a=value ...>" and "</>", read by the scanner.
std::string Events(const std::string& text) {
    ui::XmlScanner xml(text);
    std::string out;
    // Only kDone leaves the loop normally. An XmlError from Next() passes straight through to the
    // caller, which is what the test of malformed texts waits for.
    for (;;) {
        const ui::XmlScanner::Token token = xml.Next();
        if (token == ui::XmlScanner::Token::kDone) return out;
        if (token == ui::XmlScanner::Token::kEnd) {
            out += "</>";
            continue;
        }
        out += '<';
        out += xml.Name();
        for (const ui::XmlAttribute& a : xml.Attributes()) {
            out += ' ';
            out += a.name;
            out += '=';
            out += a.value;
        }
        out += '>';
    }
}

// The same, as the parser of the other texts reads the text with the options the object tree
// was read with before.
void PugiEvents(const pugi::xml_node& node, std::string& out) {
    // Text is still kept as nodes under parse_minimal, so anything that is not an element is
    // passed over here, as the scanner reports no text either.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        out += '<';
        out += child.name();
        for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute()) {
            out += ' ';
            out += a.name();
            out += '=';
            out += a.value();
        }
        out += '>';
        PugiEvents(child, out);
        out += "</>";
    }
}

std::string PugiEvents(const std::string& text) {
    pugi::xml_document doc;
    // parse_minimal leaves tabs and line ends in attribute values as they are, and parse_escapes
    // adds the expansion of references. "refused" cannot equal any expected string, since those
    // all begin with '<'.
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_minimal | pugi::parse_escapes, pugi::encoding_utf8))
        return "refused";
    std::string out;
    PugiEvents(doc, out);
    return out;
}

struct WellFormed {
    const char* text;
    const char* events;
};

// An empty element gives a start and an end, so <a/> and <a></a> read alike. In "&am&amp;" the
// unfinished "&am" is copied and reading resumes at the next '&', which gives "&am&".
const WellFormed kWellFormed[] = {
    {"<a/>", "<a></>"},
    {"<a></a>", "<a></>"},
    {"\xEF\xBB\xBF<a/>", "<a></>"},
    {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a comment -- with dashes -->\n<a/>\n<!-- after -->\n<?pi x?>\n",
     "<a></>"},
    {"<!DOCTYPE a [ <!ELEMENT a ANY> <!ATTLIST a b CDATA \"x>y\"> <!-- > --> <?p >?> <![IGNORE[ > ]]> ]><a/>", "<a></>"},
    {"<!DOCTYPE a SYSTEM 'a.dtd'><a/>", "<a></>"},
    {"<a  b = \"1\"\n\tc\r\n=\r\n'2' ></a >", "<a b=1 c=2></>"},
    {"<a b='say \"hi\"' c=\"it's\"/>", "<a b=say \"hi\" c=it's></>"},
    {"<a b=\"&lt;&gt;&amp;&apos;&quot;\"/>", "<a b=<>&'\"></>"},
    {"<a b=\"&#65;&#x42;&#X43;&#xe9;&#x20AC;&#x1F600;\"/>", "<a b=AB&#X43;\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80></>"},
    // Not references: they stand for themselves, from where they stop fitting.
    {"<a b=\"&nbsp; & &; &#; &#x; &#12a; &am&amp; &quo; &#x4g;\"/>", "<a b=&nbsp; & &; &#; &#x; &#12a; &am& &quo; &#x4g;></>"},
    {"<a b=\"x&#0;y\" c=\"&#x0;\"/>", "<a b=x c=></>"},  // character 0 ends the value
    {"<a b=\"tab\there\r\nline\"/>", "<a b=tab\there\r\nline></>"},
    {"<a b=\"1 > 0\"/>", "<a b=1 > 0></>"},
    {"<a b=\"1\" b=\"2\"/>", "<a b=1 b=2></>"},
    {"<a>text &amp; more > <![CDATA[ <b> ]]> <!-- <c> --> <?p <d>?><b/>tail</a>", "<a><b></></>"},
    {"<a:b x.y-z_1=\"\"><_c/></a:b>", "<a:b x.y-z_1=><_c></></>"},
    {"<\xC3\xA9l\xC3\xA9ment \xC3\xA9=\"\xE2\x82\xAC\"/>", "<\xC3\xA9l\xC3\xA9ment \xC3\xA9=\xE2\x82\xAC></>"},
};

TEST(XmlScanner, ReadsWellFormedTextsAsTheParserOfTheOtherTextsDoes) {
    for (const WellFormed& c : kWellFormed) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Events(c.text), c.events);
        // Checks the table itself against pugixml, so an expected string cannot merely record what
        // the scanner happens to do.
        EXPECT_EQ(PugiEvents(c.text), c.events);
    }
}

TEST(XmlScanner, RefusesMalformedTexts) {
    // The length is given because a plain C string would end at the zero byte: this text would
    // shrink to the well-formed "<a/>". For the same reason these two stay out of the array below.
    const std::string nul("<a/>\0", 5);
    const std::string nulInValue("<a b=\"x\0y\"/>", 12);
    const char* const cases[] = {
        "",
        "   ",
        "<!-- only a comment -->",
        "<a>",                       // not closed
        "<a><b></a></b>",            // mismatched
        "<a></b>",
        "<a></ab>",
        "</a>",
        "<a b=\"1",                  // truncated
        "<a b=\"1\"",
        "<a b=\"1\"/",
        "<a",
        "<a b=\"x<y\"/>",            // '<' in a value
        "<a b=\"&lt;<\"/>",
        "<a/>text",                  // text after the root
        "<a/><b/>",                  // a second root
        "text<a/>",
        "<a b=\"1\"c=\"2\"/>",       // no blank between attributes
        "<a b/>",
        "<a b=1/>",
        "<a b=\"1\" / >",
        "<a \"b\"=\"1\"/>",
        "<1a/>",
        "< a/>",
        "<a><!DOCTYPE a></a>",       // DOCTYPE inside the root
        "<a><!-- not closed </a>",
        "<a><!- x --></a>",
        "<a><![CDATA[ x </a>",
        "<a><![CDATX[ x ]]></a>",
        "<a><!x></a>",
        "<?xml version=\"1.0\"",
        "<? x?><a/>",
        "<!DOCTYPE a [ <!ELEMENT a ANY> <a/>",
        "<a></a",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The error may come at any token. Events read before it are lost with the exception, so a
        // fault after a complete root, as in "<a/><b/>", counts as well.
        EXPECT_THROW(Events(text), ui::XmlError);
    }
    EXPECT_THROW(Events(nul), ui::XmlError);
    EXPECT_THROW(Events(nulInValue), ui::XmlError);
}

TEST(XmlScanner, SkipsWholeElementsAndNamesTheFirstOfRepeatedAttributes) {
    const std::string text = "<r x=\"1\" x=\"2\"><skip><a b=\"&amp;\"/><c></c></skip><next y=\"&#9;\"/></r>";
    ui::XmlScanner xml(text);
    ASSERT_EQ(xml.Next(), ui::XmlScanner::Token::kStart);
    ASSERT_NE(xml.Attribute("x"), nullptr);
    EXPECT_EQ(*xml.Attribute("x"), "1");
    EXPECT_EQ(xml.Attribute("y"), nullptr);
    ASSERT_TRUE(xml.NextChild());
    EXPECT_EQ(xml.Name(), "skip");
    // Reads past the end of `skip` with its nested `a` and `c`. Without it the next NextChild()
    // would step into `a` instead of reaching `next`.
    xml.SkipElement();
    ASSERT_TRUE(xml.NextChild());
    EXPECT_EQ(xml.Name(), "next");
    EXPECT_EQ(*xml.Attribute("y"), "\t");
    // A false result also consumes the end tag, so the second call already answers for `r` and the
    // Next() after it finds nothing left.
    EXPECT_FALSE(xml.NextChild());  // the end of `next`
    EXPECT_FALSE(xml.NextChild());  // the end of `r`
    EXPECT_EQ(xml.Next(), ui::XmlScanner::Token::kDone);
}

}  // namespace
