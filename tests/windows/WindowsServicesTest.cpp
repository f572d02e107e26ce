// The Windows adapters against the real system services (under Wine in CI).
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "adapters/windows/AdvapiRegistry.h"
#include "adapters/windows/DispatchDictionary.h"
#include "adapters/windows/MsxmlDocument.h"
#include "adapters/windows/VariantConversion.h"
#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"
#include "adapters/windows/WindowsFileSystem.h"
#include "adapters/windows/WindowsLocale.h"
#include "automation/AutomationError.h"
#include "platform/NarrowText.h"
#include "platform/PathRules.h"

namespace kelvarin::windows {
namespace {

// A fresh folder under the temporary folder, removed with its files at the end.
class TempFolder {
  public:
    // The process id keeps test programs running at the same time apart. Within one program the
    // name stays the same, so two of these must not be alive together: the first to go would take
    // the files of the other's folder from under it.
    TempFolder() {
        wchar_t base[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, base);
        m_path = std::wstring(base) + L"kelvarin-test-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(m_path.c_str(), nullptr);
    }
    // RemoveDirectoryW only removes an empty folder, so the files go first. Only files made
    // through write() are listed; a test that puts a file here in another way has to delete it
    // itself, or the folder stays.
    ~TempFolder() {
        for (const std::wstring& file : m_files)
            DeleteFileW(file.c_str());
        RemoveDirectoryW(m_path.c_str());
    }
    Text path() const { return fromWide(m_path); }
    // The bytes reach the disk without conversion, so the caller's literal decides the encoding.
    // CREATE_ALWAYS replaces a file of the same name. The result is the full path, ready to hand
    // to an adapter.
    Text write(const std::wstring& name, const std::string& bytes) {
        const std::wstring file = m_path + L"\\" + name;
        HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        // The file was opened with share mode 0, which keeps others from opening it; it must be
        // closed before the adapter under test reads it.
        CloseHandle(h);
        m_files.push_back(file);
        return fromWide(file);
    }

