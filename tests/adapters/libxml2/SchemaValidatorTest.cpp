// Schema validation: every fault at its line in one pass, and a clear fault for what cannot be
// validated at all.
#include <vector>

#include "adapters/libxml2/Libxml2SchemaValidator.h"
#include "tests/adapters/libxml2/DocumentFiles.h"

namespace kelvarin::libxml2 {
namespace {

// R holds any number of E elements, and each E must carry an N that fits xs:short. This gives the
// tests two separate ways to fail: a bad value and a missing attribute.
constexpr char kSchema[] = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="R"><xs:complexType><xs:sequence>
    <xs:element name="E" minOccurs="0" maxOccurs="unbounded"><xs:complexType>
      <xs:attribute name="N" type="xs:short" use="required"/>
    </xs:complexType></xs:element>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";

using SchemaValidatorTest = DocumentFiles;

TEST_F(SchemaValidatorTest, EveryFaultComesAtItsLine) {
    const auto path = write("faults.xml", "<R>\n<E N=\"1\"/>\n<E N=\"x\"/>\n<E/>\n</R>\n");
    const std::vector<SchemaFault> faults =
        Libxml2SchemaValidator().validate(textOf(path), kSchema);
    // ASSERT and not EXPECT, because the lines below index into the vector.
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_EQ(faults[0].line, 3);
    EXPECT_NE(faults[0].message.find(u"'x' is not a valid value"), Text::npos)
        << toUtf8(faults[0].message);
    EXPECT_EQ(faults[1].line, 4);
    // libxml2 ends its messages with a line break, which must not reach the fault text.
    EXPECT_EQ(faults[1].message.find(u'\n'), Text::npos);
    // A valid document yields an empty vector, which is how success is told from failure.
    EXPECT_TRUE(Libxml2SchemaValidator()
                    .validate(textOf(write("ok.xml", "<R><E N=\"7\"/></R>")), kSchema)
                    .empty());
}

TEST_F(SchemaValidatorTest, WhatCannotBeValidatedIsOneFault) {
    const struct Row {
        const char* name;
        // The DOCTYPE row would satisfy the schema once its entity is expanded to 1, so the fault
        // must come from the DOCTYPE itself.
        std::string document;
        std::string schema;
    } rows[] = {
        {"not well-formed", "<R><E N=\"1\"></R>", kSchema},
        {"a DOCTYPE", "<!DOCTYPE R [<!ENTITY e \"1\">]>\n<R><E N=\"&e;\"/></R>", kSchema},
        {"a schema that does not compile", "<R/>", "<xs:schema xmlns:xs=\"nope\"/>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<SchemaFault> faults =
            Libxml2SchemaValidator().validate(textOf(write("doc.xml", row.document)), row.schema);
        ASSERT_EQ(faults.size(), 1U);
        EXPECT_EQ(faults[0].line, 0);
        EXPECT_FALSE(faults[0].message.empty());
    }
    // No test step writes this file, so the path names nothing and the load itself fails.
    const std::vector<SchemaFault> missing =
        Libxml2SchemaValidator().validate(textOf(root / "missing.xml"), kSchema);
    ASSERT_EQ(missing.size(), 1U);
    EXPECT_EQ(missing[0].line, 0);
}

}  // namespace
}  // namespace kelvarin::libxml2
