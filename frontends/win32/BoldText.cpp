// Bold text measured against its regular cut, and struck twice where the bold one is fainter.
#include "frontends/win32/BoldText.h"

#include <cstdint>

namespace kelvarin::win32 {
namespace {

// The darkness of the text drawn black on white in the font, summed over its pixels.
long long ink(HFONT font, const std::wstring& text) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    RECT box{0, 0, 0, 0};
    // DT_CALCRECT only measures: it sets the box to the text's size and draws nothing.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    // The spare pixels leave room for overhanging glyphs and keep the bitmap from having zero size
    // for empty text.
    box.right += 2;
    box.bottom += 2;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = box.right;
    info.bmiHeader.biHeight = -box.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    long long sum = 0;
    if (section != nullptr) {
        const HGDIOBJ oldBitmap = SelectObject(dc, section);
        SetBkColor(dc, RGB(255, 255, 255));
        // A new DIB section starts out black; the opaque rectangle with no text paints it white.
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                  DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP);
        // GDI may batch drawing calls, so they must be finished before the bits are read directly.
        GdiFlush();
        const auto* pixels = static_cast<const uint32_t*>(bits);
        // One colour byte per pixel is enough: white 255 adds 0, black 0 adds 255, a smoothed grey
        // of 200 adds 55.
        for (LONG i = 0; i < box.right * box.bottom; ++i)
            sum += 255 - static_cast<long long>(pixels[i] & 0xFF);
        // A bitmap still selected into a device context cannot be deleted.
        SelectObject(dc, oldBitmap);
        DeleteObject(section);
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    return sum;
}

HFONT crispCut(HFONT bold) {
    LOGFONTW font{};
    GetObjectW(bold, sizeof font, &font);
    font.lfQuality = NONANTIALIASED_QUALITY;
    return CreateFontIndirectW(&font);
}

}  // namespace

BoldText::BoldText(HFONT regular, HFONT bold)
    : m_regular(regular), m_bold(bold), m_crisp(crispCut(bold)) {}

BoldText::~BoldText() {
    // Only the crisp font is owned here; the other two are borrowed.
    DeleteObject(m_crisp);
}

// Measures each distinct string once and keeps the answer, which holds because the fonts never
// change. Equal ink counts as faint.
bool BoldText::faint(const std::wstring& text) const {
    const auto known = m_faint.find(text);
    if (known != m_faint.end())
        return known->second;
    const bool result = ink(m_bold, text) <= ink(m_regular, text);
    m_faint.emplace(text, result);
    return result;
}

void BoldText::draw(HDC dc, const std::wstring& text, RECT room, UINT format) const {
    const int length = static_cast<int>(text.size());
    // Without a crisp font even faint text falls back to the plain bold one.
    if (m_crisp == nullptr || !faint(text)) {
        SelectObject(dc, m_bold);
        DrawTextW(dc, text.c_str(), length, &room, format);
        return;
    }
    SelectObject(dc, m_crisp);
    DrawTextW(dc, text.c_str(), length, &room, format);
    // The second strike, one pixel to the right, thickens the strokes. room is a copy, so the
    // caller's rectangle stays put.
    OffsetRect(&room, 1, 0);
    DrawTextW(dc, text.c_str(), length, &room, format);
}

}  // namespace kelvarin::win32
