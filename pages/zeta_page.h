// The single-resistance page (templates 442 and 445) and the combustion-air duct page (507).
//
// The page edits one resistance list of a module's working copy: up to four fittings chosen from
// the product table's definitions or typed by hand, the silencer, the transition at the section's
// inlet and the flue damper. A fitting's designation changes only by a choice in its list or by
// free input, so a stored fitting that the current filter no longer offers keeps its designation,
// angle and zeta. The duct page adds the duct's geometry above the fitting rows.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pages/core/zeta_rules.h"
#include "pages/page_base.h"

class CMyComboBox;
class CRohr;
class CVerbLuft;
class CZeta;
class wxKeyEvent;
class wxTextCtrl;

class CDlgZeta : public CZntDialog {
 public:
  using DefinitionsQuelle = std::function<std::vector<std::pair<std::string, std::string>>()>;

  // `rohr` the section's working copy, or null for a page without a section.
  CDlgZeta(CZeta* zeta, const pages::ZetaSeitenArt& art, CRohr* rohr);

  int UpdateData(int store) override;
  void SaveAndEnd() override;

  // The page's commands as the user reaches them.
  void WaehleWiderstand(int zeile, int index);  // a designation chosen in row `zeile` (0..3)
  void SchalteEingabe(int zeile);               // F6 on a row's designation
  void SchalteSchalldaempferModus();            // F6 on the silencer's pressure loss or zeta
  void WaehleSchallHersteller(int index);
  void WaehleSchallProdukt(int index);
  void WaehleUebergang(int index);
  void WaehleKlappe(int index);
  void WaehleKlappenProdukt(int index);
  // Refills the fitting lists for the section as it is now (when the page is shown).
  void LadeListen();

  CMyComboBox* Kombi(int zeile) const;
  wxTextCtrl* FreiEdit(int zeile) const;
  const pages::ZetaListen& Listen() const { return m_Listen; }
  const pages::ZetaSeitenArt& Art() const { return m_Art; }
  CZeta& Zeta() const { return *m_pZeta; }
  CRohr* Rohr() const { return m_pRohr; }

  // The definitions the pages read (BEZ and WERTE of the "ZETA" records); an empty function
  // restores the program's table SONST.
  static void SetzeDefinitionsQuelle(DefinitionsQuelle quelle);
  // The definitions as the registered source gives them now.
  static std::vector<std::pair<std::string, std::string>> Definitionen();

 protected:
  CDlgZeta(int vorlage, CQUARNBase* daten, CZeta* zeta, const pages::ZetaSeitenArt& art, CRohr* rohr, int hilfe);
  void OnInitDialog() override;
  // A section's resistance page is headed like the section.
  std::string UeberschriftSchluessel() const override;
  bool m_bInit = false;

 private:
  void FuelleKombis();
  void ZeigeZeile(int zeile);
  void AktualisiereZeile(int zeile, bool fokus);
  void ZeigeSchalldaempferModus();
  void ZeigeGruppe(int id, bool zeigen);
  void BindeSichtbar(CWerte* wert, bool gebunden);
  void OnTaste(wxKeyEvent& e, int zeile);
  int ZeileVonAnzahl(const CWerte* wert) const;

  CZeta* m_pZeta;
  pages::ZetaSeitenArt m_Art;
  CRohr* m_pRohr;
  pages::ZetaListen m_Listen;
  std::array<bool, 4> m_Gesperrt{};  // rows whose fields a count of 0 disabled
  std::array<bool, 4> m_Fremd{};     // stored fittings the list does not offer, shown as they are
};

class CDlgVLuftLeitung : public CDlgZeta {
 public:
  CDlgVLuftLeitung(CVerbLuft* luft, CRohr* rohr, int skizze);

  void WaehleForm(int form);
  // F4 on the roughness: the roughness choice; false when it was left without a value.
  bool RauhigkeitAuswahl();
  // Stands in for the roughness choice dialog (tests).
  std::function<double()> m_RauhigkeitWahl;
  int Skizze() const { return m_nSkizze; }

 protected:
  void OnInitDialog() override;

 private:
  void ZeichneSkizze();
  CVerbLuft* m_pLuft;
  int m_nSkizze;
};
