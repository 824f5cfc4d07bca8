// The split of a pipe run as a dialog of its own (the document's split of the first two sections
// of a run, "Lage Hosenstück..."): the split page with "&Weiter", "Hilfe" and "Abbruch".
#pragma once

#include <wx/dialog.h>

struct CSplitDaten;
class CDlgSplittRohr;
struct CStrukturDialoge;

class CDlgSplittRohrModal : public wxDialog {
 public:
  static constexpr int kVorlage = 366;
  // The dialog on the document's split data (not changed until Uebernimm).
  CDlgSplittRohrModal(wxWindow* parent, const CSplitDaten& daten);
  bool Geladen() const { return m_pSeite != nullptr; }
  CDlgSplittRohr& Seite() { return *m_pSeite; }
  // "&Weiter": the page's values pass their checks, then the dialog ends with OK.
  void OnWeiter();
  // Writes the parts back into `daten` (lengths, heights, resistances and, for a breeches piece,
  // the cross-section of the part after).
  void Uebernimm(CSplitDaten& daten) const;

 private:
  CDlgSplittRohr* m_pSeite = nullptr;
};

// Answers the document's split with the dialog; returns the hooks that were registered before.
CStrukturDialoge RegistriereSplittDialog(wxWindow* parent = nullptr);
