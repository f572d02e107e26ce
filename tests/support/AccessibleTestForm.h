// A small form for the renderers' accessibility tests: a frame holding a grid of two
// parameters, the second one marked as the current row, and a check box, a label, its text box
// and that text box's spinner.
#pragma once

#include "ui/CheckBox.h"
#include "ui/Container.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "ui/UpDown.h"

namespace kelvarin::test {

struct AccessibleForm {
    ui::Form form{u"frmAccessible"};
    ui::Frame& fraList = form.create<ui::Frame>(u"fraList", {120, 120, 5000, 1800});
    ui::Grid& grd = form.create<ui::Grid>(u"grd", fraList, {120, 240, 4700, 1400});
    ui::CheckBox& chkR = form.create<ui::CheckBox>(u"chkR", {120, 2100, 1500, 255});
    ui::Label& lblCount = form.create<ui::Label>(u"lblCount", {120, 2500, 1300, 255});
    ui::TextBox& txtCount = form.create<ui::TextBox>(u"txtCount", {1500, 2500, 480, 285});
    ui::UpDown& udCount = form.create<ui::UpDown>(u"udCount", {1980, 2500, 255, 285});

    AccessibleForm() {
        form.setCaption(u"Accessible");
        form.setClientSize(5400, 3100);
        fraList.setCaption(u"Parameter List");
        chkR.setCaption(u"&R Function");
        lblCount.setCaption(u"Repeat &Count:");
        udCount.setBuddy(&txtCount);
        grd.setCols(3);
        grd.setRows(3);
        grd.setText(0, 1, u"Name");
        grd.setText(0, 2, u"Data Type");
        grd.setText(1, 1, u"alpha");
        grd.setText(1, 2, u"numeric");
        grd.setText(2, 1, u"beta");
        grd.setText(2, 2, u"string");
        grd.setText(2, 0, u">>");
    }
};

}  // namespace kelvarin::test
