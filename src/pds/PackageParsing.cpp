// Loading the document, walking its function objects, and the structure, count and name rules
// of one function object; the definition parts are read by FunctionDefinition.cpp.
#include <array>

#include "automation/AutomationError.h"
#include "component/ComponentState.h"
#include "model/FunctionChecks.h"
#include "model/SkipPrompt.h"
#include "pds/Count16.h"
#include "pds/StopOnError.h"
#include "pds/clsPDS.h"
#include "pdsformat/Messages.h"
#include "pdsformat/Rules.h"
#include "pdsformat/Vocabulary.h"
#include "platform/MessageBoxService.h"
#include "platform/Services.h"

namespace kelvarin {

using namespace pds;

namespace {

// The document-level rejections share the prompt's title but offer no choice.
void showDocumentError(const Text& text) {
    // Loads a package document and turns its function objects into clsFunction objects. ParsePDS
    // opens the document, ParseQORPackage walks and counts the objects, and ParseQORObject takes
    // one function through its checks and adds it to mcolFuncs only at the end. m_sourceLine
    // accompanies all of this: the enter calls move it, and the boxes put in place for the read
    // stamp it on each request. A refused function is skipped and the walk goes on, unless
    // mbTerminateParsing is set, which ends the read and drops the functions already loaded.
    showMessage(text, MsgButtons::Ok, MsgIcon::Exclamation, Text(kSkipPromptTitle));
}

// The context's boxes, each request stamped with the line being read.
class SourceLineBoxes final : public MessageBoxService {
  public:
    // The line is kept by reference, so each box shows its value at that moment, not the one at
    // construction. The variable must outlive this object.
    SourceLineBoxes(std::shared_ptr<MessageBoxService> inner, const int32_t& line)
        : m_inner(std::move(inner)), m_line(line) {}
    MsgAnswer show(const MessageBoxRequest& request) override {
        MessageBoxRequest stamped = request;
        stamped.sourceLine = m_line;
        return m_inner->show(stamped);
    }

  private:
    std::shared_ptr<MessageBoxService> m_inner;
    const int32_t& m_line;
};

// Puts the stamping boxes in place of the context's for the length of a read, if it has any.
class SourceLineScope {
  public:
    // m_boxes keeps the context's own service for the destructor to put back. When there is none,
    // both leave the context alone.
    explicit SourceLineScope(const int32_t& line) : m_boxes(services().messageBox) {
        if (m_boxes)
            services().messageBox = std::make_shared<SourceLineBoxes>(m_boxes, line);
    }
    // Runs on every way out of the scope, an exception included, so the context does not keep
    // boxes that refer to a reader's line after the read.
    ~SourceLineScope() {
        if (m_boxes)
            services().messageBox = std::move(m_boxes);
    }
    // A copy would put the service back a second time, at the end of its own life.
    SourceLineScope(const SourceLineScope&) = delete;
    SourceLineScope& operator=(const SourceLineScope&) = delete;