  private:
    std::wstring m_path;
    std::vector<std::wstring> m_files;
};

// The byte expectations below hold for code page 1252 alone, so the machine's code page is checked
// first to explain a failure on another setup.
TEST(WindowsHalves, NarrowTextIsTheActiveCodePageAndOnlyTheBackslashSeparates) {
    EXPECT_EQ(GetACP(), 1252U) << "the test machines run code page 1252";
    // Byte 0xE4 is U+00E4 in code page 1252 and in Latin-1 alike, but 0x80 is the euro sign U+20AC
    // only in the former. Widening each byte to a character would give U+0080 and fail here.
    EXPECT_EQ(fromNarrow("R-\xe4\x80"), u"R-\u00e4\u20ac");
    // The length 3 is given because a view built from the pointer alone would end at the NUL,
    // after "a".
    EXPECT_EQ(fromNarrow(std::string_view("a\0b", 3)), Text(u"a\0b", 3)) << "NULs are kept";
    EXPECT_EQ(nativeSeparator(), u'\\');
    EXPECT_TRUE(isPathSeparator(u'\\'));
    EXPECT_FALSE(isPathSeparator(u'/'));
}

TEST(VariantConversion, EveryCoreSubtypeCrossesBothWaysUnchanged) {
    auto object = std::make_shared<ComObjectValue>(nullptr, true);
    const Variant values[] = {Variant(),           Variant(int16_t{-7}), Variant(int32_t{70000}),
                              Variant(2.5),        Variant(true),        Variant(false),
                              Variant(u"t\u00e9"), Variant(Text()),      Variant(OleDate{40000.5})};
    // Each value goes out to a VARIANT and back. The comparison is with the core value, so a pair
    // of conversions that changed the subtype or lost the half in 40000.5 would show.
    for (const Variant& value : values) {
        SCOPED_TRACE(varTypeName(value.type()));
        OwnedVariant native;
        toVariant(value, native.get());
        EXPECT_EQ(fromVariant(native.get()), value);
    }
    // The round trip above can't see a wrong native form that both directions agree on, such as 1
    // for true, so the VARIANT itself is looked at here.
    OwnedVariant native;
    toVariant(Variant(true), native.get());
    EXPECT_EQ(V_BOOL(&native.get()), VARIANT_TRUE) << "COM true is -1";
}

// The expected subtype is one wide enough for the source's range: 200 as UI1 fits int16, 60000 is
// over 32767 and needs int32, and 4000000000 is over 2147483647 and becomes a double. A currency
// counts ten-thousandths, so int64 12345 reads as 1.2345.
TEST(VariantConversion, OtherSubtypesBecomeTheCoreSubtypeThatHoldsThem) {
    struct Row {
        const char* name;
        VARIANT native;
        Variant expected;
    };
    // The setter must write the union member that belongs to the type given, as nothing checks
    // that the two agree. The rows hold plain numbers only, so no VariantClear is needed; a string
    // row would need one.
    auto make = [](VARTYPE type, auto set) {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = type;
        set(v);
        return v;
    };
    const Row rows[] = {
        {"UI1", make(VT_UI1, [](VARIANT& v) { V_UI1(&v) = 200; }), Variant(int16_t{200})},
        {"I1", make(VT_I1, [](VARIANT& v) { V_I1(&v) = -5; }), Variant(int16_t{-5})},
        {"UI2", make(VT_UI2, [](VARIANT& v) { V_UI2(&v) = 60000; }), Variant(int32_t{60000})},
        {"UI4 large", make(VT_UI4, [](VARIANT& v) { V_UI4(&v) = 4000000000U; }),
         Variant(4000000000.0)},
        {"R4", make(VT_R4, [](VARIANT& v) { V_R4(&v) = 0.5F; }), Variant(0.5)},
        {"CY", make(VT_CY, [](VARIANT& v) { V_CY(&v).int64 = 12345; }), Variant(1.2345)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fromVariant(row.native), row.expected);
    }
}

// The try blocks are there because the error number matters and EXPECT_THROW would check only the
// type. ADD_FAILURE is reached just when nothing was thrown. Number 94 is Visual Basic's "Invalid
// use of Null".
TEST(VariantConversion, NullAndArraysAreRefusedWithTheirErrors) {
    VARIANT null;
    VariantInit(&null);
    V_VT(&null) = VT_NULL;
    try {
        fromVariant(null);
        ADD_FAILURE() << "Null converted";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 94);
    }
    VARIANT array;
    VariantInit(&array);
    V_VT(&array) = VT_ARRAY | VT_VARIANT;
    // With no array behind the pointer, the refusal has to come from the type bits and not from
    // looking at elements.
    V_ARRAY(&array) = nullptr;
    try {
        fromVariant(array);
        ADD_FAILURE() << "an array converted";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::kTypeMismatch);
    }
}

