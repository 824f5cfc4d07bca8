// The occupancy table "Belegungstabelle": how many occupancies the chimney serves and, per
// occupancy, its heat generators, their connection and the exhaust-air choice. Its changes switch
// the calculation between single and multiple occupancy at once, and the master dialog's tree
// follows: "Komponenten" for a single occupancy, "Gruppierungen", "Anzahl Verbindungsstücke" and
// "Berechnungsnachweis" for a multiple one.
#pragma once

#include <optional>

#include "pages/page_base.h"

class CAufBauE;
class CListDlg;
class CMehrStatic;
class CDlgBelegung;
class wxChoice;

class CPInitBeleg : public CZntDialog {
 public:
  static constexpr int kVorlage = 542;
  explicit CPInitBeleg(CQUARNBase* daten);

  void ErgaenzeBaum(wxTreeCtrl& baum, const wxTreeItemId& eintrag) override;

  // The occupancy count chosen (index; none: nothing changes).
  void OnAnzahl(std::optional<int> auswahl);
  // A row changed its heat generators: the calculation's kind and the tree follow.
  void Aktualisiere();
  // Empties the list and adds one row per occupancy.
  void FuelleZeilen();

  CListDlg& Liste() { return *m_pListe; }
  CDlgBelegung* Zeile(int i) const;
  wxChoice& Anzahl() { return *m_pAnzahl; }
  CMehrStatic& Skizze() { return *m_pSkizze; }

 protected:
  void OnInitDialog() override;

 private:
  CAufBauE* m_pAufbau;
  wxChoice* m_pAnzahl = nullptr;
  CListDlg* m_pListe = nullptr;
  CMehrStatic* m_pSkizze = nullptr;
};
