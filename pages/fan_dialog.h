// The flue-gas fan dialog ("Rauchsauger") and its detail page: the user designs the fan of a
// calculated installation (throttle valve, design point) and chooses manufacturer and type from
// the fan table, with the recommended type, the fan's largest volume flow and the delivery
// pressure it reaches at the design point. The tab "Details" shows the fan diagram.
//
// The dialog works on a working copy of the document's fan; the view owns it and hands the copy
// back to the document when it closes.
#pragma once

#include <memory>
#include <string>

#include "calc/fan.h"
#include "pages/alternate_page.h"

class CKurvenFenster;
class CMyComboBox;
class CTabHerstell;
class CTabSauger;
class CZenthorDoc;
class wxWindow;
namespace hauptansicht {
class CModulDialog;
}

// The tables the dialog reads; by default the program's open ones.
struct CSaugerTabellen {
  CTabHerstell* herstell = nullptr;
  CTabSauger* sauger = nullptr;
  static CSaugerTabellen Programm();
};

class CDlgSaugerDetail : public CZntDialog {
 public:
  static constexpr int kVorlage = 399;
  explicit CDlgSaugerDetail(CTabSauger* tabelle);
  // Takes the fan over and shows the diagram, or hides it while manufacturer or type are typed
  // freely or no manufacturer is set.
  void Aktualisiere(const CSauger& s);
  bool DiagrammSichtbar() const;
  CKurvenFenster* Diagramm() const { return m_pDiagramm; }

 protected:
  void OnInitDialog() override;

 private:
  CSauger m_Sauger;
  CTabSauger* m_pTabelle;
  CKurvenFenster* m_pDiagramm = nullptr;
};

class CDlgSauger : public CDLGZntAlternate {
 public:
  static constexpr int kVorlage = 101;
  static constexpr int kHilfe = 216;
  static constexpr int kDeaktivieren = 1627;
  static constexpr int kZusammenfassen = 1553;
  static constexpr int kEmpfehlung = 1541;
  static constexpr int kVolumenMax = 1543;
  static constexpr int kFoerderdruck = 1544;

  CDlgSauger(CSauger& kopie, CSaugerTabellen tabellen = CSaugerTabellen::Programm());

  // Set by the document before Create.
  bool m_bZusammenfassenErlaubt = false;  // the structure allows merging the flues
  bool m_bMehrfachMitSauger = false;      // a multiple occupancy whose structure has the fan option

  // The handlers, also for the tests.
  void OnHersteller();
  void OnTyp();
  void OnKlappe(int index);
  void OnZusammenfassen(bool angehakt);
  // F6 in manufacturer (1215) or type (1216); true when handled.
  bool EingabeWechsel(int id);
  void Deaktivieren();
  void SaveAndEnd() override;
  void OnCancel() override;

  CSauger& Kopie() { return m_Kopie; }
  double Foerderdruck() const { return m_dFoerderdruck; }
  const std::string& Empfehlung() const { return m_strEmpfehlung; }
  CDlgSaugerDetail* Detail() const { return m_pDetail; }
  CMyComboBox* HerstellerListe() const { return m_pHersteller; }
  CMyComboBox* TypListe() const { return m_pTyp; }

 protected:
  void OnInitDialog() override;
  // Builds the tab "Details" with the detail page.
  virtual void ErzeugeDetailSeite();

 private:
  void FuelleHersteller();
  void ZeigeErgebnis();
  void ZeigeListenModus();
  void DetailAktualisieren();
  CSauger& m_Kopie;
  CSaugerTabellen m_Tabellen;
  CMyComboBox* m_pHersteller = nullptr;
  CMyComboBox* m_pTyp = nullptr;
  CDlgSaugerDetail* m_pDetail = nullptr;
  std::string m_strEmpfehlung;
  double m_dFoerderdruck = 0.0;
  bool m_bInit = false;
  bool m_bDeaktiviert = false;
};

// Makes the fan dialog of `doc` beside the view `ansicht`: the fan's operating data are filled
// from the calculation, the dialog shows a copy, and closing it hands the copy to the document.
std::unique_ptr<hauptansicht::CModulDialog> ErzeugeSaugerDialog(CZenthorDoc& doc, wxWindow* ansicht);
