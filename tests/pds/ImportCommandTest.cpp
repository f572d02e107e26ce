// LoadPDS from the host's call to the host's dictionary: the chooser, the missing file, and the
// multi-function output with its exact keys, order and subtypes.
#include "component/ComponentState.h"
#include "entry/clsWizDlgs.h"
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {
namespace {

// Each test drives the command through the inherited fakes: the file dialog, the file system, the
// message boxes and a recording dictionary that plays the host's. The fixture adds one helper that
// runs a complete import and one that reduces the dictionary's log to its changes.
class ImportCommand : public PdsTest {
  protected:
    // Chooses a package with xml through the file dialog and runs LoadPDS.
    void load(std::string_view xml, std::vector<MsgAnswer> answers = {}) {
        // The package is written to disk and its path is also registered with the fake file
        // system. Without the registration the command would stop at the missing-file message, as
        // it does for a path that is only chosen in the dialog.
        const Text path = write("import.pds", xml);
        fakes.fs->addFile(path);
        fakes.files->choose(path);
        // Answers are queued before the command runs and in the order the prompts will appear,
        // because the command asks for them while it is running and the test cannot step in
        // between.
        for (const MsgAnswer answer : answers)
            fakes.boxes->answer(answer);
        EXPECT_TRUE(wiz.LoadPDS(dict).isEmpty());
        // Nothing may be left in either queue. A dialog that was not opened, or a prompt that the
        // test expected but the import did not show, fails here even when the dictionary ends up
        // right.
        EXPECT_EQ(fakes.files->pendingResults(), 0U);
        EXPECT_EQ(fakes.boxes->pendingAnswers(), 0U);
    }
    // Reads are logged beside changes, and the name check reads the dictionary during an import.
    // Dropping entries that start with "read " leaves the removeAll, add and set entries in the
    // order they happened, so a test can compare the exact write sequence.
    std::vector<std::string> writes() const {
        std::vector<std::string> found;
        for (const auto& entry : dict->log) {
            if (entry.rfind("read ", 0) != 0)
                found.push_back(entry);
        }
        return found;
    }

    clsWizDlgs wiz;
};

// The two functions differ where the output can differ. Second has two inputs and one output, a
// repeated parameter, a property, and a data type for its first input only, so the second input
// shows what is written when no DATATYPE names it.
const std::string kTwoFunctions = package(
    function("First", simpleBody(), R"(DESCRIPTION="one")") +
    function(
        "Second",
        R"(<FUNCTIONDEF A_TYPE="1" ISORDERSIG="true" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1" REPEATEDPARAMETER="1"/>)"
        R"(<PARAMETERTYPE INDEX="1" NAME="a" TYPE="2" INPARAMETER="true"/>)"
        R"(<PARAMETERTYPE INDEX="2" NAME="b" TYPE="1" INPARAMETER="true"/>)"
        R"(<PARAMETERTYPE INDEX="1" NAME="r" TYPE="2" INPARAMETER="false"/>)"
        R"(<FUNC_PATTERNS><FUNC_PATTERN><DATATYPE INDEX="1" TYPE="9" INPARAMETER="true"/></FUNC_PATTERN></FUNC_PATTERNS>)"
        R"(<FUNC_PROPERTYSET><FUNC_PROPERTY NAME="k" TYPE="short" DEFAULT="3" DESCRIPTION="size"/></FUNC_PROPERTYSET>)"));

TEST_F(ImportCommand, CancellingTheChooserChangesNothing) {
    dict->preset(u"FuncName", Text(u"kept"));
    fakes.files->cancel();
    EXPECT_TRUE(wiz.LoadPDS(dict).isEmpty());
    // The dictionary is stored as the shared one before the chooser opens, so it is in place even
    // after a cancel.
    EXPECT_EQ(goSD(), dict);
    const auto& entries = fakes.transcript->entries();
    // One entry means the dialog was shown and no message box followed it. The size is asserted
    // because the next check indexes the list.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(std::get<FileDialogShown>(entries[0]),
              (FileDialogShown{u"Select PDS file", u"PDS Files (*.pds)|*.pds|", 4, u"", u""}));
    // Presetting a key leaves no log entry, so an empty log proves that the command neither read
    // nor changed the dictionary.
    EXPECT_TRUE(dict->log.empty());
}

