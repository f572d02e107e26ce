// The hidden file chooser that owns the system's file-open dialog, for a PDS file or an R script.
#pragma once

#include "automation/Text.h"

namespace kelvarin {

inline constexpr char16_t kChooserModePDS[] = u"PDS";
inline constexpr char16_t kChooserModeRScript[] = u"RScript";

// Use one instance per choice: set Caption to a mode, Show, read FileName.
class frmComDlg {
  public:
    // The mode, compared exactly: "PDS" or "RScript"; any other caption gives no title or filter.
    const Text& Caption() const { return m_caption; }
    void Caption(Text sCaption) { m_caption = std::move(sCaption); }
    // The chosen path; empty when the user cancelled or the dialog failed.
    const Text& FileName() const { return m_fileName; }

    // Modal: returns when the file-open dialog has closed. A failure to show the dialog is
    // reported as "Error in Form_Activate" and leaves FileName as it was.
    void Show();

  private:
    void Form_Activate();

    Text m_caption;
    Text m_fileName;
};

}  // namespace kelvarin
