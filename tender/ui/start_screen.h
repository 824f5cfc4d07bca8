// The start screen of the tender program (CDlgStart): a short-lived window on top of the others
// while the program starts, gone after the second tick of one second or at a click.
#pragma once

#include <wx/frame.h>
#include <wx/timer.h>

class CDlgStart : public wxFrame {
 public:
  CDlgStart();
  // One tick of the timer; the second destroys the window.
  void Tick();
  int Ticks() const { return m_nTicks; }
  bool Gemalt() const { return m_bGemalt; }

 private:
  void OnPaint(wxPaintEvent& e);
  wxTimer m_Timer;
  int m_nTicks = 0;
  bool m_bGemalt = false;
};
