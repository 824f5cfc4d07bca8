// The narrow bar under the tool bar: a drop-down list that chooses which operating state the
// schematic is labelled with, and a status line of the active calculation. The main view fills
// and reads it; the bar itself draws nothing beyond its controls.
#pragma once

#include <wx/panel.h>

#include <string>

#include "document/commands.h"

class wxChoice;
class wxStaticText;

class CdlgSkizzeBar : public wxPanel {
 public:
  static constexpr int IDD = 202;         // id of the bar
  static constexpr int IDC_LISTE = qkcmd::IDC_SKIZZENLISTE;  // the drop-down list
  static constexpr int IDC_TEXT = 1294;   // the status line

  explicit CdlgSkizzeBar(wxWindow* parent);

  void Leeren();
  // Appends the text with number `stringId`; answers its index, or -1 (and adds nothing) when
  // there is no such text.
  int AddEintrag(unsigned stringId);
  int GetAuswahl() const;
  void SetAuswahl(int index);
  int GetAnzahl() const;
  std::string GetEintrag(int index) const;
  // Enables or disables every control of the bar.
  void AktiviereAlle(bool an);
  void SetStatusText(const std::string& text);
  std::string GetStatusText() const;
  wxChoice* Liste() { return m_pListe; }

 private:
  wxChoice* m_pListe;
  wxStaticText* m_pText;
};
