// "Auswahl Innenmaße": the standard inner dimensions of one cross-section shape, either the
// cross-sections of the manufacturer system (table QUERSCHN) or, for a system without any, the
// free list of the INNENTAB file, which the user may extend and thin out here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "uilib/xrc_dialog.h"

class CTabQuerschn;

class CDlgInnenAus : public CQuarnXrcDialog {
 public:
  static constexpr int kVorlage = 141;
  explicit CDlgInnenAus(wxWindow* parent);

  // Set by the caller before ShowModal (or Zeige).
  int m_nForm = 0;                      // 0 round, 1 square, 2 rectangular, 3 oval
  long m_nSystem = 0;                   // manufacturer system, 0: none
  bool m_bSchacht = false;              // the shaft's dimensions of the system
  CTabQuerschn* m_pQuerschn = nullptr;  // null: the program's table
  std::string m_strDatei;               // the INNENTAB file (set from the settings)

  // After OK: the chosen dimensions [m] (the second for rectangular and oval shapes).
  double m_dMass1 = 0.0;
  double m_dMass2 = 0.0;
  // The INNENTAB list was changed (and written back): the caller reads its standard lists anew.
  bool m_bGeaendert = false;

  // Fills the list for the shape and system set above.
  void Zeige();
  void OnHinzufuegen();
  void OnLoeschen();
  void SaveAndEnd() override;
  void Waehle(int index);
  int Auswahl() const;
  const std::vector<std::string>& Eintraege() const { return m_Eintraege; }
  bool AusInnentab() const { return m_bInnentab; }
  // The dialog that asks for a new cross-section: answers its text, empty when cancelled.
  std::function<std::string(const std::string& modus)> m_NeuerQuerschnitt;

 private:
  void ZeigeListe(int auswahl);
  std::vector<std::string> m_Eintraege;  // with their tabs, sorted as the list shows them
  std::string m_strPraefix;
  int m_nGelesen = 0;
  bool m_bInnentab = false;
};
