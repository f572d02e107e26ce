// The author's notes: a walk over the elements the import reads, comparing names with the format.
#include "pdsformat/PackageNotes.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "automation/AutomationError.h"
#include "model/FunctionChecks.h"
#include "model/ModelState.h"
#include "model/clsFunction.h"
#include "pdsformat/MessageCapture.h"
#include "pdsformat/Messages.h"
#include "pdsformat/Rules.h"
#include "pdsformat/Vocabulary.h"
#include "platform/Services.h"

namespace kelvarin::pds {
namespace {

// Folds the ASCII letters a to z and nothing else, independent of the locale; an accented letter
// equals only itself.
char16_t folded(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool equalIgnoringCase(TextView a, TextView b) {
    // Equal lengths are what allow the loop below to index both texts with one counter.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (folded(a[i]) != folded(b[i]))
            return false;
    }
    return true;
}

// The known name that `name` matches only when letter case is ignored.
const TextView* caseSlipOf(TextView name, std::span<const TextView> known) {
    // The loop variable has to be a reference, because its address is returned. The pointer leads
    // into the storage behind known and is good only as long as that is.
    for (const TextView& candidate : known) {
        // An exact match is no slip. The result is null both for a correct name and for one that
        // resembles nothing, so callers ask isKnown first to tell the two apart.
        if (name != candidate && equalIgnoringCase(name, candidate))
            return &candidate;
    }
    return nullptr;
}

bool isKnown(TextView name, std::span<const TextView> known) {
    for (const TextView candidate : known) {
        if (name == candidate)
            return true;
    }
    return false;
}

// An attribute value as the import takes it: trailing spaces removed.
std::optional<Text> valueOf(const XmlDocument& doc, XmlElement element, TextView name) {
    // A missing attribute stays nullopt, while one made up of blanks becomes empty text; several
    // checks below treat the two differently.
    std::optional<Text> value = doc.attribute(element, name);
    if (value)
        dropTrailingBlanks(*value);
    return value;
}

// A 16-bit integer as the import reads it, or nothing when the import reports the value.
std::optional<int16_t> integerOf(const XmlDocument& doc, XmlElement element, TextView name,
                                 std::optional<int16_t> absent) {
    // The caller decides what a missing attribute means: checkCounts passes 0, checkIndexes passes
    // nullopt. A value that is present but cannot be read gives nullopt in both cases, so the
    // callers stay silent about it.
    const std::optional<Text> value = valueOf(doc, element, name);
    if (!value)
        return absent;
    try {
        return integerAttribute(*value, userLocale());
    } catch (...) {
        return std::nullopt;
    }
}

// Whether text is a number that a 16-bit attribute cannot hold: reading it ends the import.
bool overflows(TextView text) {
    // The number itself is not wanted, only how the reading ends. 40000 lies above 32767 and gives
    // true; a text refused with a different error gives false, since that does not stop the whole
    // file.
    try {
        integerAttribute(text, userLocale());
        return false;
    } catch (const AutomationError& e) {
        return e.number() == err::kOverflow;
    } catch (...) {
        return false;
    }
}

// A reason in one line: the prompt's line breaks become blanks.
Text oneLine(Text text) {
    // The longest break must go first. "a\r\n\r\nb" becomes "a b"; with the single break first it
    // would get two blanks, and with "\r" first the line feeds would be left behind. The search
    // resumes at the blank just put in, which can start no new match.
    for (const TextView pair : {TextView(u"\r\n\r\n"), TextView(u"\r\n"), TextView(u"\r")}) {
        for (std::size_t at = text.find(pair); at != Text::npos; at = text.find(pair, at))
            text.replace(at, pair.size(), u" ");
    }
    return text;
}

// "1 PARAMETERTYPE element has INPARAMETER="true"" and its plural.
Text elementsWith(int count, TextView inParameter) {
    // Zero takes the plural form, as in "0 PARAMETERTYPE elements have".
    return noteText(count == 1 ? Note::kOneElementHas : Note::kElementsHave,
                    {decimalText(count), inParameter});
}

// Walks one document once. walkObject sets m_function and runs the checks for each function, they
// append to m_result in whatever order they find things, and run sorts at the end. The sets and
// the map last for the whole walk, because repeated notes and repeated names are judged across
// functions.
class NoteWalk {
  public:
    NoteWalk(const XmlDocument& doc, const NoteOptions& options) : m_doc(doc), m_options(options) {}

