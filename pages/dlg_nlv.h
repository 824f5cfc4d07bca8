// The secondary-air device ("Nebenluftvorrichtung"): manufacturer and type from the accessory
// table or typed freely, the size group that proposes the characteristic factors a1 and a2 (or
// leaves them to the user), the setting pressure and the secondary air's entry state, the place in
// the flue path, and the device's curve. A place inside a connecting piece or chimney run divides
// that run: the page's "Lage" page (the pipe split) shares it between the modules before and after
// the device.
//
// Both pages work on one session that the module's take-over reads: the working copy, the chosen
// place and the divided run.
#pragma once

#include "calc/single_resistances.h"
#include "foundation/quarn_base.h"
#include "pages/dlg_splitt_rohr.h"
#include "pages/page_base.h"

class CKurvenFenster;
class CNebenLuft;
class CRohr;
class CZenthorDoc;
class CDlgNLVLage;

// What the device's pages edit together; as the pages' data object it hands them the working copy.
class CNebenLuftSitzung : public CQUARNBase {
 public:
  CNebenLuftSitzung(CNebenLuft& kopie, CZenthorDoc& doc, int ort) : kopie(kopie), doc(doc), ort(ort) {}
  CNebenLuft& kopie;
  CZenthorDoc& doc;
  int ort;               // place 0..6 in the flue path
  bool geteilt = false;  // the place divides a run whose module after the device has been edited
  bool lageGelesen = false;
  double l1 = 0.0, h1 = 0.0, l2 = 0.0, h2 = 0.0;
  CZeta liste1, liste2;

  // The pipe modules before and after the device at place `ort`; null when there is none.
  CRohr* Vorher() const;
  CRohr* Nachher() const;
  // Writes the divided run into the modules before and after; true when one of them changed. A
  // module after the device that was never edited first becomes a copy of the one before it.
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

class CDlgNLV : public CZntDialog {
 public:
  static constexpr int kVorlage = 157;
  static constexpr int kHilfe = 188;
  explicit CDlgNLV(CNebenLuftSitzung& sitzung);

  // List entry `index` of the manufacturer (0 "freie Eingabe"), type, group and place lists chosen.
  void WaehleHersteller(int index);
  void WaehleTyp(int index);
  void WaehleGruppe(int index);
  void WaehleOrt(int index);
  // F3 on the group: the recommended group for the stored place.
  void SchlageGruppeVor();
  CKurvenFenster* Diagramm() const { return m_pDiagramm; }
  void SaveAndEnd() override;
  // The free type text goes into the copy as the module is left.
  void Uebernehmen() override;
  void ErgaenzeBaum(wxTreeCtrl& baum, const wxTreeItemId& eintrag) override;

 protected:
  void OnInitDialog() override;

 private:
  // The stored place's recommended group (0..5), -1 without a module there.
  int Empfehlung() const;
  bool HerstellerAusTabelle() const;
  bool TypGewaehlt() const;
  void LiesTyp();
  void ZeigeBereich();
  void PruefeGruppe();
  void ZeigeGruppe();
  void AktualisiereDiagramm();
  void FuelleLage();
  CDlgNLVLage* Lage() const;
  CNebenLuftSitzung& m_Sitzung;
  CKurvenFenster* m_pDiagramm = nullptr;
  bool m_bInit = false;
  bool m_bLageGefuellt = false;
};

// The "Lage" page of the secondary-air device: the pipe split in secondary-air mode.
class CDlgNLVLage : public CDlgSplittRohr {
 public:
  explicit CDlgNLVLage(CNebenLuftSitzung& sitzung);
  CNebenLuftSitzung& Sitzung() const { return m_Sitzung; }
  void Uebernehmen() override;

 private:
  CNebenLuftSitzung& m_Sitzung;
};
