// A small host of the component: imports a package, lists its functions, edits the first of them
// in the function editor, driven by a script instead of a person, and writes the edited function
// as a package of its own.
//
//   host-cpp PACKAGE.pds
//
// Exit status 0 when the import loaded at least one function, the edit was committed and the
// edited function could be exported.
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "adapters/linux/LinuxServices.h"
#include "automation/AutomationError.h"
#include "automation/Dictionary.h"
#include "automation/ThreadContext.h"
#include "entry/ExportPDS.h"
#include "entry/clsWizDlgs.h"
#include "ui/HeadlessModalHost.h"
#include "ui/Keys.h"
#include "ui/ModalHost.h"
#include "ui/UserActionDriver.h"

namespace {

using namespace kelvarin;

std::string utf8(const Text& text) {
    return toUtf8(text);
}

// A value as the host shows it; the component writes only text, I2 and I4.
std::string shown(const Variant& value) {
    switch (value.type()) {
        case VarType::BStr:
            return '"' + utf8(value.bstr()) + '"';
        case VarType::I2:
            return std::to_string(value.i2());
        case VarType::I4:
            return std::to_string(value.i4());
        case VarType::Empty:
            return "(empty)";
        default:
            return std::string("(") + varTypeName(value.type()) + ")";
    }
}

// Boxes of a host without a screen: each is printed, and OK answers it. For the prompt with OK
// and Cancel that a bad function brings up, OK skips the function and the import goes on.
class PrintedMessageBoxes final : public MessageBoxService {
  public:
    MsgAnswer show(const MessageBoxRequest& request) override {
        std::cout << "[box] " << utf8(request.title) << ": " << utf8(request.text) << "\n";
        return MsgAnswer::Ok;
    }
};

// The file dialog "chooses" the package named on the command line.
class GivenFileDialog final : public FileDialogService {
  public:
    explicit GivenFileDialog(Text path) : m_path(std::move(path)) {}
    Text showOpen(const FileOpenRequest& request) override {
        std::cout << "[file dialog] " << utf8(request.title) << " -> " << utf8(m_path) << "\n";
        return m_path;
    }

