// Well-formed documents: encodings, child selection without namespaces, names, attributes, lines.
#include <libxml/xmlerror.h>

#include "adapters/libxml2/Libxml2DomFactory.h"
#include "tests/adapters/libxml2/DocumentFiles.h"

namespace kelvarin::libxml2 {
namespace {

// Writes small documents to the test's folder, loads them through the XmlDocument interface and
// compares what its queries return with values worked out by hand. The loaded helper does the
// writing and loading, and namesOf turns a list of elements into their id attributes, so a
// selection can be compared as a list of strings. Queries are also made with an empty XmlElement,
// which must give an empty result or zero. The later tests cover line numbers, repeated loads on
// one document and two documents side by side.
std::string utf16(std::u16string_view text, bool bigEndian) {
    // The byte order mark comes first and tells the parser the byte order. Each unit then follows
    // as two bytes: é (U+00E9) becomes 00 E9 in big-endian order and E9 00 in little-endian order.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

class DomQueries : public DocumentFiles {
  protected:
    // Loads xml, failing the test with the parse error when it does not load.
    std::unique_ptr<XmlDocument> loaded(std::string_view xml) {
        // The check below is non-fatal, so the document is returned even when the load failed, and
        // callers that need a root must check for it. Repeated calls in one test overwrite the
        // same doc.xml.
        auto doc = newDocument();
        const XmlLoadResult result = doc->load(textOf(write("doc.xml", xml)));
        EXPECT_TRUE(result.loaded()) << toUtf8(result.error.reason);
        return doc;
    }

    std::vector<Text> namesOf(const XmlDocument& doc, const std::vector<XmlElement>& elements) {
        std::vector<Text> names;
        // An element without an id becomes "?" instead of being dropped, so a wrongly selected
        // element still shows up in the comparison.
        for (const XmlElement e : elements)
            names.push_back(doc.attribute(e, u"id").value_or(u"?"));
        return names;
    }
};

TEST_F(DomQueries, ReadsTheEncodingsLibxml2Decodes) {
    struct Row {
        const char* name;
        std::string bytes;
        Text value;
    };
    // The UTF-16 rows name no encoding, so the byte order mark alone must decide. The two
    // single-byte rows differ in how they map: in windows-1252 the byte 0x80 is € and 0x93 is “,
    // while in ISO-8859-1 each byte equals its code point, so 0xFF is ÿ. The character outside the
    // BMP takes two units in Text.
    const Row rows[] = {
        {"UTF-8", "<QORPACKAGE v=\"\xC3\xA9\xE2\x82\xAC\"/>", u"é€"},
        {"UTF-8 with byte order mark", "\xEF\xBB\xBF<QORPACKAGE v=\"x\"/>", u"x"},
        {"UTF-8 outside the BMP", "<QORPACKAGE v=\"\xF0\x9F\x98\x80\"/>", u"\U0001F600"},
        {"UTF-16LE with byte order mark",
         utf16(u"<?xml version=\"1.0\"?>\n<QORPACKAGE v=\"é€\"/>", false), u"é€"},
        {"UTF-16BE with byte order mark", utf16(u"<QORPACKAGE v=\"é€\"/>", true), u"é€"},
        {"declared windows-1252",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><QORPACKAGE v=\"\x80\x93\xE9\"/>",
         u"€“é"},
        {"declared ISO-8859-1",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><QORPACKAGE v=\"\xE9\xFF\"/>", u"éÿ"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto doc = loaded(row.bytes);
        const XmlElement root = doc->documentElement();
        // Fatal, because the queries below need a root element; a failure here also ends the
        // remaining rows.
        ASSERT_TRUE(root);
        EXPECT_EQ(doc->baseName(root), u"QORPACKAGE");
        EXPECT_EQ(doc->attribute(root, u"v"), row.value);
    }
}

TEST_F(DomQueries, AcceptsWhatIsWellFormedUpToTheLimits) {
    std::string deepest;
    // All 256 start tags come before the first end tag, so the innermost element stands at depth
    // 256. One level more must fail, which LoadFailures checks with 257.
    for (int i = 0; i < 256; ++i)
        deepest += "<e>";
    for (int i = 0; i < 256; ++i)
        deepest += "</e>";
    // Each row has e as its root, so one check on the name serves them all. The relative namespace
    // URI only draws a warning, which must not turn the load into a failure, and the
    // 9,000,000-byte value stays below the limit of 10,000,000.
    const struct {
        const char* name;
        std::string xml;
    } rows[] = {
        {"nesting of exactly 256 elements", deepest},
        {"prolog and epilogue",
         "<?xml version=\"1.0\"?>\n<!-- c --><?pi x?>\n<e/>\n<!-- end -->\n"},
        {"warning only (relative namespace URI)", "<e xmlns=\"relative\"/>"},
        {"attribute of 9,000,000 bytes", "<e a=\"" + std::string(9'000'000, 'a') + "\"/>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto doc = loaded(row.xml);
        EXPECT_EQ(doc->baseName(doc->documentElement()), u"e");
    }
}

TEST_F(DomQueries, SelectsOnlyDirectChildrenInNoNamespaceByExactName) {
    // Only ids 1, 2 and 3 qualify. The others each miss on one point: depth, letter case, a prefix
    // bound to urn:p, a default namespace of their own, or a longer name. The child with xmlns=""
    // has no namespace and so counts.
    auto doc = loaded(R"(<QORPACKAGE xmlns:p="urn:p">
  <QOROBJECT id="1"><QOROBJECT id="grandchild"/></QOROBJECT>
  text <!-- comment --> <?QOROBJECT pi?>
  <qorobject id="lower case"/>
  <p:QOROBJECT id="prefixed"/>
  <QOROBJECT id="2"/>
  <x xmlns="urn:d"/>
  <QOROBJECT xmlns="urn:d" id="own default namespace"/>
  <QOROBJECT xmlns="" id="3"/>
  <QOROBJECTS id="longer name"/>
</QORPACKAGE>)");
    const XmlElement root = doc->documentElement();
    EXPECT_EQ(namesOf(*doc, doc->selectChildren(root, u"QOROBJECT")),
              (std::vector<Text>{u"1", u"2", u"3"}));
    // A name that is only the beginning of a child's name must not match, nor may a qualified name
    // reach the prefixed child.
    EXPECT_TRUE(doc->selectChildren(root, u"QOROBJEC").empty());
    EXPECT_TRUE(doc->selectChildren(root, u"p:QOROBJECT").empty());
    EXPECT_TRUE(doc->selectChildren(root, u"").empty());
    EXPECT_TRUE(doc->selectChildren(XmlElement{}, u"QOROBJECT").empty());

    EXPECT_TRUE(doc->selectChildren(root, u"x").empty());  // x lies in the default namespace urn:d
    // The first match is id 1. Asking it for children finds the nested element that the query on
    // the root left out.
    const auto first = doc->selectChildren(root, u"QOROBJECT").front();
    EXPECT_EQ(namesOf(*doc, doc->selectChildren(first, u"QOROBJECT")),
              (std::vector<Text>{u"grandchild"}));
}

TEST_F(DomQueries, ChildElementsAreThoseInNoNamespaceWhateverTheirName) {
    // The lower-case child is expected here, though the selection by name above skips it, because
    // only the namespace and the depth count. Text, the comment and the processing instruction are
    // not elements, and p:QOROBJECT and x lie in namespaces.
    auto doc = loaded(R"(<QORPACKAGE xmlns:p="urn:p">
  <QOROBJECT id="1"><QOROBJECT id="grandchild"/></QOROBJECT>
  text <!-- comment --> <?QOROBJECT pi?>
  <qorobject id="lower case"/>
  <p:QOROBJECT id="prefixed"/>
  <x xmlns="urn:d" id="default namespace"/>
  <Other id="2"/>
</QORPACKAGE>)");
    EXPECT_EQ(namesOf(*doc, doc->childElements(doc->documentElement())),
              (std::vector<Text>{u"1", u"lower case", u"2"}));
    EXPECT_TRUE(doc->childElements(XmlElement{}).empty());
}

TEST_F(DomQueries, AttributeNamesInDocumentOrderAsAttributeMatchesThem) {
    // Both namespace declarations stand between real attributes and must be missing from the list
    // without disturbing its order. The prefixed name comes back as p:NAME, the form that
    // attribute() accepts.
    auto doc = loaded(R"(<e B="1" xmlns:p="urn:p" p:NAME="2" a="3" xmlns="urn:d"/>)");
    EXPECT_EQ(doc->attributeNames(doc->documentElement()),
              (std::vector<Text>{u"B", u"p:NAME", u"a"}));
    EXPECT_TRUE(doc->attributeNames(XmlElement{}).empty());
}

TEST_F(DomQueries, BaseNameIsTheLocalName) {
    const struct {
        const char* name;
        const char* xml;
    } rows[] = {
        {"no namespace", "<QORPACKAGE/>"},
        {"prefixed", "<pds:QORPACKAGE xmlns:pds=\"urn:pds\"/>"},
        {"default namespace", "<QORPACKAGE xmlns=\"urn:pds\"/>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto doc = loaded(row.xml);
        EXPECT_EQ(doc->baseName(doc->documentElement()), u"QORPACKAGE");
    }
    // With no element the name is empty, even though the document itself has a root.
    EXPECT_EQ(loaded("<qorpackage/>")->baseName(XmlElement{}), u"");
}

TEST_F(DomQueries, AttributesByExactNameWithValuesAsTheDomGivesThem) {
    auto doc = loaded(
        "<e NAME=\"  Alpha \" EMPTY=\"\" REFS=\"a &amp; b &lt;c&gt; &#233;&#x20AC; &quot;\""
        " WS=\"x\ty\nz\" xmlns:p=\"urn:p\" p:NAME=\"prefixed\" name=\"lower\"/>");
    const XmlElement e = doc->documentElement();
    // An empty value and an absent attribute must stay distinct: EMPTY gives an empty string,
    // DESCRIPTION gives nullopt. In WS the literal tab and newline each become one space, so
    // "x\ty\nz" reads as "x y z". NAME, name and p:NAME are three separate attributes.
    const struct {
        const char* name;
        Text attribute;
        std::optional<Text> value;
    } rows[] = {
        {"spaces are kept", u"NAME", u"  Alpha "},
        {"letter case matters", u"name", u"lower"},
        {"present but empty", u"EMPTY", u""},
        {"absent", u"DESCRIPTION", std::nullopt},
        {"entity and character references decoded", u"REFS", u"a & b <c> é€ \""},
        {"white space normalised as XML requires", u"WS", u"x y z"},
        {"prefixed attribute by qualified name", u"p:NAME", u"prefixed"},
        {"unknown prefix", u"q:NAME", std::nullopt},
        {"namespace declarations are not attributes", u"xmlns:p", std::nullopt},
        {"empty name", u"", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(doc->attribute(e, row.attribute), row.value);
        // The other ways of reading find the same value: a resolved name, and into a buffer
        // that holds it (a short one only tells its length).
        const XmlName name = doc->resolveName(row.attribute);
        EXPECT_EQ(doc->resolvedAttribute(e, name), row.value);
        for (const bool resolved : {false, true}) {
            // Sixty-four units are enough for each value in the table, so the returned length can
            // be used to read the buffer back.
            char16_t buffer[64];
            const std::optional<std::size_t> length =
                resolved ? doc->resolvedAttributeInto(e, name, buffer)
                         : doc->attributeInto(e, row.attribute, buffer);
            // Fatal, since the length is dereferenced below whenever a value is expected.
            ASSERT_EQ(length.has_value(), row.value.has_value());
            if (row.value) {
                EXPECT_EQ(Text(buffer, *length), *row.value);
                // One unit cannot hold "  Alpha ", yet the call must return its full length of 8,
                // so a caller can learn what size of buffer to provide.
                char16_t tiny[1];
                EXPECT_EQ(doc->resolvedAttributeInto(e, name, tiny), row.value->size());
            }
        }
    }
    EXPECT_EQ(doc->attribute(XmlElement{}, u"NAME"), std::nullopt);
    EXPECT_EQ(doc->resolvedAttribute(XmlElement{}, doc->resolveName(u"NAME")), std::nullopt);
}

TEST_F(DomQueries, LineOfCountsPastTheSixteenBitLimit) {
    std::string xml = "<QORPACKAGE>\n";
    for (int line = 2; line < 70'001; ++line)
        xml += "<QOROBJECT/>\n";
    xml += "<QOROBJECT id=\"last\"/>\n</QORPACKAGE>\n";
    auto doc = loaded(xml);
    const auto objects = doc->selectChildren(doc->documentElement(), u"QOROBJECT");
    // Checked fatally so that front() and back() below are never called on an empty list.
    ASSERT_EQ(objects.size(), 70'000u);
    EXPECT_EQ(doc->lineOf(doc->documentElement()), 1);
    EXPECT_EQ(doc->lineOf(objects.front()), 2);
    EXPECT_EQ(doc->lineOf(objects.back()), 70'001);
    EXPECT_EQ(doc->lineOf(XmlElement{}), 0);
}

TEST_F(DomQueries, LinesAreWhereStartTagsAndAttributeNamesStand) {
    auto doc = loaded(
        "<QORPACKAGE>\n"                                           // 1
        "<QOROBJECT TYPE=\"Function\"\n"                           // 2
        "  xmlns:p=\"urn:p\"\n"                                    // 3
        "  NAME=\"two\n"                                           // 4
        "lines\" p:NAME=\"x\"\r\n"                                 // 5
        "\n"                                                       // 6
        "  DESCRIPTION\n"                                          // 7
        "  =\n"                                                    // 8
        "  'd'>\n"                                                 // 9
        "<FUNCTIONDEF A_TYPE=\"1\" ISORDERSIG=\"&amp;&#10;\"/>\n"  // 10
        "<PARAMETERTYPE\r\n"                                       // 11
        "/>\r"                                                     // 12; a lone CR ends no line
        "<PARAMETERTYPE INDEX=\"1\"/>\n"                           // 12
        "</QOROBJECT></QORPACKAGE>");
    const XmlElement root = doc->documentElement();
    // at() throws when nothing was selected, so a failed selection ends the test instead of
    // reading past the list.
    const XmlElement object = doc->selectChildren(root, u"QOROBJECT").at(0);
    const XmlElement definition = doc->selectChildren(object, u"FUNCTIONDEF").at(0);
    const auto parameters = doc->selectChildren(object, u"PARAMETERTYPE");
    ASSERT_EQ(parameters.size(), 2u);
    // The lines are looked up while the table is built, which is why the parameter count is
    // checked fatally before it.
    const struct {
        const char* name;
        int32_t line;
        int32_t expected;
    } rows[] = {
        {"root", doc->lineOf(root), 1},
        {"element over several lines", doc->lineOf(object), 2},
        {"attribute on the first line", doc->lineOfAttribute(object, u"TYPE"), 2},
        {"after a namespace declaration", doc->lineOfAttribute(object, u"NAME"), 4},
        {"after a value over two lines", doc->lineOfAttribute(object, u"p:NAME"), 5},
        {"name apart from its value", doc->lineOfAttribute(object, u"DESCRIPTION"), 7},
        {"namespace declarations are no attributes", doc->lineOfAttribute(object, u"xmlns:p"), 0},
        {"absent attribute", doc->lineOfAttribute(object, u"INDEX"), 0},
        {"one-line element", doc->lineOf(definition), 10},
        {"its second attribute", doc->lineOfAttribute(definition, u"ISORDERSIG"), 10},
        {"empty element over two lines", doc->lineOf(parameters[0]), 11},
        {"after a lone carriage return", doc->lineOf(parameters[1]), 12},
        {"no element", doc->lineOfAttribute(XmlElement{}, u"NAME"), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.line, row.expected);
    }
}

TEST_F(DomQueries, AttributeLinesCountPastTheSixteenBitLimit) {
    std::string xml = "<QORPACKAGE>\n";
    for (int line = 2; line < 70'001; ++line)
        xml += "<QOROBJECT/>\n";
    xml += "<QOROBJECT\nA=\"1\"\nB=\"2\"/>\n</QORPACKAGE>\n";
    auto doc = loaded(xml);
    const XmlElement last = doc->selectChildren(doc->documentElement(), u"QOROBJECT").back();
    EXPECT_EQ(doc->lineOf(last), 70'001);
    EXPECT_EQ(doc->lineOfAttribute(last, u"A"), 70'002);
    EXPECT_EQ(doc->lineOfAttribute(last, u"B"), 70'003);
}

TEST_F(DomQueries, EachLoadReplacesTheLastOne) {
    auto doc = newDocument();
    // Before the first load there is no root element.
    EXPECT_FALSE(doc->documentElement());

    ASSERT_TRUE(doc->load(textOf(write("one.xml", "<one/>"))).loaded());
    EXPECT_EQ(doc->baseName(doc->documentElement()), u"one");

    // The failed load must also drop the tree of one.xml; otherwise callers would go on reading
    // the earlier document after an error.
    const XmlLoadResult bad = doc->load(textOf(write("bad.xml", "<one>")));
    EXPECT_EQ(bad.status, XmlLoadStatus::NotWellFormed);
    EXPECT_FALSE(doc->documentElement());
    EXPECT_EQ(bad.error.errorCode, XML_ERR_TAG_NOT_FINISHED);

    // The same object must be usable again after a failure, with the old error text gone.
    const XmlLoadResult two = doc->load(textOf(write("two.xml", "<two/>")));
    ASSERT_TRUE(two.loaded());
    EXPECT_EQ(doc->baseName(doc->documentElement()), u"two");
    EXPECT_EQ(two.error.reason, u"") << "a success carries no error text";
}

TEST_F(DomQueries, TheFactoryMakesIndependentDocuments) {
    Libxml2DomFactory factory;
    auto first = factory.createDocument();
    auto second = factory.createDocument();
    // Both loads happen before either document is read, so state shared between the two would show
    // up as a wrong root name.
    ASSERT_TRUE(first->load(textOf(write("a.xml", "<a/>"))).loaded());
    ASSERT_TRUE(second->load(textOf(write("b.xml", "<b/>"))).loaded());
    EXPECT_EQ(first->baseName(first->documentElement()), u"a");
    EXPECT_EQ(second->baseName(second->documentElement()), u"b");
}

}  // namespace
}  // namespace kelvarin::libxml2
