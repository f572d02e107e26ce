// The author's notes: a walk over the elements the import reads, comparing names with the format.
#include "frontends/cli/commands/PackageNotes.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "automation/Conversions.h"
#include "model/ModelState.h"
#include "model/PdsVocabulary.h"
#include "platform/Services.h"

namespace kelvarin::cli {
namespace {

using namespace pds;

// What the import reads of each element: its attributes and its child elements.
struct ElementRule {
    // Compared by content and exactly, letter case included.
    const char16_t* name;
    // An attribute outside this list draws a note, so a new attribute of the format has to be
    // added here as well.
    std::vector<const char16_t*> attributes;
    std::vector<const char16_t*> children;
};

// The table is built on the first call and lives until the process ends, so callers may hold the
// returned reference. An element the walk descends into needs its own entry, or it would be judged
// by the package's rule.
const ElementRule& ruleOf(TextView name) {
    static const std::vector<ElementRule> rules = {
        {kPackageElement, {}, {kObjectElement}},
        {kObjectElement,
         {kTypeAttr, kNameAttr, kDescriptionAttr},
         {kFuncDefElement, kParamTypeElement, kPatternsElement, kPropertySetElement}},
        {kFuncDefElement,
         {kATypeAttr, kIsOrderSigAttr, kInParamCountAttr, kOutParamCountAttr, kRepeatedParamAttr},
         {}},
        {kParamTypeElement, {kIndexAttr, kNameAttr, kTypeAttr, kInParameterAttr}, {}},
        {kPatternsElement, {}, {kPatternElement}},
        {kPatternElement, {}, {kDataTypeElement}},
        {kDataTypeElement, {kIndexAttr, kTypeAttr, kInParameterAttr}, {}},
        {kPropertySetElement, {}, {kPropertyElement}},
        {kPropertyElement, {kNameAttr, kTypeAttr, kDefaultAttr, kDescriptionAttr}, {}},
    };
    for (const ElementRule& rule : rules) {
        if (name == rule.name)
            return rule;
    }
    return rules.front();  // never reached: only known elements are walked
}

// Folds only a to z, independent of locale; an accented letter matches only itself.
char16_t folded(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool equalIgnoringCase(TextView a, TextView b) {
    // Equal lengths are what make indexing b with a's positions valid below.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (folded(a[i]) != folded(b[i]))
            return false;
    }
    return true;
}

// The known name that `name` matches only when letter case is ignored.
const char16_t* caseSlipOf(TextView name, const std::vector<const char16_t*>& known) {
    for (const char16_t* candidate : known) {
        // An exact match is passed over, so the result means a real slip: "Type" yields TYPE,
        // while TYPE itself yields null.
        if (name != candidate && equalIgnoringCase(name, candidate))
            return candidate;
    }
    return nullptr;
}

bool isKnown(TextView name, const std::vector<const char16_t*>& known) {
    for (const char16_t* candidate : known) {
        if (name == candidate)
            return true;
    }
    return false;
}

std::string quoted(TextView text) {
    return "'" + toUtf8(text) + "'";
}

// An attribute value as the import takes it: trailing spaces removed.
std::optional<Text> valueOf(const XmlDocument& doc, XmlElement element, TextView name) {
    std::optional<Text> value = doc.attribute(element, name);
    if (value) {
        const std::size_t end = value->find_last_not_of(u' ');
        // A value of spaces only becomes empty but still counts as present; "ab  " has its last
        // other character at 1 and is cut to 2. Leading spaces stay, which walkObject depends on.
        value->resize(end == Text::npos ? 0 : end + 1);
    }
    return value;
}

// A 16-bit integer as the import reads it, or nothing when the import reports the value.
std::optional<int16_t> integerOf(const XmlDocument& doc, XmlElement element, TextView name,
                                 std::optional<int16_t> absent) {
    const std::optional<Text> value = valueOf(doc, element, name);
    // `absent` is the caller's reading of a missing attribute: 0 for the parameter counts, nothing
    // for INDEX. An unreadable value gives nothing in both cases, and the checks then pass over
    // it.
    if (!value)
        return absent;
    try {
        return conv::parseI2(*value, userLocale());
    } catch (...) {
        return std::nullopt;
    }
}

// Collects notes in one walk over a package. The sets of ignored names and the map of function
// names last for the whole walk, so repeats are recognised across objects. The document is held by
// reference and has to outlive the walk, and run serves once, because it moves the result out.
class NoteWalk {
  public:
    explicit NoteWalk(const XmlDocument& doc) : m_doc(doc) {}

