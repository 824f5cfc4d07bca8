// The heat exchanger in the flue path ("Wärmetauscher"): product, outlet temperatures and required
// draught at full and part load, the inlet and outlet connectors, the transition at the entry of
// the following section and the place. Every place divides a pipe run: the page's "Lage" page
// (the pipe split in heat-exchanger mode) shares the run between the modules before and after it.
//
// Both pages work on one heat-exchanger session that the module's take-over reads: the working
// copy, the chosen place and the divided run.
#pragma once

#include "calc/single_resistances.h"
#include "foundation/quarn_base.h"
#include "pages/dlg_splitt_rohr.h"
#include "pages/page_base.h"

class CRohr;
class CWTauscher;
class CZenthorDoc;
class CDlgWTauscherLage;

// What the heat exchanger's pages edit together. Its own values are none: as the pages' data
// object it hands them the working copy.
class CWTauscherSitzung : public CQUARNBase {
 public:
  CWTauscherSitzung(CWTauscher& kopie, CZenthorDoc& doc, int ort) : kopie(kopie), doc(doc), ort(ort) {}
  CWTauscher& kopie;
  CZenthorDoc& doc;
  int ort;               // 1 in the connecting piece, 2 in the chimney section
  bool geteilt = false;  // the run is divided (the module after the heat exchanger has been edited)
  // The divided run as the "Lage" page left it.
  bool lageGelesen = false;
  double l1 = 0.0, h1 = 0.0, l2 = 0.0, h2 = 0.0;
  CZeta liste1, liste2;

  // The pipe modules before and after the heat exchanger at place `ort`; null when there is none.
  CRohr* Vorher() const;
  CRohr* Nachher() const;
  // Writes the divided run into the modules before and after; true when one of them changed.
  bool UebernimmLage();

  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string*, CFehlerListe*) override { return 0; }
  int GetWerteZeile(int*&, std::string&, std::string&, std::string&, int, int) override { return 0; }
};

class CDlgWTauscher : public CZntDialog {
 public:
  static constexpr int kVorlage = 428;
  static constexpr int kHilfe = 202;
  explicit CDlgWTauscher(CWTauscherSitzung& sitzung);

  void WaehleEintrittForm(int form);
  void WaehleAustrittForm(int form);
  void WaehleUebergang(int art);
  // The place of list entry `index` chosen.
  void WaehleOrt(int index);
  void SaveAndEnd() override;
  void ErgaenzeBaum(wxTreeCtrl& baum, const wxTreeItemId& eintrag) override;

 protected:
  void OnInitDialog() override;

 private:
  void ZeigeForm(bool eintritt, bool init);
  void ZeigeUebergang(bool init);
  // Fills the "Lage" page from the modules before and after and shows or removes its tree item.
  void FuelleLage();
  CDlgWTauscherLage* Lage() const;
  CWTauscherSitzung& m_Sitzung;
  bool m_bLageGefuellt = false;
};

// The "Lage" page of the heat exchanger: the pipe split in heat-exchanger mode.
class CDlgWTauscherLage : public CDlgSplittRohr {
 public:
  explicit CDlgWTauscherLage(CWTauscherSitzung& sitzung);
  CWTauscherSitzung& Sitzung() const { return m_Sitzung; }
  void Uebernehmen() override;

 private:
  CWTauscherSitzung& m_Sitzung;
};