// The error is caught inside the command and shown under the name Form_Activate, not LoadPDS, and
// the dictionary is never touched.
TEST_F(ImportCommand, AChooserThatFailsEndsTheCommandQuietly) {
    fakes.files->fail(AutomationError(err::kInvalidCall, u"no dialog"));
    wiz.LoadPDS(dict);
    EXPECT_EQ(shown(), std::vector{errorBox(u"Form_Activate", u"0x5: no dialog")});
    EXPECT_TRUE(dict->log.empty());
}

TEST_F(ImportCommand, AFileThatDoesNotExistIsReported) {
    // The path is chosen but not added to the fake file system, which is what makes it a missing
    // file.
    fakes.files->choose(u"/nowhere/pkg.pds");
    wiz.LoadPDS(dict);
    EXPECT_EQ(shown(), std::vector{okBox(u"Kelvarin", u"File '/nowhere/pkg.pds' not found.")});
    EXPECT_TRUE(dict->log.empty());
}

TEST_F(ImportCommand, LoadedFunctionsReplaceTheHostDictionary) {
    // These keys have no function number, unlike the ones the import writes. They disappear
    // through the removeAll that opens the write sequence.
    dict->preset(u"Operation", int16_t{1});
    dict->preset(u"FuncName", Text(u"Old"));
    dict->preset(u"ParamCount", int16_t{0});
    load(kTwoFunctions);
    EXPECT_EQ(shown(), std::vector{summary(2, 0)});
    // Order matters as much as content. Each function's counts follow the items they count, and OK
    // comes last, so its presence tells the host that the earlier writes went through. FPType is
    // logged as set where its neighbours are add. Outputs are numbered after the inputs: Second
    // has two inputs, so its output with INDEX 1 becomes parameter 2_3. The last word of an entry
    // is the subtype stored.
    EXPECT_EQ(writes(), (std::vector<std::string>{
                            "removeAll",
                            "add FuncName1 bstr",
                            "add FuncDesc1 bstr",
                            "add IsOrderSig1 i2",
                            "add Mode1 i4",
                            "set FPType1 i4",
                            "add ParamName1_1 bstr",
                            "add ParamType1_1 i4",
                            "add DataType1_1 i4",
                            "add IOType1_1 i4",
                            "add ParamName1_2 bstr",
                            "add ParamType1_2 i4",
                            "add DataType1_2 i4",
                            "add IOType1_2 i4",
                            "add ParamCount1 i2",
                            "add RepCnt1 i2",
                            "add PropCount1 i2",
                            "add FuncName2 bstr",
                            "add FuncDesc2 bstr",
                            "add IsOrderSig2 i2",
                            "add Mode2 i4",
                            "set FPType2 i4",
                            "add ParamName2_1 bstr",
                            "add ParamType2_1 i4",
                            "add DataType2_1 i4",
                            "add IOType2_1 i4",
                            "add ParamName2_2 bstr",
                            "add ParamType2_2 i4",
                            "add DataType2_2 i4",
                            "add IOType2_2 i4",
                            "add ParamName2_3 bstr",
                            "add ParamType2_3 i4",
                            "add DataType2_3 i4",
                            "add IOType2_3 i4",
                            "add ParamCount2 i2",
                            "add RepCnt2 i2",
                            "add PropName2_1 bstr",
                            "add PropType2_1 i4",
                            "add DefValue2_1 bstr",
                            "add PropDesc2_1 bstr",
                            "add PropCount2 i2",
                            "add FuncCount i2",
                            "add LocOfRIncls bstr",
                            "add OK bstr",
                        }));
    // The sequence above fixes keys and subtypes, and this table fixes contents. For Second,
    // A_TYPE 1 becomes fmTable, TYPE 2 becomes ptVector, and DATATYPE 9 becomes daBstr and moves
    // the object type to ftNNGeneric. The input without a DATATYPE gets daDouble, ParamCount2 is 2
    // + 1 = 3, and the property default stays text.
    const struct {
        const char16_t* key;
        Variant value;
    } values[] = {
        {u"FuncName1", Text(u"First")},     {u"FuncDesc1", Text(u"one")},
        {u"IsOrderSig1", int16_t{0}},       {u"Mode1", int32_t{fmSimple}},
        {u"FPType1", int32_t{ftSimple}},    {u"ParamName1_2", Text(u"y")},
        {u"IOType1_2", int32_t{ioOutput}},  {u"FuncName2", Text(u"Second")},
        {u"IsOrderSig2", int16_t{1}},       {u"Mode2", int32_t{fmTable}},
        {u"FPType2", int32_t{ftNNGeneric}}, {u"ParamType2_1", int32_t{ptVector}},
        {u"DataType2_1", int32_t{daBstr}},  {u"DataType2_2", int32_t{daDouble}},
        {u"ParamCount2", int16_t{3}},       {u"RepCnt2", int16_t{1}},
        {u"PropName2_1", Text(u"k")},       {u"PropType2_1", int32_t{prShort}},
        {u"DefValue2_1", Text(u"3")},       {u"PropDesc2_1", Text(u"size")},
        {u"PropCount1", int16_t{0}},        {u"FuncCount", int16_t{2}},
        {u"LocOfRIncls", Text()},           {u"OK", Text(u"OK")},
    };
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(toUtf8(key));
        EXPECT_EQ(dict->value(key), value);
    }
}

