// The page set-up of the tender forms (CDlgFormularKonf of the tender program, template 204): the
// form file of the offer, the tender text, the order and the sketch ([LuL] "Formular1",
// "FormularAus", "FormularBest", "FormularSkiz") and the page margins ([LuL] "RandOben",
// "RandLinks", 0 to 2 cm).
#pragma once

#include <wx/dialog.h>

#include <string>

#include "uilib/dlg_formular_konf.h"

class CDlgVelkFormularKonf : public wxDialog {
 public:
  explicit CDlgVelkFormularKonf(wxWindow* parent);

  // OK: a margin outside 0 .. 2 cm is refused with its message (the dialog stays); otherwise the
  // six values are written and the dialog ends. False when it stays.
  bool Uebernehmen();

  // The messages of the dialog (a message box unless a test answers).
  std::string m_strLetzteMeldung;

 private:
  std::string Text(int id) const;
  void SetText(int id, const std::string& text);

  CRandWert m_Oben{1039};
  CRandWert m_Links{1040};
};
