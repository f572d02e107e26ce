// The function editor dialog: its controls, its form-level state, and every handler and routine
// of the form under its own name. The handlers live in one file per concern:
//   FormLayout.cpp     building the controls from the designed layout, wiring the events
//   FormLoad.cpp       Form_Load, InitParamGrid, InitPropGrid, Form_Unload, Form_KeyDown
//   CheckForEditing.cpp  the commit of a pending in-cell edit
//   FunctionInfo.cpp   name/description clicks, the mode options, cbxIsOrderSig, ValidateTypes
//   GridClick.cpp      the click frame both grids share and the drop-down list over a cell
//   ParamGrid.cpp      the parameter grid and its buttons
//   PropGrid.cpp       the property grid and its buttons, GetFileName
//   RFunctionMode.cpp  cbxRFunc_Click and SelectRScript
//   CellPlacement.cpp  where an in-cell editor goes over a cell
//   Commit.cpp         OKButton_Click, CancelButton_Click, cmdHelp_Click
//   FuncDlgInstance.cpp  the editor of each thread and its modal display
// Handlers reach oFunc through func() (error 91 instead of a null dereference) and move the
// focus through focusIfLoaded(); setMarker() draws and clears the row marker of either grid.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "automation/HostDictionary.h"
#include "automation/Text.h"
#include "editor/CellPlacement.h"
#include "model/Enumerations.h"
#include "model/clsFunction.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Container.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"
#include "ui/UpDown.h"

namespace kelvarin {

// Lists that cbGrid may hold (iCboList).
enum CboList : int32_t {
    kCboNone = 0,
    kCboParamTypes = 1,
    kCboDataTypes = 2,
    kCboIOTypes = 3,
    kCboPropTypes = 4,
    kCboBoolNames = 5,
};

// The form-level state, kept from Form_Load until the form unloads.
struct FuncDlgState {
    std::shared_ptr<clsFunction> oFunc;
    bool bIsAdd = true;
    bool bFormLoaded = false;
    int16_t iCurParamRow = 0;
    int16_t iCurParamCol = 0;
    int16_t iParamRows = 0;
    bool bEditingParam = false;
    int16_t iCurPropRow = 0;
    int16_t iCurPropCol = 0;
    int16_t iPropRows = 0;
    bool bEditingProp = false;
    int16_t iPropLeftCol = 0;
    bool bReclick = false;
    bool bCheckIdle = true;
    bool bCheckFailed = false;
    int32_t iCboList = kCboNone;
};

class frmFuncDlg {
    // Declared first: the control references below point into the form.
    ui::Form m_form;
    FuncDlgState s;

  public:
    // Builds every control at its designed place with its designed caption and state, and
    // connects the events to the handlers below. Nothing is loaded yet.
    frmFuncDlg();
    frmFuncDlg(const frmFuncDlg&) = delete;
    frmFuncDlg& operator=(const frmFuncDlg&) = delete;

    ui::Form& form() { return m_form; }
    const ui::Form& form() const { return m_form; }
    const FuncDlgState& state() const { return s; }

    // Form events.
    void Form_Load();
    void Form_Unload();
    void Form_KeyDown(int16_t& KeyCode, int16_t Shift);
    void InitParamGrid();
    void InitPropGrid();
    // Commits a pending in-cell edit; false when the pending value was rejected.
    bool CheckForEditing();

    // Function information and mode.
    void txtFuncName_Click();
    void txtFuncDesc_Click();
    void radSimple_Click();
    void radTable_Click();
    void radAgg_Click();
    void cbxIsOrderSig_Click();
    void ValidateTypes();

    // Parameter grid.
    void grdParams_Click();
    void grdParams_Scroll();
    // A key moved the current cell: its row becomes the current row as a click on a cell that
    // opens no editor makes it, and nothing opens.
    void grdParams_RowColChange();
    bool UpdateCurParam();
    void cmdAddParam_Click();
    void cmdDelParam_Click();
    void cmdMvParamUp_Click();
    void cmdMvParamDwn_Click();

    // Property grid.
    void grdProps_Click();
    void grdProps_Scroll();
    void grdProps_RowColChange();
    bool UpdateCurProp();
    void cmdAddProp_Click();
    void AddPropRow(const Text& sName, enumPropType iType, const Text& sDefValue,
                    const Text& sDesc);
    void DeletePropRow(bool bForce);
    void cmdDelProp_Click();
    void cmdMvPropUp_Click();
    void cmdMvPropDwn_Click();
    // The file-name part of a path: the text after its last path separator.
    static Text GetFileName(const Text& sPath);

    // R function mode.
    void cbxRFunc_Click();
    Text SelectRScript();

    // Commit, cancel and help.
    void OKButton_Click();
    void CancelButton_Click();
    void cmdHelp_Click();

