// "Aufstellraum" of a multiple occupancy: one row per installation room, or per group of rooms
// (consecutive rooms of one group share the first's row), with the room's kind and supply
// pressure. The page edits copies of all rooms; the take-over gives each row's values to every
// room of its group.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calc/installation_room.h"
#include "pages/module_pages.h"
#include "pages/page_base.h"
#include "uilib/list_dialog.h"

// The copies of the rooms the page edits.
class CRaeumeMF : public CQUARNBase {
 public:
  std::vector<std::unique_ptr<CAufRaum_MF>> raeume;

  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
};

// One row: the number text, the kind and the supply pressure of the room it edits.
class CDlgAufraumLine : public CListDialog {
 public:
  static constexpr int kVorlage = 548;
  CDlgAufraumLine(int zeile, std::string nummer, CAufRaum_MF& raum);
  bool Erzeuge(CListDlg* list, int rowsBefore) override;
  int UpdateData(int store) override;
  std::string GetSortText() const override;
  const std::string& Nummer() const { return m_strNummer; }
  CAufRaum_MF& Raum() { return m_Raum; }
  // The kind chosen in the row's list (0 boiler room, 1 ventilation network).
  void WaehleArt(int art);

 private:
  std::string m_strNummer;
  CAufRaum_MF& m_Raum;
};

class CDlgAufraumMF_V2 : public CZntDialog {
 public:
  static constexpr int kVorlage = 1546;
  static constexpr int kHilfe = 125;
  explicit CDlgAufraumMF_V2(CQUARNBase* daten);
  CListDlg& Liste() { return *m_pListe; }
  CDlgAufraumLine* Zeile(int i) const;

 protected:
  void OnInitDialog() override;

 private:
  CRaeumeMF* m_pRaeume;
  CListDlg* m_pListe = nullptr;
};

void RegistriereRaumSeitenMF(CSeitenRegister& reg);
// The working copy of every room of `doc`'s multiple occupancy and its page.
std::unique_ptr<CModulArbeit> OeffneRaeumeMF(CZenthorDoc& doc);