// A host's member may hand back references: one level of VT_BYREF|VT_VARIANT is read through,
// a deeper chain or a reference to itself is refused instead of recursing for ever.
TEST(VariantConversion, OneLevelOfVariantReferenceIsReadAndDeeperOnesAreRefused) {
    // Static storage starts out zeroed, which is VT_EMPTY, so these need no VariantInit before the
    // type and value are set.
    static VARIANT number;
    V_VT(&number) = VT_I2, V_I2(&number) = 3;
    static LONG typed = 4;
    static VARIANT typedReference;
    // This target is itself a reference, but to a LONG and not to a VARIANT. Reading it through a
    // VARIANT reference therefore still counts as one level and gives 4.
    V_VT(&typedReference) = VT_BYREF | VT_I4, V_I4REF(&typedReference) = &typed;
    static VARIANT toNumber;
    V_VT(&toNumber) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&toNumber) = &number;
    static VARIANT toItself;
    V_VT(&toItself) = VT_BYREF | VT_VARIANT, V_VARIANTREF(&toItself) = &toItself;
    static VARIANT typedToNothing;
    V_VT(&typedToNothing) = VT_BYREF | VT_BSTR, V_BSTRREF(&typedToNothing) = nullptr;
    struct Row {
        const char* name;
        VARIANT* target;               // what the VT_BYREF|VT_VARIANT value refers to
        std::optional<Variant> value;  // none: error 13
    };
    const Row rows[] = {
        {"to a value", &number, Variant(int16_t{3})},
        {"to a typed reference", &typedReference, Variant(int32_t{4})},
        {"to a reference to a value", &toNumber, std::nullopt},
        {"to a reference to itself", &toItself, std::nullopt},
        {"to a typed reference to nothing", &typedToNothing, std::nullopt},
        {"to nothing", nullptr, std::nullopt},
    };
    // Both outcomes are judged against the row: a value read demands an expected value, an error
    // demands that there is none.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VARIANT reference;
        V_VT(&reference) = VT_BYREF | VT_VARIANT;
        V_VARIANTREF(&reference) = row.target;
        try {
            const Variant read = fromVariant(reference);
            EXPECT_TRUE(row.value);
            // EXPECT_TRUE goes on after a failure, so this keeps an empty optional from being
            // dereferenced when a row that should be refused was read.
            if (row.value) {
                EXPECT_EQ(read, *row.value);
            }
        } catch (const AutomationError& e) {
            EXPECT_FALSE(row.value);
            EXPECT_EQ(e.number(), err::kTypeMismatch);
        }
    }
    // The host returning a VARIANT that refers to itself, or a typed reference to nothing.
    EXPECT_THROW(fromVariant(toItself), AutomationError);
    // In the table this value sat behind a VARIANT reference; here it is passed directly, so the
    // null pointer has to be noticed at the top level too.
    EXPECT_THROW(fromVariant(typedToNothing), AutomationError);
}

// The host's own dictionary, as a script host creates it.
class ScriptingDictionary : public ::testing::Test {
  protected:
    // A failed assertion here skips the test body, but TearDown still runs, perhaps with m_native
    // null and no adapter.
    void SetUp() override {
        CLSID dictionaryClass{};
        ASSERT_HRESULT_SUCCEEDED(CLSIDFromProgID(L"Scripting.Dictionary", &dictionaryClass));
        ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(dictionaryClass, nullptr, CLSCTX_INPROC_SERVER,
                                                  IID_IDispatch,
                                                  reinterpret_cast<void**>(&m_native)));
        dictionary = std::make_unique<DispatchDictionary>(m_native);
    }
    void TearDown() override {
        // The adapter goes first. Release returns the count that is left, so 0 below means that
        // the fixture's reference was the last; with the adapter alive, or a reference leaked by
        // it, the count would be higher.
        dictionary.reset();
        if (m_native) {
            EXPECT_EQ(m_native->Release(), 0U) << "the adapter gave back its reference";
        }
    }

    // Holds the reference that CoCreateInstance gave; TearDown releases it.
    IDispatch* m_native = nullptr;
    std::unique_ptr<DispatchDictionary> dictionary;
};

TEST_F(ScriptingDictionary, KeepsOrderSubtypesAndTheHostsOwnRules) {
    dictionary->setItem(u"FuncName", u"f");
    dictionary->add(u"ParamCount", int16_t{2});
    dictionary->add(u"Mode", int32_t{1});
    dictionary->setItem(u"FuncName", u"g");  // replaced in place
    // Scripting.Dictionary adds a key that is read but missing, with an Empty value. The count
    // below is thus 4, three keys written and this one, and Missing comes last in keys().
    EXPECT_TRUE(dictionary->item(u"Missing").isEmpty());
    EXPECT_EQ(dictionary->count(), 4) << "reading a missing key added it";
    EXPECT_EQ(dictionary->keys(),
              (std::vector<Variant>{u"FuncName", u"ParamCount", u"Mode", u"Missing"}));
    // Items stand in the order of the keys: "g" is still first, since replacing a value doesn't
    // move its key.
    EXPECT_EQ(dictionary->items(), (std::vector<Variant>{u"g", int16_t{2}, int32_t{1}, Variant()}));
    EXPECT_TRUE(dictionary->exists(u"Mode"));
    EXPECT_FALSE(dictionary->exists(u"mode")) << "text keys compare exactly";
    try {
        // Unlike setItem, add refuses a key that is present, and the value 1 must survive the
        // attempt.
        dictionary->add(u"Mode", int32_t{2});
        ADD_FAILURE() << "a second Add of one key succeeded";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::kKeyExists);
    }
    EXPECT_EQ(dictionary->item(u"Mode"), Variant(int32_t{1})) << "the failed Add changed nothing";
    dictionary->removeAll();
    EXPECT_EQ(dictionary->count(), 0);
}

