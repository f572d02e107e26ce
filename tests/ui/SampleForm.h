// A small form with one control of every kind, nested containers and an event log, shared by
// the ui tests.
#pragma once

#include <string>
#include <vector>

#include "automation/Text.h"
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

namespace kelvarin::ui::test {

// Builds a form in memory, gives its controls captions and contents, and records their events as
// text in one log. The control members are references to what form.create returned, so form has to
// stay the first member: the later initializers call it. The handlers capture this, so an object
// must stay where it was built. Tests adjust the controls, call open() and then compare the log.
struct SampleForm {
    Form form{u"frmSample"};
    Frame& fraOptions = form.create<Frame>(u"fraOptions", {240, 240, 4000, 1500});
    Panel& pnlModes = form.create<Panel>(u"pnlModes", fraOptions, {90, 240, 3800, 800});
    // optA and optB sit two containers deep and optOther only one, so a state set on the frame or
    // on the panel reaches a different set of buttons.
    OptionButton& optA = form.create<OptionButton>(u"optA", pnlModes, {0, -30, 3000, 255});
    OptionButton& optB = form.create<OptionButton>(u"optB", pnlModes, {0, 240, 3000, 255});
    OptionButton& optOther =
        form.create<OptionButton>(u"optOther", fraOptions, {90, 1100, 3000, 255});
    CheckBox& chkFlag = form.create<CheckBox>(u"chkFlag", {240, 1900, 1695, 375});
    Label& lblName = form.create<Label>(u"lblName", {240, 2400, 1095, 315});
    TextBox& txtName = form.create<TextBox>(u"txtName", {1400, 2400, 2175, 315});
    ComboBox& cboType = form.create<ComboBox>(u"cboType", {1400, 2800, 1215, 315});
    TextBox& txtCount = form.create<TextBox>(u"txtCount", {1400, 3200, 480, 285});
    UpDown& udCount = form.create<UpDown>(u"udCount", {1880, 3200, 255, 285});
    Button& cmdOK = form.create<Button>(u"cmdOK", {4500, 360, 1215, 375});
    Grid& grd = form.create<Grid>(u"grd", {240, 3700, 5000, 1500});

    std::vector<std::string> log;

    SampleForm() {
        form.setCaption(u"Sample");
        form.setKeyPreview(true);
        fraOptions.setCaption(u"&Options");
        optA.setCaption(u"Option &A");
        optB.setCaption(u"Option &B");
        chkFlag.setCaption(u"&Flag");
        lblName.setCaption(u"&Name:");
        cmdOK.setCaption(u"&OK");
        cboType.addItem(u"Scalar");
        cboType.addItem(u"Vector");
        // With the maximum at 3, a step up from 3 leaves the spinner where it is.
        udCount.setMax(3);
        udCount.setBuddy(&txtCount);
        // Columns run from 0 to 4, so column 5 is the first that does not exist.
        grd.setCols(5);
        optA.onClick([this] { log.push_back("optA_Click"); });
        optB.onClick([this] { log.push_back("optB_Click"); });
        optOther.onClick([this] { log.push_back("optOther_Click"); });
        chkFlag.onClick(
            [this] { log.push_back("chkFlag_Click " + std::to_string(chkFlag.value())); });
        txtName.onClick([this] { log.push_back("txtName_Click"); });
        cboType.onClick([this] { log.push_back("cboType_Click " + toUtf8(cboType.text())); });
        cmdOK.onClick([this] { log.push_back("cmdOK_Click"); });
        grd.onClick([this] {
            log.push_back("grd_Click " + std::to_string(grd.row()) + "," +
                          std::to_string(grd.col()));
        });
        grd.onScroll([this] {
            log.push_back("grd_Scroll " + std::to_string(grd.topRow()) + "," +
                          std::to_string(grd.leftCol()));
        });
    }

    // Loaded and shown, as a modal host leaves it for a script, with the log emptied.
    void open() {
        form.show();
        // Entries from setup and loading go, so a test's log begins with its own first action.
        log.clear();
    }
};

}  // namespace kelvarin::ui::test
