// The tender program's start dialog (CDlgOpen, template 995): a new project, a recent tender,
// another tender, taking over a calculation or air-flue data, or quitting. Each choice ends the
// dialog with its number (1013, 1011, 1012, 1015, 1029, 1014); closing it chooses nothing.
#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class CDlgOpen : public wxDialog {
 public:
  static constexpr int kNeu = 1013, kZuletzt = 1011, kAnderes = 1012, kBeenden = 1014, kUebernahme = 1015,
                       kLuftAbgas = 1029, kListe = 1016;

  // `zuletzt` the recent tenders (the list shows their file names). `luftAbgas` enables the
  // air-flue take-over (it needs its dialog).
  CDlgOpen(wxWindow* parent, const std::vector<std::string>& zuletzt, bool luftAbgas);
  // The chosen recent tender (0 the first); -1 when none is chosen.
  int GewaehlterEintrag() const { return m_nGewaehlt; }
  void Waehle(int code);

 private:
  int m_nGewaehlt = -1;
};