  private:
    std::shared_ptr<MessageBoxService> m_boxes;
};

}  // namespace

void clsPDS::ParsePDS(const Text& path) {
    // Keeps the line of an earlier read out of messages shown before the first element is entered.
    m_sourceLine = 0;
    // Declared outside the reported block, so it is still in place while an error from that block
    // is being reported.
    const SourceLineScope stamping(m_sourceLine);
    const bool completed = runReported(u"ParsePDS", [&] {
        if (!CreateDOM())
            return;
        const XmlLoadResult loaded = moDOM->load(path);
        if (!loaded.loaded()) {
            // There is no element to enter after a failed load, so the line comes from the
            // parser's error.
            m_sourceLine = loaded.error.line;
            showDocumentError(messageText(Message::kXmlParseError, {GetDomError(loaded.error)}));
            return;
        }
        // Placed between the load and the first attribute read of the walk.
        resolveAttributeNames();
        const XmlElement root = moDOM->documentElement();
        if (moDOM->baseName(root) != kPackageElement) {
            enterElement(root);
            showDocumentError(messageText(Message::kNotAPackage));
            return;
        }
        // A broken-off walk keeps nothing: with three functions loaded and the fourth ending the
        // import, all three are dropped.
        if (!ParseQORPackage(root))
            mcolFuncs.reset();
    });
    if (!completed)
        mcolFuncs.reset();
    // The functions own copies of all they took from the tree, so it can go before the host
    // dictionary is written.
    moDOM.reset();
}

bool clsPDS::ParseQORPackage(XmlElement root) {
    bool completed = false;
    runReported(u"ParseQORPackage", [&] {
        mbTerminateParsing = false;
        int16_t loaded = 0;
        int16_t skipped = 0;
        for (const XmlElement object : moDOM->selectChildren(root, kObjectElement)) {
            enterElement(object);
            Text type;
            // An object whose type cannot be read ends the whole walk, unlike a refused function,
            // which is only counted as skipped.
            if (!GetXMLAttribute(object, kTypeAttr, type, {}))
                return;
            if (!isFunctionObject(type))
                continue;  // neither loaded nor skipped
            if (ParseQORObject(object)) {
                addOne(loaded);
            } else {
                addOne(skipped);
                // Looked at only after a refusal. Returning here leaves completed false and passes
                // over the results message.
                if (mbTerminateParsing)
                    return;
            }
        }
        // The results concern no single line. Five function objects with two refused are shown as
        // 3 loaded and 2 skipped.
        m_sourceLine = 0;
        showMessage(messageText(Message::kLoadResults, {decimalText(loaded), decimalText(skipped)}),
                    MsgButtons::Ok, MsgIcon::Information, messageText(Message::kLoadResultsTitle));
        completed = true;
    });
    return completed;
}

bool clsPDS::ValidateFuncName(const Text& name) {
    return runStopping(u"ValidateFuncName", mbTerminateParsing, [&] {
        const auto& oSD = goSD();
        if (!oSD)
            throw AutomationError::standard(err::kObjectNotSet);
        // The host's functions are asked first, so a name found both there and in this package
        // gets the message about the existing function.
        if (m_hostNames.contains(*oSD, name))
            return rejectFunction(messageText(Message::kFunctionExists, {name}));
        // Holds only names of functions that were accepted, so an object may reuse the name of one
        // refused earlier in the package.
        if (m_loadedNames.contains(name)) {
            return rejectFunction(messageText(Message::kFunctionRepeated, {name}));
        }
        return true;
    });
}

bool clsPDS::NamesAreValid(clsFunction& oFunc, std::span<const XmlElement> params,
                           std::span<const XmlElement> properties) {
    bool bValid = false;
    runReported(u"NamesAreValid(clsFunction)", [&] {
        // The line of a name is set only for one that is refused: it is the message's line.
        for (std::size_t i = 0; i < params.size(); ++i) {
            // Element i belongs to position i + 1 because ParseParamType appends exactly one
            // parameter for each element it accepts, in document order, and a refusal ends the
            // function before this point.
            const Text& name = oFunc.paramName(static_cast<int16_t>(i + 1));
            // The short test lets ordinary names through; a name that fails it is not yet refused,
            // as NameIsValid decides.
            if (NameIsPlainlyValid(name, oFunc))
                continue;
            // Must come before NameIsValid, whose message takes the line current at that time.
            enterAttribute(params[i], kNameAttr);
            if (!NameIsValid(name, true, oFunc, true, mbTerminateParsing))
                return;
        }
        // The span is empty when the function has no property set, and the loop then does nothing.
        for (std::size_t i = 0; i < properties.size(); ++i) {
            const Text& name = oFunc.propName(static_cast<int16_t>(i + 1));
            if (NameIsPlainlyValid(name, oFunc))
                continue;
            enterAttribute(properties[i], kNameAttr);
            if (!NameIsValid(name, false, oFunc, true, mbTerminateParsing))
                return;
        }
        bValid = true;
    });
    return bValid;
}

bool clsPDS::ParseQORObject(XmlElement element) {
    return runStopping(u"ParseQORObject", mbTerminateParsing, [&] {
        enterElement(element);
        auto oFunc = std::make_shared<clsFunction>();
        // Member names need to be unique within one function only, so each function starts with an
        // empty set.
        m_memberNames.clear();
        Text name;
        Text description;
        if (!GetXMLAttribute(element, kNameAttr, name, {}) ||
            !GetXMLAttribute(element, kDescriptionAttr, description, {})) {
            return false;
        }
        // Copied rather than moved, as the messages below and m_loadedNames still need the name.
        oFunc->funcName(name);
        oFunc->funcDesc(std::move(description));
        // Each rule's message stands at the line of the attribute it is about.
        enterAttribute(element, kNameAttr);
        if (!CheckFuncNameDesc(*oFunc, true, mbTerminateParsing,
                               [&] { enterAttribute(element, kDescriptionAttr); }))
            return false;
        // The description may have been entered last; the clash messages belong to the function
        // object itself.
        enterElement(element);
        if (!ValidateFuncName(name))
            return false;

        // The elements expected once are counted in place, with the first two kept.
        std::array<XmlElement, 2> once{};
        // The call returns the full number found, so no definition at all is refused here as well
        // as two or more.
        if (moDOM->selectChildrenInto(element, kFuncDefElement, once) != 1) {
            return rejectFunction(messageText(Message::kMultipleFuncDefs, {name}));
        }
        int16_t declaredInputs = 0;
        int16_t declaredOutputs = 0;
        if (!ParseFuncDef(once[0], *oFunc, declaredInputs, declaredOutputs))
            return false;

        int16_t actualInputs = 0;
        int16_t actualOutputs = 0;
        const std::vector<XmlElement> params = moDOM->selectChildren(element, kParamTypeElement);
        oFunc->reserveParams(params.size());
        for (const XmlElement param : params) {
            bool bIsInput = false;
            if (!ParseParamType(param, *oFunc, bIsInput))
                return false;
            // The conditional yields the chosen counter itself, not a copy, so addOne raises the
            // right one of the two.
            addOne(bIsInput ? actualInputs : actualOutputs);
        }
        if (!countsHold(declaredInputs, declaredOutputs, actualInputs, actualOutputs)) {
            // The loop left the line at the last parameter, while the counts concern the whole
            // object.
            enterElement(element);
            return rejectFunction(
                messageText(Message::kParamCounts,
                            {name, decimalText(declaredInputs), decimalText(declaredOutputs),
                             decimalText(actualInputs), decimalText(actualOutputs)}));
        }

        // No pattern set at all is accepted, and the parameters then keep their initial data type.
        const std::size_t patternSets = moDOM->selectChildrenInto(element, kPatternsElement, once);
        if (patternSets > 1) {
            // The second element is the one too many, so the message stands at its line.
            enterElement(once[1]);
            return rejectFunction(
                messageText(Message::kMultipleElements, {name, kPatternsElement}));
        }
        if (patternSets == 1) {
            enterElement(once[0]);
            // This call reuses the array, so once[0] below is the pattern and no longer the set
            // that contained it.
            if (moDOM->selectChildrenInto(once[0], kPatternElement, once) != 1) {
                return rejectFunction(
                    messageText(Message::kMultipleElements, {name, kPatternElement}));
            }
            // Comes after the parameter loop because each DATATYPE is applied to a parameter
            // already in the list.
            if (!ParseFuncPattern(once[0], *oFunc))
                return false;
        }

        const std::size_t propertySets =
            moDOM->selectChildrenInto(element, kPropertySetElement, once);
        if (propertySets > 1) {
            enterElement(once[1]);
            return rejectFunction(
                messageText(Message::kMultipleElements, {name, kPropertySetElement}));
        }
        // Declared outside the block because NamesAreValid needs the elements again to find the
        // line of a refused name.
        std::vector<XmlElement> properties;
        if (propertySets == 1) {
            properties = moDOM->selectChildren(once[0], kPropertyElement);
            oFunc->reserveProps(properties.size());
            for (const XmlElement property : properties) {
                if (!ParseFuncProp(property, *oFunc))
                    return false;
            }
        }

        enterElement(element);
        // Left until both lists are complete, since the check of each name is given the whole
        // function.
        if (!NamesAreValid(*oFunc, params, properties))
            return false;
        // Nothing earlier touches mcolFuncs, so a function refused at any step leaves no trace in
        // it. The name is recorded only after the function is stored.
        mcolFuncs.value().push_back(std::move(oFunc));
        m_loadedNames.insert(std::move(name));
        return true;
    });
}

}  // namespace kelvarin
