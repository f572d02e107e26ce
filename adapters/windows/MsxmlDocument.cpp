// Loading a package with the MSXML 6 DOM and walking its elements for the reader.
#include "adapters/windows/MsxmlDocument.h"

#include "adapters/windows/WindowsApi.h"
// After the Windows headers, which it needs.
#include <msxml2.h>

#include <string_view>

#include "adapters/windows/VariantConversion.h"
#include "adapters/windows/WideText.h"
#include "automation/AutomationError.h"
#include "platform/XmlLimits.h"

namespace kelvarin::windows {
namespace {

// Reads a package file once into memory, has the DOM parse exactly those bytes, and answers
// queries about the elements. One DOM object, created and configured in the constructor, serves
// every load; load marks the document usable only after its last check has passed. The queries
// start from documentElement and pass around bare node pointers, which stay valid because keep
// stores a counted reference for each in m_nodes. A new load drops those references first, so
// handles from an earlier load must not be used after it.
constexpr int32_t kCannotCreateObject = 429;

// mingw's import libraries lack the DOM's interface identifiers.
constexpr IID kIXMLDOMDocument2 = {
    0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

// Owns one BSTR and frees it on destruction; SysFreeString accepts null, so an unfilled one needs
// no test. out() does not free a string already held, so each object should receive a result only
// once.
class Bstr {
  public:
    explicit Bstr(const Text& text) : m_text(toBstr(text)) {}
    Bstr() = default;
    ~Bstr() { SysFreeString(m_text); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR* out() noexcept { return &m_text; }
    BSTR get() const noexcept { return m_text; }
    Text text() const { return fromBstr(m_text); }

  private:
    BSTR m_text = nullptr;
};

// Adds no reference: the pointer is good only while m_nodes still holds the node. The const is
// cast away because COM methods are not const.
IXMLDOMNode* nodeOf(XmlElement element) {
    return static_cast<IXMLDOMNode*>(const_cast<void*>(element.node));
}

// Reports failure instead of raising, so the caller decides which settings are essential. The
// VARIANT is passed as a plain struct copy, and whatever it points to still belongs to the caller.
bool setProperty(IXMLDOMDocument2* document, const wchar_t* name, VARIANT value) {
    const Bstr property{fromWide(std::wstring(name))};
    return SUCCEEDED(document->setProperty(property.get(), value));
}

// VARIANT_TRUE is -1, not 1, hence the explicit choice. A VT_BOOL owns nothing, so the result
// needs no clearing.
VARIANT boolValue(bool value) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BOOL;
    V_BOOL(&v) = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

// A field of the parse error that the parser may not report: absent fields stay as they are.
void readParseError(IXMLDOMDocument2* document, XmlParseError& error) {
    ComRef<IXMLDOMParseError> parse;
    if (FAILED(document->get_parseError(parse.out())) || !parse)
        return;
    long number = 0;
    if (SUCCEEDED(parse->get_errorCode(&number)))
        error.errorCode = number;
    Bstr reason, source, url;
    if (SUCCEEDED(parse->get_reason(reason.out())))
        error.reason = reason.text();
    // The parser's reason can end in a line break; a tail of "\r\n" goes in two turns, first the
    // \n and then the \r.
    while (!error.reason.empty() && (error.reason.back() == u'\n' || error.reason.back() == u'\r'))
        error.reason.pop_back();
    if (SUCCEEDED(parse->get_line(&number)))
        error.line = number;
    if (SUCCEEDED(parse->get_linepos(&number)))
        error.linepos = number;
    if (SUCCEEDED(parse->get_filepos(&number)))
        error.filepos = number;
    if (SUCCEEDED(parse->get_srcText(source.out())))
        error.srcText = source.text();
    if (SUCCEEDED(parse->get_url(url.out())))
        error.url = url.text();
}

// An element without a namespace may report a null string or an empty one; SysStringLen gives 0
// for both. An element without a prefix still fails the test when a default xmlns applies to it.
bool isElementInNoNamespace(IXMLDOMNode* node) {
    DOMNodeType type = NODE_INVALID;
    if (FAILED(node->get_nodeType(&type)) || type != NODE_ELEMENT)
        return false;
    Bstr space;
    return SUCCEEDED(node->get_namespaceURI(space.out())) && SysStringLen(space.get()) == 0;
}

// The name without its prefix, so "p:item" gives "item"; a failed call gives the empty text.
Text baseNameOf(IXMLDOMNode* node) {
    Bstr name;
    if (FAILED(node->get_baseName(name.out())))
        return {};
    return name.text();
}

// CreateFileW signals failure with INVALID_HANDLE_VALUE, not null, so both the destructor and the
// bool test compare with that.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) noexcept : m_handle(handle) {}
    ~FileHandle() {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const noexcept { return m_handle; }
    explicit operator bool() const noexcept { return m_handle != INVALID_HANDLE_VALUE; }

  private:
    HANDLE m_handle;
};

// A byte array the DOM loads from, so that the bytes checked are the bytes parsed.
class ByteArray {
  public:
    ByteArray() { VariantInit(&m_value); }
    ~ByteArray() { VariantClear(&m_value); }
    ByteArray(const ByteArray&) = delete;
    ByteArray& operator=(const ByteArray&) = delete;

    // False when the array cannot be allocated.
    bool allocate(ULONG size) noexcept {
        // The VARIANT is given its type only once the array exists. After a failure it is still
        // VT_EMPTY, and the destructor has nothing to free.
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, size);
        if (!array)
            return false;
        V_VT(&m_value) = VT_ARRAY | VT_UI1;
        V_ARRAY(&m_value) = array;
        m_size = size;
        return true;
    }
    // Valid only after allocate has succeeded, since it reads the array pointer without a test.
    // Resizing may move the storage, so take data() or bytes() afresh after shrinkTo.
    char* data() const noexcept { return static_cast<char*>(V_ARRAY(&m_value)->pvData); }
    std::string_view bytes() const noexcept { return {data(), m_size}; }
    // A file that shrank while it was read keeps what was there.
    bool shrinkTo(ULONG size) noexcept {
        SAFEARRAYBOUND bound{size, 0};
        // The usual case, a file read in full, skips the resize. m_size changes only on success,
        // so bytes() keeps matching the array.
        if (size != m_size && FAILED(SafeArrayRedim(V_ARRAY(&m_value), &bound)))
            return false;
        m_size = size;
        return true;
    }
    const VARIANT& value() const noexcept { return m_value; }

  private:
    VARIANT m_value;
    ULONG m_size = 0;
};

// The document's limits on the loaded DOM, checked in document order: the reason of the first
// one passed, else null. Names are measured part by part (prefix and local name), texts as the
// run of text and CDATA between two tags, lengths in UTF-8 bytes.
class LimitWalk {
  public:
    // The document node itself counts as depth 0, which makes the root element depth 1.
    const char* walk(IXMLDOMNode* document) { return children(document, 0); }

  private:
    // Borrows the BSTR's characters, so the view must not outlive it. A null BSTR becomes an empty
    // view.
    static std::u16string_view view(BSTR text) {
        return {reinterpret_cast<const char16_t*>(text), text ? SysStringLen(text) : 0U};
    }
    // For "a:item" the parts "a" and "item" are each held to the limit, so a whole qualified name
    // may be longer than kMaxNameBytes. Only the first colon splits.
    static bool nameWithin(BSTR name) {
        const std::u16string_view qualified = view(name);
        const std::size_t colon = qualified.find(u':');
        if (colon == std::u16string_view::npos)
            return utf8Length(qualified) <= kMaxNameBytes;
        return utf8Length(qualified.substr(0, colon)) <= kMaxNameBytes &&
               utf8Length(qualified.substr(colon + 1)) <= kMaxNameBytes;
    }
    // A node with no string value counts as 0 bytes. Length is counted in UTF-8, so "é" is one
    // UTF-16 unit but 2 bytes.
    static std::size_t valueLength(IXMLDOMNode* node) {
        OwnedVariant value;
        if (FAILED(node->get_nodeValue(&value)) || V_VT(&value.get()) != VT_BSTR)
            return 0;
        return utf8Length(view(V_BSTR(&value.get())));
    }

    // Checks the element's own name, then its attributes, then its content. The depth test comes
    // before children() is entered, and as the two methods call each other it is also what bounds
    // the recursion.
    const char* element(IXMLDOMNode* node, int depth) {
        if (depth > kMaxElementDepth)
            return xml_reason::kDepth;
        Bstr name;
        if (SUCCEEDED(node->get_nodeName(name.out())) && !nameWithin(name.get()))
            return xml_reason::kName;
        ComRef<IXMLDOMNamedNodeMap> attributes;
        if (SUCCEEDED(node->get_attributes(attributes.out())) && attributes) {
            // If the length cannot be read, count stays 0 and the loop is skipped.
            long count = 0;
            attributes->get_length(&count);
            for (long i = 0; i < count; ++i) {
                ComRef<IXMLDOMNode> attribute;
                if (FAILED(attributes->get_item(i, attribute.out())) || !attribute)
                    continue;
                Bstr attributeName;
                if (SUCCEEDED(attribute->get_nodeName(attributeName.out())) &&
                    !nameWithin(attributeName.get()))
                    return xml_reason::kName;
                if (valueLength(attribute.get()) > kMaxValueBytes)
                    return xml_reason::kAttributeValue;
            }
        }
        return children(node, depth);
    }

    // Runs through one sibling list and descends through element(). The text total restarts at
    // each child element but not at comments or instructions: "ab<!-- x -->cd" counts as one run
    // of 4 bytes, "ab<b/>cd" as two runs of 2. Text inside the child element is counted by its own
    // call.
    const char* children(IXMLDOMNode* parent, int depth) {
        std::size_t text = 0;  // since the last tag
        ComRef<IXMLDOMNode> child;
        if (FAILED(parent->get_firstChild(child.out())))
            return nullptr;
        while (child) {
            // If the type cannot be read it stays NODE_INVALID, and the node falls through to the
            // default case.
            DOMNodeType type = NODE_INVALID;
            child->get_nodeType(&type);
            const char* passed = nullptr;
            switch (type) {
                case NODE_ELEMENT:
                    text = 0;
                    passed = element(child.get(), depth + 1);
                    break;
                case NODE_TEXT:
                case NODE_CDATA_SECTION:
                    text += valueLength(child.get());
                    if (text > kMaxValueBytes)
                        passed = xml_reason::kText;
                    break;
                case NODE_COMMENT:
                    if (valueLength(child.get()) > kMaxValueBytes)
                        passed = xml_reason::kComment;
                    break;
                case NODE_PROCESSING_INSTRUCTION: {
                    Bstr target;
                    if (SUCCEEDED(child->get_nodeName(target.out())) && !nameWithin(target.get()))
                        passed = xml_reason::kName;
                    else if (valueLength(child.get()) > kMaxValueBytes)
                        passed = xml_reason::kInstruction;
                    break;
                }
                default:
                    break;
            }
            if (passed)
                return passed;
            // The next sibling is fetched while child still holds the current node. A failed call
            // leaves next null, which ends the loop.
            ComRef<IXMLDOMNode> next;
            if (FAILED(child->get_nextSibling(next.out())))
                next.reset();
            child = std::move(next);
        }
        return nullptr;
    }
};

}  // namespace

// Either leaves a fully configured DOM or raises error 429, so the other methods use m_document
// without testing it.
MsxmlDocument::MsxmlDocument() {
    CLSID domClass{};
    HRESULT status = CLSIDFromProgID(L"Msxml2.DOMDocument.6.0", &domClass);
    if (SUCCEEDED(status))
        status = CoCreateInstance(domClass, nullptr, CLSCTX_INPROC_SERVER, kIXMLDOMDocument2,
                                  m_document.outVoid());
    if (FAILED(status) || !m_document)
        throw AutomationError(kCannotCreateObject,
                              u"ActiveX component can't create object: Msxml2.DOMDocument.6.0");
    // Loading must be synchronous because load inspects the tree as soon as the parser returns.
    // With white space preserved, text nodes of only spaces and line breaks stay in the tree and
    // count towards the text limit.
    const bool configured = SUCCEEDED(m_document->put_async(VARIANT_FALSE)) &&
                            SUCCEEDED(m_document->put_validateOnParse(VARIANT_FALSE)) &&
                            SUCCEEDED(m_document->put_resolveExternals(VARIANT_FALSE)) &&
                            SUCCEEDED(m_document->put_preserveWhiteSpace(VARIANT_TRUE));
    // Holds the BSTR for the call and frees it afterwards, also when the configuration error is
    // raised.
    OwnedVariant xpath;
    V_VT(&xpath.get()) = VT_BSTR;
    V_BSTR(&xpath.get()) = toBstr(u"XPath");
    if (!configured || !setProperty(m_document.get(), L"SelectionLanguage", xpath.get()))
        throw AutomationError(kCannotCreateObject, u"The XML DOM could not be configured");
    // Not every implementation knows these; the load checks for a DOCTYPE itself.
    setProperty(m_document.get(), L"ProhibitDTD", boolValue(true));
    setProperty(m_document.get(), L"AllowXsltScript", boolValue(false));
    setProperty(m_document.get(), L"AllowDocumentFunction", boolValue(false));
}

MsxmlDocument::~MsxmlDocument() = default;

void MsxmlDocument::releaseNodes() noexcept {
    m_nodes.clear();
}

// The handle is built from the raw pointer before the reference is moved into the list, as node
// can no longer be relied on after the move. Asking for the same node twice stores two references,
// so the list grows with queries until the next load.
XmlElement MsxmlDocument::keep(ComRef<IXMLDOMNode> node) const {
    const XmlElement element{node.get()};
    m_nodes.push_back(std::move(node));
    return element;
}

// The order of checks matters: size before memory is taken, NUL bytes before parsing, and the
// document type and limits on the finished tree. Failures come back as a result, not an exception,
// and leave m_loaded false, so documentElement then gives an empty handle.
XmlLoadResult MsxmlDocument::load(const Text& path) {
    releaseNodes();
    m_loaded = false;
    // For failures that have no place in the text: the three position fields are 0, the source
    // text is empty and the path serves as the url.
    const auto fail = [&](XmlLoadStatus status, int32_t code, Text reason) {
        return XmlLoadResult{status, {code, std::move(reason), 0, 0, 0, {}, path}};
    };
    const auto unreadable = [&](DWORD error) {
        return fail(XmlLoadStatus::FileUnreadable, static_cast<int32_t>(error),
                    u"The file cannot be read");
    };
    // CreateFileW takes a NUL-terminated string, so a path such as "a.xml", NUL, "b" would open
    // a.xml instead of being rejected.
    if (path.find(u'\0') != Text::npos)
        return unreadable(ERROR_INVALID_NAME);
    // Sharing is for reading only: the open fails while another process has the file open for
    // writing, and no one can open it for writing until the handle closes on return.
    const FileHandle file{CreateFileW(wide(path), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!file)
        return unreadable(GetLastError());
    // Folders, pipes and devices are no document.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return unreadable(ERROR_INVALID_FUNCTION);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        return unreadable(GetLastError());
    // The comparison uses the full 64-bit size, before the narrowing casts to ULONG and DWORD
    // further down.
    const auto bytes = static_cast<std::uint64_t>(size.QuadPart);
    if (bytes > kMaxDocumentBytes)
        return fail(XmlLoadStatus::LimitExceeded, kXmlCodeFileTooLarge,
                    fromUtf8(fileTooLargeReason(bytes)));

    ByteArray content;
    if (!content.allocate(static_cast<ULONG>(bytes)))
        return fail(XmlLoadStatus::OutOfMemory, E_OUTOFMEMORY, u"Out of memory");
    ULONG read = 0;
    // ReadFile may deliver less than asked, so the loop continues until the measured size is
    // reached. Zero bytes means the end came early: with a size of 100 and reads of 60 and then 0,
    // read ends at 60 and the array is cut to 60. Bytes added after the size was taken are not
    // read.
    while (read < bytes) {
        DWORD got = 0;
        if (!ReadFile(file.get(), content.data() + read, static_cast<DWORD>(bytes - read), &got,
                      nullptr))
            return unreadable(GetLastError());
        if (got == 0)
            break;
        read += got;
    }
    if (!content.shrinkTo(read))
        return fail(XmlLoadStatus::OutOfMemory, E_OUTOFMEMORY, u"Out of memory");
    // The parser would end the document at a NUL byte and load what came before.
    if (const std::optional<NulPosition> nul = findNulCharacter(content.bytes())) {
        return XmlLoadResult{XmlLoadStatus::NotWellFormed,
                             {kXmlCodeInvalidCharacter,
                              fromUtf8(xml_reason::kNul),
                              nul->line,
                              nul->column,
                              static_cast<int32_t>(nul->offset),
                              {},
                              path}};
    }

    VARIANT_BOOL loaded = VARIANT_FALSE;
    const HRESULT status = m_document->load(content.value(), &loaded);
    // Tested before the general failure, which would otherwise report a lack of memory as a
    // malformed document.
    if (status == E_OUTOFMEMORY)
        return fail(XmlLoadStatus::OutOfMemory, E_OUTOFMEMORY, u"Out of memory");
    // A document that does not parse can still come back with a success code, S_FALSE, so the
    // loaded flag has to be checked as well.
    if (FAILED(status) || loaded != VARIANT_TRUE) {
        XmlLoadResult result{XmlLoadStatus::NotWellFormed, {}};
        result.error.url = path;
        readParseError(m_document.get(), result.error);
        return result;
    }
    // Without a DOCTYPE the call can succeed and return null, so the pointer decides.
    ComRef<IXMLDOMDocumentType> doctype;
    if (SUCCEEDED(m_document->get_doctype(doctype.out())) && doctype)
        return fail(XmlLoadStatus::Refused, 0, u"A document type declaration is not allowed");
    if (const char* limit = LimitWalk().walk(m_document.get()))
        return fail(XmlLoadStatus::LimitExceeded, kXmlCodeLimit, fromUtf8(limit));
    // The parser drops a last code unit cut short, so a file cut short would pass as whole.
    if (const std::optional<TruncatedCharacter> cut = findTruncatedCharacter(content.bytes())) {
        return XmlLoadResult{XmlLoadStatus::NotWellFormed,
                             {kXmlCodeInvalidCharacter,
                              fromUtf8(truncatedCharacterReason(*cut)),
                              cut->position.line,
                              cut->position.column,
                              static_cast<int32_t>(cut->position.offset),
                              {},
                              path}};
    }
    // Set last, so a document that parsed but failed a later check is never handed out.
    m_loaded = true;
    return {};
}

// An empty handle stands for no successful load or no root; the other queries accept it and answer
// with an empty result.
XmlElement MsxmlDocument::documentElement() const {
    if (!m_loaded)
        return {};
    ComRef<IXMLDOMElement> root;
    if (FAILED(m_document->get_documentElement(root.out())) || !root)
        return {};
    return keep(std::move(root));
}

Text MsxmlDocument::baseName(XmlElement element) const {
    return element ? baseNameOf(nodeOf(element)) : Text{};
}

// Direct children only, in document order; text, comments and elements in a namespace are left
// out.
std::vector<XmlElement> MsxmlDocument::childElements(XmlElement element) const {
    std::vector<XmlElement> children;
    if (!element)
        return children;
    ComRef<IXMLDOMNode> child;
    if (FAILED(nodeOf(element)->get_firstChild(child.out())))
        return children;
    while (child) {
        // keep receives a copy of the reference, because child is still needed to reach the next
        // sibling.
        if (isElementInNoNamespace(child.get()))
            children.push_back(keep(child));
        ComRef<IXMLDOMNode> next;
        if (FAILED(child->get_nextSibling(next.out())))
            next.reset();
        child = std::move(next);
    }
    return children;
}

// Filters the result of childElements by exact, case-sensitive name. Children that do not match
// have been added to m_nodes too and stay there until the next load.
std::vector<XmlElement> MsxmlDocument::selectChildren(XmlElement element, TextView name) const {
    std::vector<XmlElement> selected;
    for (XmlElement child : childElements(element)) {
        if (baseNameOf(nodeOf(child)) == name)
            selected.push_back(child);
    }
    return selected;
}

// Separates a missing attribute (nullopt) from one that is there without a string value (empty
// text). getNamedItem can succeed without finding anything, hence the extra test of found.
std::optional<Text> MsxmlDocument::attribute(XmlElement element, TextView name) const {
    if (!element)
        return std::nullopt;
    ComRef<IXMLDOMNamedNodeMap> attributes;
    if (FAILED(nodeOf(element)->get_attributes(attributes.out())) || !attributes)
        return std::nullopt;
    const Bstr wanted{Text(name)};
    ComRef<IXMLDOMNode> found;
    if (FAILED(attributes->getNamedItem(wanted.get(), found.out())) || !found)
        return std::nullopt;
    OwnedVariant value;
    if (FAILED(found->get_nodeValue(&value)))
        return std::nullopt;
    if (V_VT(&value.get()) != VT_BSTR)
        return Text{};
    return fromBstr(V_BSTR(&value.get()));
}

int32_t MsxmlDocument::lineOf(XmlElement) const {
    return 0;
}

int32_t MsxmlDocument::lineOfAttribute(XmlElement, TextView) const {
    return 0;
}

// Gives qualified names, prefix included, unlike baseName. The DOM lists namespace declarations
// among the attributes, so an element with xmlns:a and a:id yields only "a:id".
std::vector<Text> MsxmlDocument::attributeNames(XmlElement element) const {
    std::vector<Text> names;
    if (!element)
        return names;
    ComRef<IXMLDOMNamedNodeMap> attributes;
    if (FAILED(nodeOf(element)->get_attributes(attributes.out())) || !attributes)
        return names;
    long count = 0;
    attributes->get_length(&count);
    for (long i = 0; i < count; ++i) {
        ComRef<IXMLDOMNode> item;
        Bstr name;
        if (FAILED(attributes->get_item(i, item.out())) || !item ||
            FAILED(item->get_nodeName(name.out())))
            continue;
        // rfind from position 0 matches only at the start of the name, so the test is for the
        // prefix "xmlns:"; an attribute called "xmlnsx" is kept.
        const Text text = name.text();
        if (text == u"xmlns" || text.rfind(u"xmlns:", 0) == 0)
            continue;
        names.push_back(text);
    }
    return names;
}

std::unique_ptr<XmlDocument> MsxmlDomFactory::createDocument() {
    return std::make_unique<MsxmlDocument>();
}

}  // namespace kelvarin::windows