    PackageNotes run() {
        const XmlElement root = m_doc.documentElement();
        // Records each object's line, including those that are not functions, since
        // printCheckMessages uses these lines to tell which object a message or note belongs to.
        for (const XmlElement child : m_doc.childElements(root)) {
            if (m_doc.baseName(child) == kObjectElement)
                m_result.objectLines.push_back(m_doc.lineOf(child));
        }
        // Only the children are checked here: the package's rule lists no attributes, so
        // checkNames would call each attribute of the root ignored.
        checkChildNames(root);
        for (const XmlElement object : m_doc.selectChildren(root, kObjectElement))
            walkObject(object);
        // Notes arise check by check rather than line by line. The stable sort restores line order
        // and keeps the order of the checks within a line.
        std::stable_sort(
            m_result.notes.begin(), m_result.notes.end(),
            [](const PackageNote& a, const PackageNote& b) { return a.line < b.line; });
        return std::move(m_result);
    }

  private:
    void note(XmlElement element, std::string text) {
        m_result.notes.push_back({m_doc.lineOf(element), std::move(text)});
    }

    // A note about one attribute stands at the attribute's own line.
    void noteAt(XmlElement element, TextView attribute, std::string text) {
        const int32_t line = m_doc.lineOfAttribute(element, attribute);
        m_result.notes.push_back({line != 0 ? line : m_doc.lineOf(element), std::move(text)});
    }

    // Names of attributes and child elements that the import does not read.
    void checkNames(XmlElement element) {
        const ElementRule& rule = ruleOf(m_doc.baseName(element));
        const std::string owner = toUtf8(rule.name);
        // A case slip is noted at each place, since each one has to be corrected. An unknown name
        // is noted once for each kind of element, because the set's key joins owner and attribute.
        for (const Text& attribute : m_doc.attributeNames(element)) {
            if (isKnown(attribute, rule.attributes))
                continue;
            if (const char16_t* meant = caseSlipOf(attribute, rule.attributes)) {
                noteAt(element, attribute,
                       "names are case-sensitive: did you mean " + quoted(meant) + "? (attribute " +
                           quoted(attribute) + " of " + owner + ")");
            } else if (m_ignoredAttributes.insert(owner + " " + toUtf8(attribute)).second) {
                noteAt(element, attribute,
                       "attribute " + quoted(attribute) + " of " + owner +
                           " is not part of the format and is ignored");
            }
        }
        checkChildNames(element);
    }

    void checkChildNames(XmlElement element) {
        const ElementRule& rule = ruleOf(m_doc.baseName(element));
        for (const XmlElement child : m_doc.childElements(element)) {
            const Text name = m_doc.baseName(child);
            if (isKnown(name, rule.children))
                continue;
            // Unlike attributes, unknown elements are remembered by name alone, so one is noted
            // once in the whole document even when it turns up under different parents.
            if (const char16_t* meant = caseSlipOf(name, rule.children)) {
                note(child, "names are case-sensitive: did you mean " + quoted(meant) +
                                "? (element " + quoted(name) + ")");
            } else if (m_ignoredElements.insert(toUtf8(name)).second) {
                note(child, "element " + quoted(name) + " inside " + toUtf8(rule.name) +
                                " is not part of the format and is ignored");
            }
        }
    }