    PackageNotes run() {
        const XmlElement root = m_doc.documentElement();
        // The lines of all objects are kept, including those that turn out not to be functions.
        for (const XmlElement child : m_doc.childElements(root)) {
            if (m_doc.baseName(child) == kObjectElement)
                m_result.objectLines.push_back(m_doc.lineOf(child));
        }
        // Only the children of the root are compared with the format; its attributes get no notes.
        checkChildNames(root);
        for (const XmlElement object : m_doc.selectChildren(root, kObjectElement))
            walkObject(object);
        // Notes arise check by check, not line by line: the name rules, for example, run after
        // everything else in a function. The sort has to be stable, since notes on one line must
        // keep their order, such as a surplus DATATYPE before the stop it causes.
        std::stable_sort(
            m_result.notes.begin(), m_result.notes.end(),
            [](const PackageNote& a, const PackageNote& b) { return a.line < b.line; });
        // The result is moved out of the member, so a NoteWalk is good for one run.
        return std::move(m_result);
    }

  private:
    void note(XmlElement element, Text text) {
        m_result.notes.push_back({m_doc.lineOf(element), std::move(text), false, {}, {}});
    }

    // A note about one attribute stands at the attribute's own line.
    PackageNote& noteAt(XmlElement element, TextView attribute, Text text) {
        // A line of 0 is taken as no line for the attribute, and the note falls back to the
        // element's. This happens on purpose for an object without a TYPE, whose note is still
        // placed through kTypeAttr. The returned reference should be used before another note is
        // added, since the list may then move.
        const int32_t line = m_doc.lineOfAttribute(element, attribute);
        m_result.notes.push_back(
            {line != 0 ? line : m_doc.lineOf(element), std::move(text), false, {}, {}});
        return m_result.notes.back();
    }

    // A value the reader stops the whole file at: said before the reader's own message, at the
    // attribute's line, or at the element's when the attribute is empty.
    void noteStop(XmlElement element, TextView attribute, const Text& why) {
        // Both wordings are prepared here, because m_function will name another function by the
        // time settleStopNotes chooses between them.
        Text text = noteText(Note::kStopsTheFile, {m_function, why});
        if (attribute.empty())
            note(element, std::move(text));
        else
            noteAt(element, attribute, std::move(text));
        // back() is the note added just above, so nothing may add a note in between.
        m_result.notes.back().beforeMessages = true;
        m_result.notes.back().ifNotReached = noteText(Note::kStopsTheFileLater, {m_function, why});
    }

    // Integer attributes outside 16 bits end the import rather than skip the function.
    void checkOverflows(XmlElement element, std::initializer_list<TextView> attributes) {
        for (const TextView attribute : attributes) {
            const std::optional<Text> value = valueOf(m_doc, element, attribute);
            if (value && overflows(*value))
                noteStop(element, attribute, noteText(Note::kStopOverflow, {attribute, *value}));
        }
    }

    // A coded value the reader refuses, with the values it accepts.
    void checkCode(XmlElement element, std::span<const CodeMeaning> codes, Note note) {
        const std::optional<Text> value = valueOf(m_doc, element, kTypeAttr);
        checkCodeValue(element, kTypeAttr, value, codes, note);
    }