TEST(AdvapiRegistry, ReadsAnsiValuesAndReportsTheSystemsStatuses) {
    AdvapiRegistry registry;
    RegKey key = 0;
    EXPECT_EQ(registry.openKey(kHkeyLocalMachine, "SOFTWARE\\Kelvarin-no-such-key", kKeyRead, key),
              kErrorFileNotFound);
    // The rest of the test uses this key, so a failure ends the test here.
    ASSERT_EQ(registry.openKey(kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                               kKeyRead, key),
              kErrorSuccess);
    uint8_t buffer[1024] = {};
    // bytes works both ways: it goes in as the buffer's capacity and comes back as the size of the
    // value. A text of three characters would give 4, with the NUL at index 3.
    uint32_t type = 0, bytes = sizeof buffer;
    ASSERT_EQ(registry.queryValue(key, "CurrentVersion", type, buffer, bytes), kErrorSuccess);
    EXPECT_EQ(type, kRegSz);
    EXPECT_GT(bytes, 1U);
    EXPECT_EQ(buffer[bytes - 1], 0) << "the count includes the terminating NUL";
    // One byte can't hold the value, whose size was just found to be over 1, so the short buffer
    // must be reported as kErrorMoreData.
    uint8_t tiny[1] = {};
    uint32_t small = sizeof tiny;
    EXPECT_EQ(registry.queryValue(key, "CurrentVersion", type, tiny, small), kErrorMoreData);
    EXPECT_EQ(registry.queryValue(key, "NoSuchValue", type, buffer, bytes), kErrorFileNotFound);
    EXPECT_EQ(registry.closeKey(key), kErrorSuccess);
}

