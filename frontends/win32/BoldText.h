// Text in bold that always looks bolder than the regular text beside it: at small sizes some bold
// faces come out thinner and greyer than their regular cut (smoothed where the regular one is
// not), and those are drawn crisp and struck twice instead.
#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace kelvarin::win32 {

class BoldText {
  public:
    // Borrows both fonts, which must outlive it.
    BoldText(HFONT regular, HFONT bold);
    ~BoldText();
    BoldText(const BoldText&) = delete;
    BoldText& operator=(const BoldText&) = delete;

    // As DrawTextW with the bold font selected; the device context's font is left changed.
    void draw(HDC dc, const std::wstring& text, RECT room, UINT format) const;

  private:
    // Whether the bold face gives the text less ink than the regular one does.
    bool faint(const std::wstring& text) const;

    HFONT m_regular;
    HFONT m_bold;
    HFONT m_crisp;  // the bold cut without smoothing
    mutable std::map<std::wstring, bool> m_faint;
};

}  // namespace kelvarin::win32