    void checkCodeValue(XmlElement element, TextView attribute, const std::optional<Text>& value,
                        std::span<const CodeMeaning> codes, Note note) {
        // An overflowing value already has its stop note, since the callers run checkOverflows
        // over the same attribute first; a second note about allowed values would only distract.
        if (!value || value->empty() || overflows(*value))
            return;
        std::optional<int16_t> code;
        try {
            code = integerAttribute(*value, userLocale());
        } catch (...) {
            return;
        }
        // The comparison is between numbers, not spellings, so the value is judged by what the
        // import would read from it.
        if (code && std::any_of(codes.begin(), codes.end(),
                                [&](const CodeMeaning& c) { return c.code == *code; }))
            return;
        noteAt(element, attribute, noteText(note, {*value, allowedCodes(codes)}));
    }

    // Names of attributes and child elements that the import does not read.
    void checkNames(XmlElement element) {
        // The shape is used without a test, so element must be one the vocabulary knows. The
        // callers keep to this by passing the package root or elements selected by a known name.
        const ElementShape& shape = *elementShape(m_doc.baseName(element));
        for (const Text& attribute : m_doc.attributeNames(element)) {
            if (isKnown(attribute, shape.attributes))
                continue;
            // A case slip is noted at each occurrence, as each one has to be corrected. An unknown
            // name is noted once for each pair of element and attribute, since insert reports
            // success only the first time; the blank in the key cannot be part of an XML name, so
            // two pairs never share a key.
            if (const TextView* meant = caseSlipOf(attribute, shape.attributes)) {
                noteAt(element, attribute,
                       noteText(Note::kAttributeCaseSlip, {*meant, attribute, shape.name}));
            } else if (m_ignoredAttributes.insert(Text(shape.name) + u" " + attribute).second) {
                noteAt(element, attribute,
                       noteText(Note::kIgnoredAttribute, {attribute, shape.name}));
            }
        }
        checkChildNames(element);
    }

    void checkChildNames(XmlElement element) {
        const ElementShape& shape = *elementShape(m_doc.baseName(element));
        for (const XmlElement child : m_doc.childElements(element)) {
            const Text name = m_doc.baseName(child);
            if (isKnown(name, shape.children))
                continue;
            // Unlike attributes, unknown elements are remembered by name alone: once noted under
            // one parent, the same name is not noted again under another.
            if (const TextView* meant = caseSlipOf(name, shape.children)) {
                note(child, noteText(Note::kElementCaseSlip, {*meant, name}));
            } else if (m_ignoredElements.insert(name).second) {
                note(child, noteText(Note::kIgnoredElement, {name, shape.name}));
            }
        }
    }