// A_TYPE picks the family and the data type picks the variant. A_TYPE 1 with data type 6 gives
// ftGeneric, but with 14 it gives ftNNGeneric. A_TYPE 3 gives ftAggregation whether or not data
// type 9 is present.
TEST_F(ImportCommand, TheObjectTypeFollowsTheModeAndTheDataTypes) {
    const struct {
        const char* aType;
        int dataType;  // 0: no FUNC_PATTERNS
        int32_t fpType;
    } rows[] = {
        {"2", 0, ftSimple},     {"2", 9, ftNNSimple},    {"1", 6, ftGeneric},
        {"1", 14, ftNNGeneric}, {"3", 0, ftAggregation}, {"3", 9, ftAggregation},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.aType) + "/" + std::to_string(row.dataType));
        // Each row needs a new dictionary. The previous row left FuncName1 holding F, so importing
        // another F into the same one would raise a name conflict prompt for which no answer is
        // queued.
        dict = std::make_shared<RecordingDictionary>();
        std::string body = "<FUNCTIONDEF A_TYPE=\"" + std::string(row.aType) +
                           "\" INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"/>"
                           R"(<PARAMETERTYPE INDEX="1" NAME="x" TYPE="1" INPARAMETER="true"/>)"
                           R"(<PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>)";
        if (row.dataType != 0) {
            body += "<FUNC_PATTERNS><FUNC_PATTERN><DATATYPE INDEX=\"1\" TYPE=\"" +
                    std::to_string(row.dataType) +
                    "\" INPARAMETER=\"true\"/></FUNC_PATTERN></FUNC_PATTERNS>";
        }
        load(package(function("F", body)));
        EXPECT_EQ(dict->value(u"FPType1"), Variant(row.fpType));
    }
}

// Ten inputs take the parameter number to two digits. The single output follows them as number 10
// + 1 = 11, which is also the count.
TEST_F(ImportCommand, NumbersInKeysAreNeverPadded) {
    std::string body = R"(<FUNCTIONDEF A_TYPE="1" INPARAMETERCOUNT="10" OUTPARAMETERCOUNT="1"/>)";
    for (int j = 1; j <= 10; ++j) {
        body += "<PARAMETERTYPE INDEX=\"" + std::to_string(j) + "\" NAME=\"p" + std::to_string(j) +
                "\" TYPE=\"1\" INPARAMETER=\"true\"/>";
    }
    body += R"(<PARAMETERTYPE INDEX="1" NAME="out" TYPE="1" INPARAMETER="false"/>)";
    load(package(function("Wide", body)));
    EXPECT_EQ(dict->value(u"ParamName1_10"), Variant(Text(u"p10")));
    EXPECT_EQ(dict->value(u"ParamName1_11"), Variant(Text(u"out")));
    EXPECT_EQ(dict->value(u"ParamCount1"), Variant(int16_t{11}));
}

