// Builds the editor's controls at their designed places and connects their events.
#include "editor/frmFuncDlg.h"

namespace kelvarin {

namespace {

using ui::Rect;

// Twips of the designed client area.
constexpr ui::Twips kClientWidth = 10320;
// The lower list frame ends at 4680 + 2000 = 6680, which leaves 220 twips free below it.
constexpr ui::Twips kClientHeight = 6900;
// Column 0 plus four data columns. Form_Load sets widths for columns 0 to 4 and headings for 1 to
// 4, and the designed placement tables apply only while a grid has exactly this many columns.
constexpr int16_t kGridCols = 5;

// Creates a control directly on the form, so rect is in the form's client coordinates.
template <class T>
T& placed(ui::Form& form, const char16_t* name, Rect rect, const char16_t* caption = u"") {
    T& control = form.create<T>(name, rect);
    control.setCaption(caption);
    return control;
}

// Here rect is relative to the container, so a control's place on the form is the sum along its
// chain of containers. The parameter grid at (2640, 360) inside a frame at (240, 2520) lands at
// (2880, 2880), the place CellPlacement.cpp compares against; moving either one makes the editors'
// placement fall back to computed cells.
template <class T>
T& placed(ui::Form& form, const char16_t* name, ui::Container& container, Rect rect,
          const char16_t* caption = u"") {
    T& control = form.create<T>(name, container, rect);
    control.setCaption(caption);
    return control;
}

}  // namespace

// Containers have to exist before the controls placed in them, and m_form before everything. C++
// initializes members in the order the class declares them, not in the order of this list, so the
// declarations must keep that order too. No function data is read here; that waits for Form_Load.
frmFuncDlg::frmFuncDlg()
    : m_form(u"frmFuncDlg"),
      frmFuncInfo(placed<ui::Frame>(m_form, u"frmFuncInfo", {240, 240, 8055, 2055},
                                    u"Function Information")),
      lblFuncName(
          placed<ui::Label>(m_form, u"lblFuncName", frmFuncInfo, {120, 360, 1095, 315}, u"&Name:")),
      txtFuncName(placed<ui::TextBox>(m_form, u"txtFuncName", frmFuncInfo, {1320, 360, 2175, 315})),
      cbxIsOrderSig(placed<ui::CheckBox>(m_form, u"cbxIsOrderSig", frmFuncInfo,
                                         {1320, 840, 1695, 375}, u"Order is significant")),
      cbxRFunc(placed<ui::CheckBox>(m_form, u"cbxRFunc", frmFuncInfo, {1320, 1200, 1335, 195},
                                    u"R Function")),
      lblFuncDesc(placed<ui::Label>(m_form, u"lblFuncDesc", frmFuncInfo, {120, 1560, 1095, 315},
                                    u"D&escription:")),
      txtFuncDesc(
          placed<ui::TextBox>(m_form, u"txtFuncDesc", frmFuncInfo, {1320, 1560, 6615, 315})),
      picFunctionMode(
          placed<ui::Panel>(m_form, u"picFunctionMode", frmFuncInfo, {3690, 270, 4305, 1215})),
      frmFuncMode(placed<ui::Frame>(m_form, u"frmFuncMode", picFunctionMode, {0, 0, 4215, 1095},
                                    u"Function Mode")),
      picFunctionModeOptions(
          placed<ui::Panel>(m_form, u"picFunctionModeOptions", frmFuncMode, {90, 240, 4065, 765})),
      radSimple(placed<ui::OptionButton>(m_form, u"radSimple", picFunctionModeOptions,
                                         {0, -30, 3975, 255},
                                         u"&Simple: Process data one record at a time")),
      radTable(placed<ui::OptionButton>(m_form, u"radTable", picFunctionModeOptions,
                                        {0, 240, 3975, 255}, u"Ta&ble: Process entire table")),
      radAgg(placed<ui::OptionButton>(m_form, u"radAgg", picFunctionModeOptions,
                                      {0, 510, 3975, 255},
                                      u"A&ggregation: Process table with dimensionality")),
      frmParamList(
          placed<ui::Frame>(m_form, u"frmParamList", {240, 2520, 9855, 2000}, u"Parameter List")),
      picParameterList(
          placed<ui::Panel>(m_form, u"picParameterList", frmParamList, {240, 330, 2325, 1125})),
      cmdAddParam(
          placed<ui::Button>(m_form, u"cmdAddParam", picParameterList, {0, 60, 735, 375}, u"&Add")),
      cmdDelParam(placed<ui::Button>(m_form, u"cmdDelParam", picParameterList, {0, 540, 735, 375},
                                     u"De&lete")),
      cmdMvParamUp(placed<ui::Button>(m_form, u"cmdMvParamUp", picParameterList,
                                      {960, 60, 1095, 375}, u"&Move Up")),
      cmdMvParamDwn(placed<ui::Button>(m_form, u"cmdMvParamDwn", picParameterList,
                                       {960, 540, 1095, 375}, u"Mo&ve Down")),
      grdParams(placed<ui::Grid>(m_form, u"grdParams", frmParamList, {2640, 360, 7125, 1500})),
      lblRepeat(placed<ui::Label>(m_form, u"lblRepeat", frmParamList, {240, 1440, 1335, 255},
                                  u"Repeat Count:")),
      txtRepCnt(placed<ui::TextBox>(m_form, u"txtRepCnt", frmParamList, {1560, 1440, 480, 285})),
      udRepCnt(placed<ui::UpDown>(m_form, u"udRepCnt", frmParamList, {2040, 1440, 255, 285})),
      frmPropList(
          placed<ui::Frame>(m_form, u"frmPropList", {240, 4680, 9855, 2000}, u"Property List")),
      picPropertyList(
          placed<ui::Panel>(m_form, u"picPropertyList", frmPropList, {240, 390, 2355, 975})),
      cmdAddProp(
          placed<ui::Button>(m_form, u"cmdAddProp", picPropertyList, {0, 0, 735, 375}, u"A&dd")),
      cmdDelProp(placed<ui::Button>(m_form, u"cmdDelProp", picPropertyList, {0, 480, 735, 375},
                                    u"Dele&te")),
      cmdMvPropUp(placed<ui::Button>(m_form, u"cmdMvPropUp", picPropertyList, {960, 0, 1095, 375},
                                     u"Move &Up")),
      cmdMvPropDwn(placed<ui::Button>(m_form, u"cmdMvPropDwn", picPropertyList,
                                      {960, 480, 1095, 375}, u"Move Do&wn")),
      grdProps(placed<ui::Grid>(m_form, u"grdProps", frmPropList, {2640, 360, 7125, 1500})),
      OKButton(placed<ui::Button>(m_form, u"OKButton", {8880, 360, 1215, 375}, u"&OK")),
      CancelButton(placed<ui::Button>(m_form, u"CancelButton", {8880, 840, 1215, 375}, u"Cancel")),
      cmdHelp(placed<ui::Button>(m_form, u"cmdHelp", {8880, 1320, 1215, 375}, u"Hel&p")),
      edtGrid(placed<ui::TextBox>(m_form, u"edtGrid", {8880, 1800, 1215, 285})),
      cbGrid(placed<ui::ComboBox>(m_form, u"cbGrid", {8880, 2040, 1215, 315})) {
    m_form.setCaption(u"Add Function");
    m_form.setClientSize(kClientWidth, kClientHeight);
    // Lets Form_KeyDown see Escape, Enter and F1 whichever control has the focus.
    m_form.setKeyPreview(true);

    // Hidden, yet still in use: Form_Load fills it from the function's order flag, choosing simple
    // mode clears it, and OK passes its value to the write.
    cbxIsOrderSig.setVisible(false);
    // Form_Load sets the upper limit to one less than the parameter count, so three parameters
    // give 2. OK reads the text box, not this control.
    udRepCnt.setBuddy(&txtRepCnt);
    // The columns must exist before Form_Load sets their widths and headings.
    grdParams.setCols(kGridCols);
    // The parameter columns fit the grid; a horizontal bar would only hide the fifth row.
    grdParams.setScrollBars(ui::ScrollBars::Vertical);
    grdProps.setCols(kGridCols);
    // Both grids share these two editors, which is why they sit on the form itself. Their designed
    // left, top and width are replaced by moveEditorTo when they open; only the height is kept.
    edtGrid.setVisible(false);
    cbGrid.setVisible(false);
    cbGrid.setText(u"Combo1");

    // Connected after the setup above, so none of those changes reaches a handler. Each lambda
    // holds this, so the dialog must stay at the same address while its form can raise events.
    m_form.onLoad([this] { Form_Load(); });
    // The unload mode is dropped: however the form closes, the function is released, and func()
    // raises error 91 until the next load.
    m_form.onUnload([this](ui::UnloadMode) { Form_Unload(); });
    m_form.onKeyDown([this](int16_t& keyCode, int16_t shift) { Form_KeyDown(keyCode, shift); });

    txtFuncName.onClick([this] { txtFuncName_Click(); });
    txtFuncDesc.onClick([this] { txtFuncDesc_Click(); });
    // Setting a box or option from code can run its click handler as well. Form_Load relies on
    // this to apply the loaded function's mode rules, so these must be connected before the form
    // loads.
    cbxIsOrderSig.onClick([this] { cbxIsOrderSig_Click(); });
    cbxRFunc.onClick([this] { cbxRFunc_Click(); });
    radSimple.onClick([this] { radSimple_Click(); });
    radTable.onClick([this] { radTable_Click(); });
    radAgg.onClick([this] { radAgg_Click(); });

    // loadRows disables delete and both move buttons for an empty list, and only the move buttons
    // for a single row.
    cmdAddParam.onClick([this] { cmdAddParam_Click(); });
    cmdDelParam.onClick([this] { cmdDelParam_Click(); });
    cmdMvParamUp.onClick([this] { cmdMvParamUp_Click(); });
    cmdMvParamDwn.onClick([this] { cmdMvParamDwn_Click(); });
    grdParams.onClick([this] { grdParams_Click(); });
    // An open editor is a child of the form, not of the grid, and its placement depends on the
    // scroll position.
    grdParams.onScroll([this] { grdParams_Scroll(); });
    grdParams.onRowColChange([this] { grdParams_RowColChange(); });

    cmdAddProp.onClick([this] { cmdAddProp_Click(); });
    cmdDelProp.onClick([this] { cmdDelProp_Click(); });
    cmdMvPropUp.onClick([this] { cmdMvPropUp_Click(); });
    cmdMvPropDwn.onClick([this] { cmdMvPropDwn_Click(); });
    grdProps.onClick([this] { grdProps_Click(); });
    grdProps.onScroll([this] { grdProps_Scroll(); });
    grdProps.onRowColChange([this] { grdProps_RowColChange(); });

    // Closes the form only after every check has passed and the function is written; a failed
    // check leaves it open.
    OKButton.onClick([this] { OKButton_Click(); });
    // Unloads at once, without committing a pending cell edit.
    CancelButton.onClick([this] { CancelButton_Click(); });
    cmdHelp.onClick([this] { cmdHelp_Click(); });
}

}  // namespace kelvarin