    void walkObject(XmlElement object) {
        const std::optional<Text> type = valueOf(m_doc, object, kTypeAttr);
        // An object that is no function gets notes about its TYPE alone and is not walked, so
        // m_function and the name lists stay untouched by it.
        if (!isFunctionObject(type.value_or(u""))) {
            Text trimmed = type.value_or(u"");
            // For empty text or nothing but blanks the search gives npos; the min turns that into
            // the full length, and everything is erased.
            trimmed.erase(0, std::min(trimmed.find_first_not_of(u' '), trimmed.size()));
            Text hint;
            // Letter case is tested on the trimmed value, so " function", wrong in both ways, gets
            // the hint about case. If neither hint fits, hint stays empty and its placeholder
            // disappears from the note.
            if (type && !isFunctionObject(trimmed) &&
                equalIgnoringCase(trimmed, kFunctionObjectType)) {
                hint = noteText(Note::kTypeValueCaseSlip);
            } else if (type && isFunctionObject(trimmed)) {
                hint = noteText(Note::kTypeValueLeadingBlank);
            }
            const Text written =
                type ? noteText(Note::kObjectType, {*type}) : noteText(Note::kObjectNoType);
            noteAt(object, kTypeAttr, noteText(Note::kObjectNotFunction, {written, hint}));
            // A TYPE written as "Type" leaves the object without the attribute the import looks
            // for. checkNames would point this out, but it is not reached on this path, so the
            // slip is noted here.
            for (const Text& attribute : m_doc.attributeNames(object)) {
                if (attribute != kTypeAttr && equalIgnoringCase(attribute, kTypeAttr)) {
                    noteAt(
                        object, attribute,
                        noteText(Note::kAttributeCaseSlip, {kTypeAttr, attribute, kObjectElement}));
                }
            }
            return;
        }
        // Must precede the checks: stop notes, surplus notes and broken-name notes all quote
        // m_function.
        m_function = valueOf(m_doc, object, kNameAttr).value_or(u"");
        checkNames(object);
        checkDuplicateName(object);
        const std::vector<XmlElement> params = m_doc.selectChildren(object, kParamTypeElement);
        for (const XmlElement param : params) {
            checkNames(param);
            checkOverflows(param, {kIndexAttr, kTypeAttr});
            checkCode(param, kParamTypeCodes, Note::kAllowedParamTypes);
        }
        // Passing the list's own size as the limit means no PARAMETERTYPE can count as surplus.
        checkIndexes(params, kParamTypeElement, Note::kParamSiblings, params.size());
        const std::vector<XmlElement> defs = m_doc.selectChildren(object, kFuncDefElement);
        for (const XmlElement def : defs) {
            checkNames(def);
            checkOverflows(def,
                           {kATypeAttr, kInParamCountAttr, kOutParamCountAttr, kRepeatedParamAttr});
            checkCodeValue(def, kATypeAttr, valueOf(m_doc, def, kATypeAttr), kATypeCodes,
                           Note::kAllowedATypes);
        }
        // With no FUNCTIONDEF, or with several, there is no single declaration to hold the counts
        // against.
        if (defs.size() == 1)
            checkCounts(defs.front(), params);
        for (const XmlElement patterns : m_doc.selectChildren(object, kPatternsElement)) {
            checkNames(patterns);
            for (const XmlElement pattern : m_doc.selectChildren(patterns, kPatternElement)) {
                checkNames(pattern);
                const std::vector<XmlElement> types =
                    m_doc.selectChildren(pattern, kDataTypeElement);
                for (const XmlElement dataType : types) {
                    checkNames(dataType);
                    checkOverflows(dataType, {kIndexAttr, kTypeAttr});
                    checkCode(dataType, kDataTypeCodes, Note::kAllowedDataTypes);
                }
                // The limit here is the number of parameters, because the k-th DATATYPE belongs to
                // the k-th parameter: with three parameters, a fourth DATATYPE is surplus. Each
                // pattern is counted afresh.
                checkIndexes(types, kDataTypeElement, Note::kDataTypeSiblings, params.size());
            }
        }
        // Properties are gathered over all property sets, so their places run on from one set to
        // the next and the name rules see them together.
        std::vector<XmlElement> properties;
        for (const XmlElement set : m_doc.selectChildren(object, kPropertySetElement)) {
            checkNames(set);
            for (const XmlElement property : m_doc.selectChildren(set, kPropertyElement)) {
                checkNames(property);
                checkPropertyType(property);
                checkBooleanDefault(property);
                checkLocaleReadings(property);
                properties.push_back(property);
            }
        }
        checkMemberNames(params, properties);
    }

    void checkPropertyType(XmlElement property) {
        const std::optional<Text> type = valueOf(m_doc, property, kTypeAttr);
        if (!type) {
            note(property, noteText(Note::kPropTypeMissing, {allowedPropTypeNames()}));
        } else if (!propTypeNamed(*type)) {
            // Unlike a missing TYPE, which is noted at the element, a refused one is quoted and
            // noted at the attribute.
            noteAt(property, kTypeAttr,
                   noteText(Note::kAllowedPropTypes, {*type, allowedPropTypeNames()}));
        }
    }