    // The controls, by their designed names.
    ui::Frame& frmFuncInfo;
    ui::Label& lblFuncName;
    ui::TextBox& txtFuncName;
    ui::CheckBox& cbxIsOrderSig;
    ui::CheckBox& cbxRFunc;
    ui::Label& lblFuncDesc;
    ui::TextBox& txtFuncDesc;
    ui::Panel& picFunctionMode;
    ui::Frame& frmFuncMode;
    ui::Panel& picFunctionModeOptions;
    ui::OptionButton& radSimple;
    ui::OptionButton& radTable;
    ui::OptionButton& radAgg;
    ui::Frame& frmParamList;
    ui::Panel& picParameterList;
    ui::Button& cmdAddParam;
    ui::Button& cmdDelParam;
    ui::Button& cmdMvParamUp;
    ui::Button& cmdMvParamDwn;
    ui::Grid& grdParams;
    ui::Label& lblRepeat;
    ui::TextBox& txtRepCnt;
    ui::UpDown& udRepCnt;
    ui::Frame& frmPropList;
    ui::Panel& picPropertyList;
    ui::Button& cmdAddProp;
    ui::Button& cmdDelProp;
    ui::Button& cmdMvPropUp;
    ui::Button& cmdMvPropDwn;
    ui::Grid& grdProps;
    ui::Button& OKButton;
    ui::Button& CancelButton;
    ui::Button& cmdHelp;
    ui::TextBox& edtGrid;
    ui::ComboBox& cbGrid;

  private:
    // The caption, which is also the title argument of ShowErrorMessage.
    Text caption() const { return m_form.caption(); }
    // oFunc; error 91 while there is none (before a load created it, after the unload), so a
    // handler reached in that state reports instead of crashing.
    clsFunction& func() const;
    // goSD; error 91 while no dictionary is stored.
    static HostDictionary& hostDictionary();
    // Focus moves happen only once loading has finished (the form is shown by then).
    void focusIfLoaded(ui::Control& control) {
        if (s.bFormLoaded)
            control.setFocus();
    }

    // The row marker of a grid: ">>" in bold in column 0 of row, or an empty cell.
    static void setMarker(ui::Grid& grid, int16_t row, bool bShown) {
        grid.setText(row, 0, bShown ? Text(u">>") : Text());
        grid.setCellBold(row, 0, bShown);
    }

    // Loading one grid: rows 1 to iCount filled by fillRow, row 1 current with the marker, and
    // the Delete / Move buttons disabled as the count requires.
    void loadRows(ui::Grid& grid, int16_t iCount, int16_t& iRows, int16_t& iCurRow,
                  ui::Button& cmdDel, ui::Button& cmdUp, ui::Button& cmdDwn,
                  const std::function<void(int16_t)>& fillRow);

    // What the click frame needs of one grid: its cell state in s and how its cells are placed.
    struct GridClick {
        TextView routine;
        ui::Grid& grid;
        int16_t& iCurRow;
        int16_t& iCurCol;
        const int16_t& iRows;
        bool& bEditing;
        int16_t lastCol;
        CellPlacement (*place)(const ui::Grid& grid, int16_t row, int16_t col);
    };
    using OpenEditor = std::function<void(int16_t r, int16_t c, const CellPlacement& at)>;
    // The click of either grid: the clicked cell (on a reclick, the current one) after the
    // pending edit is committed, the marker moved to it, openEditor run over a data cell, and the
    // cell made current. An editor that fails half-opened is closed again with the clicked row
    // current, as a click on a cell that opens nothing leaves it, so that it cannot commit into
    // the cell that was current before.
    void clickGrid(const GridClick& click, const OpenEditor& openEditor);
    // A key move to the grid's current cell: the pending edit committed first (nothing more
    // when that fails), the marker and the current row and column moved to a data cell, as
    // clickGrid does for a cell that opens no editor.
    void moveGridRow(const GridClick& click);
    GridClick paramGridClick(TextView routine);
    GridClick propGridClick(TextView routine);
    // Shows cbGrid over at, loading entries (less the one left out) when bReload or when it
    // holds another list than iList, and selects the entry select picks from the loaded list.
    void openList(const CellPlacement& at, const std::vector<Text>& entries, int32_t iList,
                  bool bReload, std::optional<std::size_t> leftOut,
                  const std::function<int16_t(const std::vector<Text>&)>& select);
    // The work of the mode handlers and of OK, run under their handlers' reports.
    void chooseMode(enumFuncMode eMode);
    void commitFunction();
};

// This thread's editor, created on first use; every display loads it afresh.
frmFuncDlg& FuncDlg();
// Shows the editor modally through the thread's modal host, returning once it has closed.
// Error 91 when the thread has no modal host; whatever the host raises reaches the caller.
void ShowFuncDlgModal();

}  // namespace kelvarin