  private:
    Text m_path;
};

Text key(const char16_t* base, int n) {
    return base + decimalText(n);
}
Text key(const char16_t* base, int i, int j) {
    return base + decimalText(i) + u"_" + decimalText(j);
}

// The multi-function form that LoadPDS writes: base name + i, and + i "_" j for the lists.
void printFunctions(HostDictionary& oSD) {
    const int16_t count = oSD.item(u"FuncCount").i2();
    std::cout << count << " function(s), R includes at " << shown(oSD.item(u"LocOfRIncls")) << "\n";
    for (int i = 1; i <= count; ++i) {
        std::cout << i << ". " << utf8(oSD.item(key(u"FuncName", i)).bstr()) << " - "
                  << utf8(oSD.item(key(u"FuncDesc", i)).bstr()) << " (Mode "
                  << shown(oSD.item(key(u"Mode", i))) << ", FPType "
                  << shown(oSD.item(key(u"FPType", i))) << ")\n";
        const int16_t params = oSD.item(key(u"ParamCount", i)).i2();
        for (int j = 1; j <= params; ++j) {
            std::cout << "   parameter " << utf8(oSD.item(key(u"ParamName", i, j)).bstr())
                      << ": ParamType " << shown(oSD.item(key(u"ParamType", i, j))) << ", DataType "
                      << shown(oSD.item(key(u"DataType", i, j))) << ", IOType "
                      << shown(oSD.item(key(u"IOType", i, j))) << "\n";
        }
        const int16_t props = oSD.item(key(u"PropCount", i)).i2();
        for (int j = 1; j <= props; ++j) {
            std::cout << "   property " << utf8(oSD.item(key(u"PropName", i, j)).bstr())
                      << ": PropType " << shown(oSD.item(key(u"PropType", i, j))) << ", default "
                      << shown(oSD.item(key(u"DefValue", i, j))) << "\n";
        }
    }
}

// Function i of an import, in the single-function form the editor reads: the function's own
// keys without its number, "Operation" 1 (an existing function), and the names of the other
// functions under "FuncCount" and "FuncName" + k, so OK can tell a clash.
std::shared_ptr<Dictionary> functionToEdit(HostDictionary& imported, int i) {
    auto oSD = std::make_shared<Dictionary>();
    for (const char16_t* base : {u"FuncName", u"FuncDesc", u"Mode", u"IsOrderSig", u"RepCnt"})
        oSD->setItem(Text(base), imported.item(key(base, i)));
    const int16_t params = imported.item(key(u"ParamCount", i)).i2();
    oSD->setItem(Text(u"ParamCount"), params);
    for (int j = 1; j <= params; ++j) {
        for (const char16_t* base : {u"ParamName", u"ParamType", u"DataType", u"IOType"})
            oSD->setItem(key(base, j), imported.item(key(base, i, j)));
    }
    const int16_t props = imported.item(key(u"PropCount", i)).i2();
    oSD->setItem(Text(u"PropCount"), props);
    for (int j = 1; j <= props; ++j) {
        for (const char16_t* base : {u"PropName", u"PropType", u"DefValue", u"PropDesc"})
            oSD->setItem(key(base, j), imported.item(key(base, i, j)));
    }
    oSD->setItem(Text(u"Operation"), int16_t{1});
    const int16_t count = imported.item(u"FuncCount").i2();
    int16_t others = 0;
    for (int k = 1; k <= count; ++k) {
        if (k == i)
            continue;
        oSD->setItem(key(u"FuncName", ++others), imported.item(key(u"FuncName", k)));
    }
    oSD->setItem(Text(u"FuncCount"), others);
    return oSD;
}

int run(const std::string& package, const std::string& self) {
    // This thread's context for as long as the host uses the component.
    ThreadContext context;
    // Production services for this thread, with this host's boxes and file dialog.
    installLinuxServices(std::make_shared<PrintedMessageBoxes>(),
                         std::make_shared<GivenFileDialog>(fromUtf8(package)));
    // The editor goes to a headless toolkit: each display runs the next queued script.
    auto toolkit = std::make_shared<ui::HeadlessModalHost>();
    ui::installModalHost(toolkit);

    clsWizDlgs wizard;
    wizard.SetHelpFile(fromUtf8(self));  // the help file lies beside the host

    auto imported = std::make_shared<Dictionary>();
    wizard.LoadPDS(imported);
    if (!imported->exists(u"OK")) {
        std::cout << "Nothing was imported.\n";
        return 1;
    }
    printFunctions(*imported);

    auto oSD = functionToEdit(*imported, 1);
    toolkit->enqueue([](ui::UserActionDriver& driver) {
        driver.type(u"txtFuncDesc", u"Weighted sum over a sliding window");
        driver.click(u"cmdAddParam");  // a new input; the name editor opens over its cell
        driver.type(u"edtGrid", u"Weights");
        driver.key(ui::keys::kReturn);  // commits the name
        driver.click(u"OKButton");
    });
    // The one operation without a handler of its own: a failure comes back as an exception.
    wizard.DisplayDialog(oSD);
    if (!oSD->exists(u"OK")) {
        std::cout << "The edit was not committed.\n";
        return 1;
    }
    std::cout << "Edited: " << utf8(oSD->item(u"FuncName").bstr()) << " - "
              << utf8(oSD->item(u"FuncDesc").bstr()) << "\n";
    const int16_t params = oSD->item(u"ParamCount").i2();
    for (int j = 1; j <= params; ++j) {
        std::cout << "   parameter " << utf8(oSD->item(key(u"ParamName", j)).bstr()) << ": IOType "
                  << shown(oSD->item(key(u"IOType", j))) << "\n";
    }

    // The edited function as a package; a real host would write the document to a .pds file.
    const PackageExport exported = ExportPDS(*oSD);
    for (const ExportRefusal& refusal : exported.refusals)
        std::cout << "Not exported: " << utf8(refusal.name) << ": " << utf8(refusal.reason) << "\n";
    if (!exported.succeeded())
        return 1;
    std::cout << "Exported: " << exported.document.size() << " bytes of PDS\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: host-cpp PACKAGE.pds\n";
        return 2;
    }
    try {
        return run(argv[1], argv[0]);
    } catch (const kelvarin::AutomationError& error) {
        std::cerr << "host-cpp: error " << error.number() << ": "
                  << kelvarin::toUtf8(error.description()) << "\n";
    } catch (const std::exception& error) {
        std::cerr << "host-cpp: " << error.what() << "\n";
    }
    return 1;
}
