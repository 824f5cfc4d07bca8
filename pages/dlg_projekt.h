// The project page, the first page of every new calculation: project number, editor and date, the
// calculation's recipient, the site of the installation and the responsible district chimney
// sweep. A postcode lists its places, F4 on a postcode opens the place search, the copy buttons
// move one address block into the other, "Datenban&k" fetches an address (address table or the
// outside address library), "In Datenb." stores one, and "Suchen" asks the district-sweep
// library. The page edits the module's working copy of the project record.
#pragma once

#include <functional>

#include "pages/page_base.h"

class CProjekt;
class CTabPlzOrt;
class CTabAdresse;

class CDlgProjektV2 : public CZntDialog {
 public:
  static constexpr int kVorlage = 388;
  static constexpr int kHilfe = 79;
  explicit CDlgProjektV2(CQUARNBase* daten);

  // The tables the page reads and writes (the program's own unless a test sets them).
  CTabPlzOrt* m_pOrte = nullptr;
  CTabAdresse* m_pAdressen = nullptr;
  // The place search of F4 (answers the chosen record, 0 for none) and the address database dialog
  // (answers 1058 for the recipient, 4 for the site, anything else for none; the table's current
  // record is the address). The page opens the program's dialogs unless a test sets its own.
  std::function<long(CTabPlzOrt&)> m_Ortsuche;
  std::function<int(CTabAdresse&)> m_AdressDialog;
  // Today's date for a new project (day, month, year); the system's date unless a test sets it.
  std::function<void(int&, int&, int&)> m_Heute;

  int UpdateData(int store) override;
  // Before the take-over: stores the fields, records the heights of both places and the editor.
  void Uebernehmen() override;

  void OnStandort();    // "Standort": recipient -> site
  void OnEmpfaenger();  // "Empfänger": site -> recipient
  void OnDatenbank();   // "Datenban&k"
  void OnKundeInDatenbank();
  void OnStandortInDatenbank();
  void OnBsmSuchen();
  // A postcode was edited: its places fill the place combo, an empty place takes the first.
  void PlzGeaendert(bool empfaenger);
  // F4 on a postcode; false for any other value.
  bool OrtSuche(bool empfaenger);
  CProjekt& Projekt() { return *m_pProjekt; }

 protected:
  void OnInitDialog() override;

 private:
  CTabPlzOrt* Orte() const;
  CTabAdresse* Adressen() const;
  void Speichere(bool empfaenger);
  CProjekt* m_pProjekt;
};
