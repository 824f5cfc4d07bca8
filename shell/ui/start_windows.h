// The windows of the program's start: the start screen (a captionless window that closes itself
// after ten seconds or on a click and stays above the main window meanwhile), the about box with
// its link to the maker's web site, and the link control itself.
#pragma once

#include <chrono>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/generic/stattextg.h>
#include <wx/timer.h>

#include <functional>
#include <string>

class wxDC;

// Paints the start picture and its texts (shell/core/start_picture.h) at their places.
void ZeichneStartBild(wxDC& dc, wxWindow& fenster);

class CDlgEroeffnen : public wxFrame {
 public:
  static constexpr int kSekunden = 10;
  CDlgEroeffnen();
  int Rest() const { return m_nRest; }
  // One tick of the timer: the countdown falls; at 0 the window closes itself.
  void Tick();
  // Shows the window and paints it before returning (at most `frist` long): the program's
  // start-up goes on without its event loop for a while, and the window would stay blank until
  // then. Only the toolkit's drawing events are handled meanwhile, no input and no timers.
  void ZeigeGemalt(std::chrono::milliseconds frist = std::chrono::milliseconds(2000));
  bool IstGemalt() const { return m_bGemalt; }

 private:
  void OnPaint(wxPaintEvent& e);
  wxTimer m_Timer;
  int m_nRest = kSekunden;
  bool m_bGemalt = false;
};

// A text that opens a web address when clicked: blue and underlined in the font of its parent.
class CHomePage : public wxGenericStaticText {
 public:
  // Opens an address; answers whether it could. The default hands it to the desktop's opener.
  using Oeffner = std::function<bool(const std::string& adresse)>;
  CHomePage(wxWindow* eltern, const std::string& text);
  const std::string& Text() const { return m_strText; }
  void SetText(const std::string& text);
  void SetOeffner(Oeffner oeffner) { m_Oeffner = std::move(oeffner); }
  // Moves the link's top left corner to (x, y); its size follows its text.
  void Platziere(int x, int y);
  // What a click does: opens the link's web address; false when the text is no web address or
  // the opener failed (nothing is reported, as for any link).
  bool Oeffne();

 private:
  std::string m_strText;
  Oeffner m_Oeffner;
};

class CAboutDlg : public wxDialog {
 public:
  explicit CAboutDlg(wxWindow* eltern);
  CHomePage* Link() const { return m_pLink; }

 private:
  CHomePage* m_pLink = nullptr;
};