    // A number or date DEFAULT that the locales read differently, or that some refuse.
    void checkLocaleReadings(XmlElement property) {
        const std::optional<enumPropType> type =
            propTypeNamed(valueOf(m_doc, property, kTypeAttr).value_or(u""));
        const std::optional<Text> value = valueOf(m_doc, property, kDefaultAttr);
        // Without a known type there is no way to read the value, and without locales there is
        // nothing to compare.
        if (!type || !isLocaleBound(*type) || !value || m_options.locales.empty())
            return;
        std::vector<LocaleReading> readings = readingsOf(*type, *value, m_options.locales);
        if (readAlike(readings))
            return;
        Text shown;
        // Each spelling once, with the locales whose value it is.
        std::vector<std::pair<Text, Text>> spellings;
        // Two lists grow side by side: shown names every locale's result, refusals included, while
        // spellings groups locales by neutral form in order of first appearance. If en-US reads
        // 1.5 and de-DE reads 15, the author is offered '15E-1' (the en-US value) or '15' (the
        // de-DE value).
        for (const LocaleReading& reading : readings) {
            const Text locale = fromUtf8(reading.locale);
            if (!shown.empty())
                shown += u", ";
            shown += reading.value ? noteText(Note::kLocaleReads, {locale, *reading.value})
                                   : noteText(Note::kLocaleRefuses, {locale});
            if (!reading.value || reading.neutral.empty())
                continue;
            const auto same = std::find_if(spellings.begin(), spellings.end(), [&](const auto& s) {
                return s.first == reading.neutral;
            });
            if (same == spellings.end())
                spellings.emplace_back(reading.neutral, locale);
            else
                same->second += u", " + locale;
        }
        if (spellings.empty())
            return;  // every locale refuses it: the reader's message says why
        Text written;
        for (const auto& [spelling, locales] : spellings) {
            if (!written.empty())
                written += u" or ";
            written += noteText(Note::kNeutralSpelling, {spelling, locales});
        }
        const Text name = valueOf(m_doc, property, kNameAttr).value_or(u"");
        // The readings are moved into the finished note last; the texts built from them above are
        // complete by then.
        noteAt(property, kDefaultAttr,
               noteText(Note::kLocaleReadings, {*value, name, shown, written}))
            .readings = std::move(readings);
    }

    // The name rules of parameters and properties, as the import applies them once the whole
    // function is read; the note says whose NAME it is, since the rule's own text does not.
    void checkMemberNames(std::span<const XmlElement> params,
                          std::span<const XmlElement> properties) {
        // A scratch function with just the name and the properties gives NameIsValid its context.
        // All properties are added before the first name is tested, because one of them can change
        // the rules for every name, parameters included.
        clsFunction function;
        function.funcName(m_function);
        for (const XmlElement property : properties) {
            auto member = std::make_shared<clsProperty>();
            member->propName(valueOf(m_doc, property, kNameAttr).value_or(u""));
            function.AddProp(std::move(member));  // an R script property makes R's rules apply
        }
        const auto check = [&](XmlElement element, bool isParam, std::size_t place) {
            const Text name = valueOf(m_doc, element, kNameAttr).value_or(u"");
            bool terminate = false;
            // Each name gets its own capture, set up before the check so that the box is recorded
            // and takeReason returns the reason for this name only. When it ends, the capture
            // around the whole walk is back in place.
            MessageCapture capture;
            if (NameIsValid(name, isParam, function, true, terminate))
                return;
            const Text member = noteText(isParam ? Note::kParameterAt : Note::kPropertyAt,
                                         {decimalText(static_cast<int32_t>(place))});
            noteAt(element, kNameAttr,
                   noteText(Note::kBrokenName,
                            {name, member, m_function, oneLine(capture.takeReason())}));
        };
        for (std::size_t i = 0; i < params.size(); ++i)
            check(params[i], true, i + 1);
        for (std::size_t i = 0; i < properties.size(); ++i)
            check(properties[i], false, i + 1);
    }