    // An object that is not a function gets notes on its type alone, and its contents are not
    // walked. For a function, names are checked at each level, along with indexes, counts and
    // defaults.
    void walkObject(XmlElement object) {
        const std::optional<Text> type = valueOf(m_doc, object, kTypeAttr);
        // A missing TYPE compares as empty text and so takes this branch as well.
        if (type.value_or(u"") != kFunctionObjectType) {
            std::string text = "QOROBJECT with " +
                               (type ? "TYPE=\"" + toUtf8(*type) + "\"" : std::string("no TYPE")) +
                               " is not a function and is ignored; only TYPE=\"Function\" is read";
            Text trimmed = type.value_or(u"");
            // With nothing but spaces the search returns npos, which min turns into the full
            // length, leaving an empty text.
            trimmed.erase(0, std::min(trimmed.find_first_not_of(u' '), trimmed.size()));
            // The trimmed copy only picks the hint: "function" and " function" get the letter-case
            // hint, " Function" the one about leading spaces.
            if (type && trimmed != kFunctionObjectType &&
                equalIgnoringCase(trimmed, kFunctionObjectType)) {
                text += " (the value is case-sensitive)";
            } else if (type && trimmed == kFunctionObjectType) {
                text += " (leading spaces are part of the value)";
            }
            noteAt(object, kTypeAttr, std::move(text));
            // checkNames does not run for this object, so a slip such as "Type", which would
            // explain the missing TYPE, has to be looked for here.
            for (const Text& attribute : m_doc.attributeNames(object)) {
                if (attribute != kTypeAttr && equalIgnoringCase(attribute, kTypeAttr)) {
                    noteAt(object, attribute,
                           "names are case-sensitive: did you mean 'TYPE'? (attribute " +
                               quoted(attribute) + " of QOROBJECT)");
                }
            }
            return;
        }
        checkNames(object);
        checkDuplicateName(object);
        const std::vector<XmlElement> params = m_doc.selectChildren(object, kParamTypeElement);
        for (const XmlElement param : params)
            checkNames(param);
        checkIndexes(params, "PARAMETERTYPE", "PARAMETERTYPE elements");
        const std::vector<XmlElement> defs = m_doc.selectChildren(object, kFuncDefElement);
        for (const XmlElement def : defs)
            checkNames(def);
        // With several definitions it would be unclear which one's counts the parameters should
        // match, and with none there is nothing to compare.
        if (defs.size() == 1)
            checkCounts(defs.front(), params);
        for (const XmlElement patterns : m_doc.selectChildren(object, kPatternsElement)) {
            checkNames(patterns);
            for (const XmlElement pattern : m_doc.selectChildren(patterns, kPatternElement)) {
                checkNames(pattern);
                const std::vector<XmlElement> types =
                    m_doc.selectChildren(pattern, kDataTypeElement);
                for (const XmlElement dataType : types)
                    checkNames(dataType);
                // Called for each pattern separately, so the expected places start again at 1 in
                // each.
                checkIndexes(types, "DATATYPE", "DATATYPE elements of its FUNC_PATTERN");
            }
        }
        for (const XmlElement set : m_doc.selectChildren(object, kPropertySetElement)) {
            checkNames(set);
            for (const XmlElement property : m_doc.selectChildren(set, kPropertyElement)) {
                checkNames(property);
                checkBooleanDefault(property);
            }
        }
    }

    // Function names compare exactly; a function is skipped when an earlier one of its name loaded.
    void checkDuplicateName(XmlElement object) {
        const Text name = valueOf(m_doc, object, kNameAttr).value_or(u"");
        // Objects without a name are not treated as duplicates of each other.
        if (name.empty())
            return;
        // The first lookup of a name creates an empty list, so the first function of that name
        // gets no note.
        std::vector<int32_t>& earlier = m_functionLines[name];
        if (!earlier.empty()) {
            std::string lines;
            for (const int32_t line : earlier)
                lines += (lines.empty() ? "" : ", ") + std::to_string(line);
            note(object, quoted(name) + " is also the name of the function" +
                             (earlier.size() == 1 ? " at line " : "s at lines ") + lines +
                             "; the functions of a package need different names");
        }
        // Added after the note is made, so an object does not name its own line.
        earlier.push_back(m_doc.lineOf(object));
    }

    void checkBooleanDefault(XmlElement property) {
        const Text type = valueOf(m_doc, property, kTypeAttr).value_or(u"");
        // Both spellings of the type count, in any letter case; properties of other types are left
        // alone.
        if (!equalIgnoringCase(type, u"BOOLEAN") && !equalIgnoringCase(type, u"BOOL"))
            return;
        // A missing DEFAULT is read as empty, which is neither word, so it is noted as well.
        const Text value = valueOf(m_doc, property, kDefaultAttr).value_or(u"");
        if (equalIgnoringCase(value, kTrue) || equalIgnoringCase(value, kFalse))
            return;
        noteAt(property, kDefaultAttr,
               "a boolean DEFAULT is \"true\" or \"false\" in any letter case, not " +
                   quoted(value) + " (0 and 1 are not accepted)");
    }

    // Compares exactly, unlike checkBooleanDefault. A missing value or another spelling gives
    // nothing, and the parameter then stays out of both the index check and the counts.
    std::optional<bool> isInput(XmlElement element) const {
        const std::optional<Text> value = valueOf(m_doc, element, kInParameterAttr);
        if (value == kTrue)
            return true;
        if (value == kFalse)
            return false;
        return std::nullopt;
    }

