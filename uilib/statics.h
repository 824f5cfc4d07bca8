// Small windows of the library: a drawing surface whose parent paints it, a static text in its own
// colours, a tab control that carries the focus into the selected page, and fonts sized in points
// for the device that draws them.
#pragma once

#include <wx/font.h>
#include <wx/notebook.h>
#include <wx/window.h>

#include <string>

class wxDC;

class CMehrStatic : public wxWindow {
 public:
  CMehrStatic(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
  // The DC of the paint now running (valid only while the parent handles QUARNM_MEHRZEICHNEN).
  wxDC* MalDC() const { return m_pDC; }

 private:
  wxDC* m_pDC = nullptr;
};

class CTextControl : public wxWindow {
 public:
  CTextControl(wxWindow* parent, wxWindowID id, const wxString& text, const wxColour& vorn, const wxColour& hinten);
  // Replaces the static text `id` of `dialog` by a coloured one in the same place.
  static CTextControl* SubclassWithColors(int id, wxWindow* dialog, const wxColour& vorn, const wxColour& hinten);

  wxColour m_Vorn;
  wxColour m_Hinten;

 protected:
  wxSize DoGetBestSize() const override;
};

class CQUARNCtrlTab : public wxNotebook {
 public:
  CQUARNCtrlTab(wxWindow* parent, wxWindowID id);
  // Where the focus goes when it enters the tab control (forward: true).
  void FokusInSeite(bool vorwaerts);

  bool m_bGeklickt = false;
};

class CQUARNFont : public wxFont {
 public:
  // A font `height` tenths of a point high (`width` 0: natural width) for a device of
  // `pixelsPerInch`; style bits 1 bold, 2 italic, 4 underline, 8 strike-out.
  bool CreateForDC(double pixelsPerInch, const std::string& face, int height, int width, int escapement,
                   unsigned style);
  // For a screen DC: its resolution; for a printer DC: page pixels over page millimetres.
  bool CreateForDC(wxDC& dc, const std::string& face, int height, int width, int escapement, unsigned style,
                   bool screen);
  int PixelHoehe() const { return m_nPixel; }

 private:
  int m_nPixel = 0;
};