    // Function names compare exactly; a function is skipped when an earlier one of its name loaded.
    void checkDuplicateName(XmlElement object) {
        const Text name = valueOf(m_doc, object, kNameAttr).value_or(u"");
        if (name.empty())
            return;
        // The first use of a name creates an empty list here, so the first function of that name
        // gets no note.
        std::vector<int32_t>& earlier = m_functionLines[name];
        if (!earlier.empty()) {
            Text lines;
            for (const int32_t line : earlier)
                lines += (lines.empty() ? u"" : u", ") + decimalText(line);
            note(object, noteText(earlier.size() == 1 ? Note::kFunctionNameAgain
                                                      : Note::kFunctionNameAgainMany,
                                  {name, lines}));
        }
        earlier.push_back(m_doc.lineOf(object));
    }

    void checkBooleanDefault(XmlElement property) {
        const Text type = valueOf(m_doc, property, kTypeAttr).value_or(u"");
        // An unknown type compares unequal to prBool as well, and is left to checkPropertyType.
        if (propTypeNamed(type) != prBool)
            return;
        const Text value = valueOf(m_doc, property, kDefaultAttr).value_or(u"");
        if (isBooleanDefault(value))
            return;
        noteAt(property, kDefaultAttr, noteText(Note::kBooleanDefault, {value}));
    }

    std::optional<bool> isInput(XmlElement element) const {
        const std::optional<Text> value = valueOf(m_doc, element, kInParameterAttr);
        // Empty both when INPARAMETER is missing and when it is not a boolean; callers then
        // neither count the element nor expect an INDEX of it.
        return value ? booleanAttribute(*value) : std::nullopt;
    }

    // Elements past `described` describe no parameter: the reader stops the file at the first
    // such DATATYPE once its INDEX passes (it never reads one further), so no INDEX is suggested
    // for any of them.
    void checkIndexes(std::span<const XmlElement> elements, TextView what, Note siblings,
                      std::size_t described) {
        for (std::size_t k = 0; k < elements.size(); ++k) {
            const std::optional<bool> input = isInput(elements[k]);
            const std::optional<int16_t> index =
                integerOf(m_doc, elements[k], kIndexAttr, std::nullopt);
            const int32_t place = static_cast<int32_t>(k + 1);
            if (k >= described) {
                const int32_t count = static_cast<int32_t>(described);
                note(elements[k],
                     noteText(Note::kSurplusDataType,
                              {decimalText(place), m_function,
                               noteText(count == 1 ? Note::kOneParameter : Note::kParameters,
                                        {decimalText(count)})}));
                // With two parameters, the third DATATYPE is the first surplus one. It stops the
                // file if its INDEX is as expected, 3 for an input or 1 for an output; with
                // another INDEX the reader does not get as far as looking for the parameter.
                if (k == described && input && index && *index == expectedIndex(*input, place)) {
                    noteStop(elements[k], {},
                             noteText(Note::kStopNoParameter, {decimalText(place)}));
                }
                continue;
            }
            if (!input || !index)
                continue;
            // Inputs and outputs share one numbering of places: an input in second place should
            // have INDEX 2 even if an output comes first.
            const int32_t expected = expectedIndex(*input, place);
            if (*index == expected)
                continue;
            noteAt(elements[k], kIndexAttr,
                   *input ? noteText(Note::kInputIndex, {what, decimalText(expected),
                                                         decimalText(*index), noteText(siblings)})
                          : noteText(Note::kOutputIndex,
                                     {what, decimalText(expected), decimalText(*index)}));
        }
    }