    // An input's INDEX is its place among its siblings, an output's is 1.
    void checkIndexes(std::span<const XmlElement> elements, const char* what,
                      const char* siblings) {
        for (std::size_t k = 0; k < elements.size(); ++k) {
            const std::optional<bool> input = isInput(elements[k]);
            const std::optional<int16_t> index =
                integerOf(m_doc, elements[k], kIndexAttr, std::nullopt);
            if (!input || !index)
                continue;
            // The place counts all siblings, outputs included: for an input, an output and an
            // input, the expected values are 1, 1 and 3.
            const int expected = *input ? static_cast<int>(k + 1) : 1;
            if (*index == expected)
                continue;
            noteAt(
                elements[k], kIndexAttr,
                "INDEX of this " + std::string(what) + " should be " + std::to_string(expected) +
                    ", not " + std::to_string(*index) +
                    (*input ? ": an input's INDEX is its place among the " + std::string(siblings)
                            : std::string(": an output's INDEX is always 1")));
        }
    }

    void checkCounts(XmlElement def, std::span<const XmlElement> params) {
        int inputs = 0;
        int outputs = 0;
        for (const XmlElement param : params) {
            const std::optional<bool> input = isInput(param);
            // The conditional picks the counter itself, so the increment lands in inputs or
            // outputs.
            if (input)
                ++(*input ? inputs : outputs);
        }
        // A missing count is taken as 0, so two inputs without the attribute are noted as "is 0,
        // but 2".
        const std::optional<int16_t> declaredIn = integerOf(m_doc, def, kInParamCountAttr, 0);
        // Asked separately because declaredOut is 0 for a missing attribute too, and the missing
        // one needs its own message.
        const bool outPresent = m_doc.attribute(def, kOutParamCountAttr).has_value();
        const std::optional<int16_t> declaredOut = integerOf(m_doc, def, kOutParamCountAttr, 0);
        if (declaredIn && *declaredIn != inputs) {
            noteAt(def, kInParamCountAttr,
                   "INPARAMETERCOUNT is " + std::to_string(*declaredIn) + ", but " +
                       std::to_string(inputs) + " PARAMETERTYPE element" +
                       (inputs == 1 ? " has" : "s have") + " INPARAMETER=\"true\"");
        }
        if (!outPresent) {
            note(def,
                 "OUTPARAMETERCOUNT is missing: a function has exactly one output, so "
                 "write OUTPARAMETERCOUNT=\"1\"");
        } else if (declaredOut && *declaredOut != 1) {
            // A wrong count is noted by itself; outputs are compared with the parameters only once
            // the declared count is 1, so at most one note on outputs comes from each definition.
            noteAt(def, kOutParamCountAttr,
                   "OUTPARAMETERCOUNT is " + std::to_string(*declaredOut) +
                       ", but a function has exactly one output: it must be 1");
        } else if (declaredOut && outputs != 1) {
            noteAt(def, kOutParamCountAttr,
                   "OUTPARAMETERCOUNT is 1, but " + std::to_string(outputs) +
                       " PARAMETERTYPE element" + (outputs == 1 ? " has" : "s have") +
                       " INPARAMETER=\"false\"");
        }
    }

    const XmlDocument& m_doc;
    PackageNotes m_result;
    // Keys are the owner's name, a space and the attribute's name.
    std::set<std::string> m_ignoredAttributes;
    std::set<std::string> m_ignoredElements;
    std::map<Text, std::vector<int32_t>> m_functionLines;  // the function objects of each name
};

}  // namespace

// Only a root with the exact package name is walked. A root that differs in letter case gets a
// single note and no object lines; any other root gives an empty result.
PackageNotes packageNotes(const XmlDocument& document) {
    const XmlElement root = document.documentElement();
    const Text rootName = document.baseName(root);
    if (rootName == kPackageElement)
        return NoteWalk(document).run();
    PackageNotes result;
    if (equalIgnoringCase(rootName, kPackageElement)) {
        result.notes.push_back({document.lineOf(root), "names are case-sensitive: did you mean " +
                                                           quoted(kPackageElement) + "?"});
    }
    return result;
}

PackageNotes packageNotesOfFile(const Text& path) {
    const std::unique_ptr<XmlDocument> document = xmlDomFactory().createDocument();
    // A document that cannot be created or loaded gives an empty result, so having no notes does
    // not show that the file was read.
    if (!document || !document->load(path).loaded())
        return {};
    return packageNotes(*document);
}

}  // namespace kelvarin::cli