TEST(WindowsFileSystem, TellsFilesFromFolders) {
    TempFolder folder;
    const Text file = folder.write(L"a.txt", "x");
    WindowsFileSystem fs;
    struct Row {
        Text path;
        bool file, folder;
    };
    // The last path goes on after a NUL. A system call that takes a terminated string would stop
    // there and find a.txt, so the path has to be refused on its full length.
    const Row rows[] = {
        {file, true, false},
        {folder.path(), false, true},
        {folder.path() + u"\\missing.txt", false, false},
        {u"", false, false},
        {file + Text(u"\0x", 2), false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(fs.fileExists(row.path), row.file);
        EXPECT_EQ(fs.folderExists(row.path), row.folder);
    }
}

// Month index 0 is January, so index 2 is March, whose German name also tests a letter outside
// ASCII. A locale name the system doesn't know gives an empty optional, not a fallback.
TEST(WindowsLocale, FieldsComeFromTheSystemsLocaleData) {
    const auto us = localeInfoFor(u"en-US");
    ASSERT_TRUE(us);
    EXPECT_EQ(us->name, "en-US");
    EXPECT_EQ(us->decimalSeparator, u".");
    EXPECT_EQ(us->shortDatePattern, u"M/d/yyyy");
    EXPECT_EQ(us->dateOrder, DateOrder::MonthDayYear);
    EXPECT_EQ(us->monthNames[0], u"January");
    EXPECT_EQ(us->dayNames[0], u"Sunday") << "days count from Sunday";
    const auto de = localeInfoFor(u"de-DE");
    ASSERT_TRUE(de);
    EXPECT_EQ(de->decimalSeparator, u",");
    EXPECT_EQ(de->thousandsSeparator, u".");
    // Windows writes "dd.MM.yyyy"; Wine 8's data has the short form without leading zeros.
    EXPECT_TRUE(de->shortDatePattern == u"dd.MM.yyyy" || de->shortDatePattern == u"d.M.yyyy")
        << toUtf8(de->shortDatePattern);
    EXPECT_EQ(de->dateOrder, DateOrder::DayMonthYear);
    EXPECT_EQ(de->longTimePattern, u"HH:mm:ss");
    EXPECT_EQ(de->monthNames[2], u"M\u00e4rz");
    EXPECT_FALSE(localeInfoFor(u"xx-NOWHERE"));
}

TEST(MsxmlDocument, ReadsElementsInNoNamespaceAndTheirAttributes) {
    TempFolder folder;
    // The file mixes what must be told apart: attributes with and without a prefix, a namespace
    // declaration, and a Function in a namespace between two in none.
    const Text path = folder.write(
        L"p.pds",
        "<?xml version=\"1.0\"?>\n<Package name=\"pk\" xmlns:o=\"urn:other\" o:x=\"1\">"
        "<Function name=\"f1\"/><o:Function name=\"other\"/><Note/><Function name=\"f2\"/>"
        "</Package>");
    MsxmlDocument doc;
    ASSERT_TRUE(doc.load(path).loaded());
    const XmlElement root = doc.documentElement();
    ASSERT_TRUE(root);
    EXPECT_EQ(doc.baseName(root), u"Package");
    EXPECT_EQ(doc.attribute(root, u"name"), Text(u"pk"));
    EXPECT_EQ(doc.attribute(root, u"o:x"), Text(u"1"));
    EXPECT_EQ(doc.attribute(root, u"missing"), std::nullopt);
    // The declaration xmlns:o is not reported as an attribute, though it is written like one.
    EXPECT_EQ(doc.attributeNames(root), (std::vector<Text>{u"name", u"o:x"}));
    const auto functions = doc.selectChildren(root, u"Function");
    ASSERT_EQ(functions.size(), 2U) << "the element in a namespace is not selected";
    EXPECT_EQ(doc.attribute(functions[1], u"name"), Text(u"f2"));
    // The root has four child elements; o:Function is left out because it is in a namespace,
    // leaving the two Functions and Note.
    EXPECT_EQ(doc.childElements(root).size(), 3U);
}

TEST(MsxmlDocument, EachFailedLoadHasItsStatusAndLeavesNoElement) {
    TempFolder folder;
    struct Row {
        const char* name;
        Text path;
        XmlLoadStatus status;
    };
    // The first file never closes Function. The last one is well-formed, so its refusal is due to
    // the DOCTYPE alone.
    const Row rows[] = {
        {"not well-formed", folder.write(L"broken.pds", "<Package><Function></Package>"),
         XmlLoadStatus::NotWellFormed},
        {"missing", folder.path() + u"\\missing.pds", XmlLoadStatus::FileUnreadable},
        {"a folder", folder.path(), XmlLoadStatus::FileUnreadable},
        {"DOCTYPE", folder.write(L"dtd.pds", "<!DOCTYPE Package []><Package/>"),
         XmlLoadStatus::Refused},
    };
    // Loaded before each failing file, so that the failed load has an earlier document to discard;
    // on a new object the last check would prove nothing.
    const Text good = folder.write(L"good.pds", "<Package/>");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MsxmlDocument doc;
        ASSERT_TRUE(doc.load(good).loaded());
        const XmlLoadResult result = doc.load(row.path);
        EXPECT_EQ(result.status, row.status);
        EXPECT_FALSE(doc.documentElement()) << "nothing of the earlier document is left";
    }
}

}  // namespace
}  // namespace kelvarin::windows