TEST_F(ImportCommand, NothingLoadedLeavesTheHostDictionaryAsItWas) {
    dict->preset(u"FuncName", Text(u"kept"));
    // These are four ways to end with no function: skipping the only one, cancelling at it, a
    // package without functions, and a document with another root. The dictionary is shared by the
    // rows on purpose, so the key check after the loop covers them together.
    const struct {
        const char* name;
        std::string xml;
        std::vector<MsgAnswer> answers;
    } rows[] = {
        {"every function skipped", package(function("F", "")), {MsgAnswer::Ok}},
        {"cancelled", package(function("F", "")), {MsgAnswer::Cancel}},
        {"no function object", package(""), {}},
        {"not a package", "<other/>", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The log is emptied per row so that a stray write is reported under the row that made it.
        dict->log.clear();
        load(row.xml, row.answers);
        EXPECT_TRUE(writes().empty());
        EXPECT_FALSE(dict->exists(Variant(Text(u"OK"))));
    }
    EXPECT_EQ(dict->keyNames(), (std::vector<std::string>{"FuncName", "FuncCount"}))
        << "the name check read FuncCount, and reading adds it";
    // The key that the read added holds an empty value, not a zero.
    EXPECT_TRUE(dict->value(u"FuncCount").isEmpty());
}

TEST_F(ImportCommand, AFailedWriteIsReportedAndLeavesNoSuccessMarker) {
    // The clearing counts as a write. Number 1 is removeAll, 2 is FuncName1, 3 is FuncDesc1, and
    // number 4, IsOrderSig1, fails.
    dict->failAtWrite = 4;
    load(kTwoFunctions);
    // The summary comes first because parsing has finished by the time writing starts. The two
    // keys written before the failure remain, and OK is absent because it would have come last.
    EXPECT_EQ(shown(), (std::vector{summary(2, 0), errorBox(u"LoadPDS", u"0x5: write failed")}));
    EXPECT_EQ(dict->keyNames(), (std::vector<std::string>{"FuncName1", "FuncDesc1"}));
}

// LoadPDSFile is LoadPDS with the path given: no dialog, the same boxes and the same keys.
TEST_F(ImportCommand, AGivenPathImportsWithoutTheFileDialog) {
    const Text path = write("given.pds", kTwoFunctions);
    fakes.fs->addFile(path);
    dict->preset(u"FuncName", Text(u"Old"));
    EXPECT_TRUE(wiz.LoadPDSFile(dict, path).isEmpty());
    EXPECT_EQ(goSD(), dict);
    EXPECT_EQ(shown(), std::vector{summary(2, 0)}) << "the summary box, and no file dialog";
    EXPECT_EQ(dict->value(u"FuncCount"), Variant(int16_t{2}));
    EXPECT_EQ(dict->value(u"OK"), Variant(Text(u"OK")));
    // FuncName was preset without a number, and the import writes only numbered names, so it can
    // vanish only through the clearing.
    EXPECT_FALSE(dict->exists(Text(u"FuncName")))
        << "the import replaced the dictionary's contents";
}

TEST_F(ImportCommand, AGivenPathThatNamesNoFileIsTheMissingFileError) {
    for (const Text& path : {Text(u"/nowhere/pkg.pds"), Text()}) {
        SCOPED_TRACE(toUtf8(path));
        // The transcript would otherwise still hold the box from the previous path, and the
        // comparison expects exactly one.
        fakes.transcript->clear();
        wiz.LoadPDSFile(dict, path);
        EXPECT_EQ(shown(), std::vector{okBox(u"Kelvarin", u"File '" + path + u"' not found.")});
        EXPECT_TRUE(dict->log.empty());
    }
}

TEST_F(ImportCommand, AFailedWriteFromAGivenPathIsReportedUnderItsOwnName) {
    const Text path = write("given.pds", kTwoFunctions);
    fakes.fs->addFile(path);
    // The count runs as in the LoadPDS test, so the fourth write fails after the summary. Only the
    // routine name in the error box differs, which tells the two entry points apart.
    dict->failAtWrite = 4;
    wiz.LoadPDSFile(dict, path);
    EXPECT_EQ(shown(),
              (std::vector{summary(2, 0), errorBox(u"LoadPDSFile", u"0x5: write failed")}));
}

}  // namespace
}  // namespace kelvarin::test
