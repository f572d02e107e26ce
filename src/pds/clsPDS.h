// The package reader: one object per import reads a PDS document into function definitions.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "automation/Text.h"
#include "model/clsFunction.h"
#include "pds/TakenNames.h"
#include "platform/XmlDom.h"

namespace kelvarin {

// Every rejected function is reported once through the skip-or-stop prompt (OK skips it,
// Cancel stops the import); an unexpected error is reported under the name of the routine it
// happened in and stops the import too. A stopped import keeps no function of the file.
//
// Imported functions are born empty: nothing the host dictionary holds under the single-function
// keys reaches them, so the INDEX rule, the k-th DATATYPE and the name clashes see only what the
// file adds. The host dictionary is only read, and only "FuncCount" and "FuncName" + i (as the
// host name check reaches them).
class clsPDS {
  public:
    clsPDS();
    ~clsPDS();
    clsPDS(const clsPDS&) = delete;
    clsPDS& operator=(const clsPDS&) = delete;

    // Loads and reads the whole file (once per object); every prompt, the results summary and
    // the XML messages appear during this call. Never throws. The document is released when
    // the call returns; the loaded functions stay for funcCnt and GetFunc.
    void ParsePDS(const Text& path);
    // The number of loaded functions; 0 once a stopped import has released them.
    int16_t funcCnt() const;
    // The loaded function at 1-based index, in load order; error 9 outside 1 to funcCnt.
    std::shared_ptr<clsFunction> GetFunc(int16_t index) const;
    // Hands the loaded functions over in load order; the reader keeps none (funcCnt is 0 after)
    // and forgets their names.
    std::vector<std::shared_ptr<clsFunction>> TakeFuncs();

    // The text of a parse failure, its lines separated by a lone carriage return;
    // "{Error not found}" when there is none.
    static Text GetDomError(const std::optional<XmlParseError>& parseError);

  private:
    // A configured DOM document in moDOM; false (after the "Error in CreateDOM" box) when the
    // platform cannot make one.
    bool CreateDOM();
    // Shows msParseErr in the skip-or-stop prompt and clears it once the prompt has closed;
    // Cancel sets mbTerminateParsing. No handler of its own.
    void ReportParseError();

    // Attribute readers. Each delivers the value with its trailing spaces removed; the typed
    // ones prompt for a missing (absent without default, empty, blank) or invalid value and
    // then return false with value unchanged. Unexpected errors (an integer outside 16 bits
    // among them) are reported under the routine's name and stop the import.
    bool GetXMLAttribute(XmlElement node, TextView attributeName, Text& value,
                         TextView defaultValue);
    // GetXMLAttribute for the typed readers: the value as a view of buffer when it fits, else
    // of spill.
    bool GetXMLAttributeView(XmlElement node, TextView attributeName, TextView& value,
                             TextView defaultValue, std::span<char16_t> buffer, Text& spill);
    bool GetXMLAttributeInt(XmlElement node, const Text& funcName, TextView attributeName,
                            int16_t& value, TextView defaultValue);
    bool GetXMLAttributeBool(XmlElement node, const Text& funcName, TextView attributeName,
                             bool& value, TextView defaultValue);

    // Document, package and object. Each returns false after it has reported the fault.
    bool ParseQORPackage(XmlElement root);
    bool ParseQORObject(XmlElement element);
    bool ValidateFuncName(const Text& name);
    // The function's parameter and property names, each under its NAME attribute's line; the
    // elements are those the function was read from, in order.
    bool NamesAreValid(clsFunction& oFunc, std::span<const XmlElement> params,
                       std::span<const XmlElement> properties);

    // One function's definition, parameters, data types and properties.
    bool ParseFuncDef(XmlElement element, clsFunction& oFunc, int16_t& declaredInputs,
                      int16_t& declaredOutputs);
    bool ParseParamType(XmlElement element, clsFunction& oFunc, bool& bIsInput);
    bool ParseFuncPattern(XmlElement element, clsFunction& oFunc);
    bool ParseDataObjType(XmlElement element, clsFunction& oFunc, int16_t position);
    bool ParseFuncProp(XmlElement element, clsFunction& oFunc);

    // The attribute name as the document resolved it, when it is one of the vocabulary's
    // (compared by address: the reader passes the vocabulary's own constants); else by text.
    XmlName resolved(TextView attributeName) const;
    void resolveAttributeNames();

    // Stores reason in msParseErr and prompts; always false, for the caller to return.
    bool rejectFunction(Text reason);
    // Marks the element about to be read as the source line of what follows.
    void enterElement(XmlElement element) const;
    // The attribute's own line, for a message about that attribute; the element's when absent.
    void enterAttribute(XmlElement element, TextView name) const;

    std::unique_ptr<XmlDocument> moDOM;
    // The line of the element being read, which every box shown while reading carries.
    mutable int32_t m_sourceLine = 0;
    // The vocabulary's attribute names, resolved once the document has loaded.
    std::vector<XmlName> m_attributeNames;
    // Absent once released by a stopped import.
    std::optional<std::vector<std::shared_ptr<clsFunction>>> mcolFuncs;
    bool mbTerminateParsing = false;
    Text msParseErr;

    pds::HostFunctionNames m_hostNames;
    // The names of the functions in mcolFuncs.
    std::unordered_set<Text> m_loadedNames;
    // Every parameter and property name of the function being read. Since that function was
    // born empty and grows only through ParseParamType and ParseFuncProp, membership here is
    // exactly its NameConflict(name, 0, ...) answer, found without a scan. The views are of
    // the names that function holds.
    pds::NameViews m_memberNames;
};

}  // namespace kelvarin
