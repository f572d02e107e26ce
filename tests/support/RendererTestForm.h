// A small form with one control of every kind inside nested containers, an in-cell text box on
// the form, and a log of its events, for the renderers' tests.
#pragma once

#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Container.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Keys.h"
#include "ui/Label.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"
#include "ui/UpDown.h"

namespace kelvarin::test {

// Builds a ready-made form and writes its events as strings into log, so a test can drive a
// renderer and compare the whole log at once. The members are references to controls created on
// form, and the constructor sets their contents first and attaches the handlers last. The handlers
// capture this, so the object must stay at its address for as long as its form can raise events.
struct TestForm {
    ui::Form form{u"frmTest"};
    // Members are initialised in the order of their declaration, so form and each container must
    // come before the controls created in them.
    ui::Frame& fraGroup = form.create<ui::Frame>(u"fraGroup", {120, 120, 3000, 1500});
    ui::Panel& pnlOptions = form.create<ui::Panel>(u"pnlOptions", fraGroup, {90, 240, 2800, 700});
    // Positions are relative to the container. The negative top puts this option slightly above
    // its panel: 120 + 240 - 30 = 330 down in the form, and 120 + 90 + 0 = 210 across.
    ui::OptionButton& optOne =
        form.create<ui::OptionButton>(u"optOne", pnlOptions, {0, -30, 2500, 255});
    ui::OptionButton& optTwo =
        form.create<ui::OptionButton>(u"optTwo", pnlOptions, {0, 300, 2500, 255});
    ui::CheckBox& chkFlag = form.create<ui::CheckBox>(u"chkFlag", fraGroup, {90, 1050, 1500, 255});
    ui::Label& lblName = form.create<ui::Label>(u"lblName", {120, 1800, 1000, 315});
    ui::TextBox& txtName = form.create<ui::TextBox>(u"txtName", {1200, 1800, 2000, 315});
    ui::ComboBox& cboKind = form.create<ui::ComboBox>(u"cboKind", {1200, 2200, 1500, 315});
    ui::TextBox& txtCount = form.create<ui::TextBox>(u"txtCount", {1200, 2600, 480, 285});
    // Placed right against its text box: 1200 + 480 = 1680.
    ui::UpDown& udCount = form.create<ui::UpDown>(u"udCount", {1680, 2600, 255, 285});
    ui::Button& cmdGo = form.create<ui::Button>(u"cmdGo", {3400, 120, 1200, 375});
    ui::Button& cmdOK = form.create<ui::Button>(u"cmdOK", {3400, 600, 1200, 375});
    ui::Grid& grd = form.create<ui::Grid>(u"grd", {120, 3000, 4000, 1250});
    // Created last, so it starts on top of the other controls.
    ui::TextBox& txtCell = form.create<ui::TextBox>(u"txtCell", {3400, 1100, 1200, 285});

    std::vector<std::string> log;

    TestForm() {
        form.setCaption(u"Test Form");
        form.setClientSize(4800, 4400);
        form.setKeyPreview(true);
        fraGroup.setCaption(u"Group");
        optOne.setCaption(u"Option &one");
        optTwo.setCaption(u"Option &two");
        chkFlag.setCaption(u"&Flag");
        lblName.setCaption(u"&Name:");
        cmdGo.setCaption(u"&Go");
        cmdOK.setCaption(u"&OK");
        txtCell.setVisible(false);
        cboKind.addItem(u"Scalar");
        cboKind.addItem(u"Vector");
        udCount.setMax(3);
        udCount.setBuddy(&txtCount);
        grd.setCols(5);
        grd.setRows(8);
        // Each cell's text tells its place: row 2, column 3 holds 23, and row 0, column 1 holds 1.
        // Column 0 is left empty. The texts stay distinct because there are fewer than ten
        // columns.
        for (int16_t row = 0; row < grd.rows(); ++row) {
            for (int16_t col = 1; col < grd.cols(); ++col)
                grd.setText(row, col, decimalText(row * 10 + col));
        }
        // Handlers are attached only after the setup above, so nothing that the setup raises gets
        // into the log.
        optOne.onClick([this] { log.push_back("optOne_Click"); });
        optTwo.onClick([this] { log.push_back("optTwo_Click"); });
        // The value is read when the event runs, so the entry shows the state after the click.
        chkFlag.onClick(
            [this] { log.push_back("chkFlag_Click " + std::to_string(chkFlag.value())); });
        txtName.onClick([this] { log.push_back("txtName_Click"); });
        cboKind.onClick([this] { log.push_back("cboKind_Click " + toUtf8(cboKind.text())); });
        cmdGo.onClick([this] { log.push_back("cmdGo_Click"); });
        cmdOK.onClick([this] { log.push_back("cmdOK_Click"); });
        grd.onClick([this] {
            log.push_back("grd_Click " + std::to_string(grd.row()) + "," +
                          std::to_string(grd.col()));
        });
        grd.onScroll([this] {
            log.push_back("grd_Scroll " + std::to_string(grd.topRow()) + "," +
                          std::to_string(grd.leftCol()));
        });
        // The key is logged before the form is unloaded, so Escape leaves its KeyDown entry first
        // and "Unload code" after it. The handler doesn't change key, though it gets it by
        // reference.
        form.onKeyDown([this](int16_t& key, int16_t shift) {
            log.push_back("KeyDown " + std::to_string(key) + "," + std::to_string(shift));
            if (key == ui::keys::kEscape)
                form.unload();
        });
        // Every mode other than CloseBox is logged as "Unload code".
        form.onUnload([this](ui::UnloadMode mode) {
            log.push_back(mode == ui::UnloadMode::CloseBox ? "Unload close box" : "Unload code");
        });
    }
};

}  // namespace kelvarin::test