    void checkCounts(XmlElement def, std::span<const XmlElement> params) {
        int inputs = 0;
        int outputs = 0;
        for (const XmlElement param : params) {
            const std::optional<bool> input = isInput(param);
            // An element without a readable INPARAMETER adds to neither count.
            if (input)
                ++(*input ? inputs : outputs);
        }
        const std::optional<int16_t> declaredIn = integerOf(m_doc, def, kInParamCountAttr, 0);
        // Presence is asked separately because integerOf turns a missing attribute into 0, which
        // would otherwise be reported as a declared 0. The input count has no such case: a missing
        // INPARAMETERCOUNT is compared as 0.
        const bool outPresent = m_doc.attribute(def, kOutParamCountAttr).has_value();
        const std::optional<int16_t> declaredOut = integerOf(m_doc, def, kOutParamCountAttr, 0);
        if (declaredIn && *declaredIn != inputs) {
            noteAt(def, kInParamCountAttr,
                   noteText(Note::kInputCount,
                            {decimalText(*declaredIn), elementsWith(inputs, kTrue)}));
        }
        // The branches exclude each other, so at most one note concerns outputs: first a missing
        // count, then a declared count other than 1, and only then the actual number of outputs.
        // An unreadable count gives none.
        if (!outPresent) {
            note(def, noteText(Note::kOutputCountMissing));
        } else if (declaredOut && *declaredOut != 1) {
            noteAt(def, kOutParamCountAttr,
                   noteText(Note::kOutputCountNotOne, {decimalText(*declaredOut)}));
        } else if (declaredOut && outputs != 1) {
            noteAt(def, kOutParamCountAttr,
                   noteText(Note::kOutputsNotOne, {elementsWith(outputs, kFalse)}));
        }
    }

    // Document and options are held by reference and must outlive the walk.
    const XmlDocument& m_doc;
    const NoteOptions& m_options;
    Text m_function;  // the name of the function being walked
    PackageNotes m_result;
    std::set<Text> m_ignoredAttributes;
    std::set<Text> m_ignoredElements;
    std::map<Text, std::vector<int32_t>> m_functionLines;  // the function objects of each name
};

}  // namespace

PackageNotes packageNotes(const XmlDocument& document, const NoteOptions& options) {
    const XmlElement root = document.documentElement();
    const Text rootName = document.baseName(root);
    if (rootName == kPackageElement) {
        // The model's checks the walk runs would show their boxes: the notes say it instead.
        const MessageCapture quiet;
        return NoteWalk(document, options).run();
    }
    PackageNotes result;
    // A root that differs in case alone gets this one note and its content is not walked; any
    // other root gives an empty result.
    if (equalIgnoringCase(rootName, kPackageElement))
        result.notes.push_back({document.lineOf(root),
                                noteText(Note::kRootCaseSlip, {kPackageElement}),
                                false,
                                {},
                                {}});
    return result;
}

void settleStopNotes(PackageNotes& notes, std::span<const int32_t> errorBoxLines) {
    // Each box answers one stop note: the first at its line, which the reader read first.
    std::vector<int32_t> unanswered(errorBoxLines.begin(), errorBoxLines.end());
    for (PackageNote& note : notes.notes) {
        if (!note.beforeMessages)
            continue;
        const auto box = std::find(unanswered.begin(), unanswered.end(), note.line);
        if (box != unanswered.end()) {
            // A box is used up by the note it answers, so two stop notes on one line need two
            // boxes.
            unanswered.erase(box);
            continue;
        }
        note.text = std::move(note.ifNotReached);
        // Cleared because a moved-from string may hold anything. With beforeMessages off as well,
        // a second call passes over this note.
        note.ifNotReached.clear();
        note.beforeMessages = false;
    }
}

PackageNotes packageNotesOfFile(const Text& path, const NoteOptions& options) {
    const std::unique_ptr<XmlDocument> document = xmlDomFactory().createDocument();
    if (!document || !document->load(path).loaded())
        return {};
    PackageNotes notes = packageNotes(*document, options);
    // Set only after a successful load, so that a file without notes can be told from one that
    // could not be read.
    notes.loaded = true;
    return notes;
}

}  // namespace kelvarin::pds
