// The lookups of walls and single resistances over the program's tables.
//
// The wall and resistance classes ask registered functions for materials, product systems, air
// gaps and resistance definitions, so that they stay testable without tables. A running program
// needs no registration: these functions over the program's database context are the defaults,
// and each finds nothing while its table is not open.
#include <string>
#include <utility>
#include <vector>

#include "calc/single_resistances.h"
#include "calc/wall_resistance.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_product_systems.h"
#include "platform/dbase/types.h"
#include "platform/text/text.h"

namespace {

namespace db = plat::dbase;

// Selects the table's PRIMARY tag again when the lookup ends, as every caller expects.
class PrimaerTag {
 public:
  explicit PrimaerTag(CTabBase& t) : t_(t) {}
  ~PrimaerTag() { t_.SelectTag("PRIMARY"); }
  PrimaerTag(const PrimaerTag&) = delete;
  PrimaerTag& operator=(const PrimaerTag&) = delete;

 private:
  CTabBase& t_;
};

bool Offen(const CTabBase* t) { return t != nullptr && t->IsOpen(); }

bool LiesMaterial(int matnr, CMaterialDaten& daten) {
  CTabMaterial* mat = theDatenbank.m_pMaterial;
  if (!Offen(mat)) return false;
  {
    PrimaerTag zurueck(*mat);
    mat->SelectTag("PRIMARY");
    if (mat->SeekDouble(static_cast<double>(matnr)) != db::kSuccess) return false;
    daten.bezeichnung = plat::TrimRight(mat->m_BEZ.Text());
    daten.luft = mat->m_LUFT.Bool();
  }
  daten.kennwerte.clear();
  CTabMatKennw* kw = theDatenbank.m_pMatKennw;
  if (!Offen(kw)) return true;
  PrimaerTag zurueck(*kw);
  kw->SelectTag("PRIM2");
  if (kw->SetQuery(plat::Format("MATNR=%d", matnr), "STR(TEMP)+STR(SDICKE)") != db::kSuccess) return true;
  for (int rc = kw->RelTop(); rc == db::kSuccess && daten.kennwerte.size() < 20; rc = kw->RelSkip())
    daten.kennwerte.push_back({kw->m_SDICKE.Double(), kw->m_WDW.Double(), kw->m_WLZ.Double(), kw->m_TEMP.Double()});
  return true;
}

void LiesSystemSatz(CTabBauart& b, CSystemDaten& d) {
  d.bezeichnung = plat::TrimRight(b.m_BEZEICHNUN.Text());
  d.wa = b.m_WA.Double();
  d.wdw = b.m_WDW.Double();
  d.rauhigkeit = b.m_RAUHIGKEIT.Double();
  d.rausen = b.m_RAUSEN.IsBound() ? b.m_RAUSEN.Double() : 0.0;
  d.hatRschacht = b.m_RSCHACHT.IsBound();
  d.rschacht = d.hatRschacht ? b.m_RSCHACHT.Double() : 0.0;
  const CNumericCol* s[] = {&b.m_S1, &b.m_S2, &b.m_S3, &b.m_S4, &b.m_S5};
  const CNumericCol* w[] = {&b.m_W1, &b.m_W2, &b.m_W3, &b.m_W4, &b.m_W5};
  for (std::size_t i = 0; i < 5; ++i) {
    d.s[i] = s[i]->Int();
    d.w[i] = w[i]->Double();
  }
  d.sysnr = b.m_SYSNR.Int();
  d.lasHl = b.m_LAS_HL.Bool();
  d.wdwCalc = b.m_WDWCALC.IsBound() && b.m_WDWCALC.Bool();
}

bool LiesSystem(SystemSuche art, long nummer, const std::string& bezeichnung, CSystemDaten& daten) {
  CTabBauart* b = theDatenbank.m_pBauart;
  if (!Offen(b)) return false;
  bool gefunden = false;
  switch (art) {
    case SystemSuche::Satz:
      gefunden = b->Go(nummer) == db::kSuccess;
      break;
    case SystemSuche::Nummer: {
      PrimaerTag zurueck(*b);
      b->SelectTag("KEY_SYS");
      gefunden = b->SeekDouble(static_cast<double>(nummer)) == db::kSuccess;
      if (gefunden) LiesSystemSatz(*b, daten);
      return gefunden;
    }
    case SystemSuche::Bezeichnung:
      gefunden = b->FindBezeichnung(bezeichnung);
      break;
  }
  if (gefunden) LiesSystemSatz(*b, daten);
  return gefunden;
}

bool LiesLuftspalt(int sysnr, double dh, double& w1s) {
  CTabQuerschn* q = theDatenbank.m_pQuerschn;
  if (!Offen(q)) return false;
  PrimaerTag zurueck(*q);
  q->SelectTag("FINDWA");
  if (q->Seek(plat::Format("%5d%2d%5.3f%5.3f", sysnr, 0, dh, 0.0)) != db::kSuccess) return false;
  w1s = q->m_W1_S.Double();
  return true;
}

std::vector<std::pair<std::string, std::string>> LiesZetaZeilen() {
  std::vector<std::pair<std::string, std::string>> zeilen;
  CTabSonst* s = theDatenbank.m_pSonst;
  if (!Offen(s)) return zeilen;
  PrimaerTag zurueck(*s);
  s->SelectTag("PRIMARY");
  for (int rc = s->Seek("ZETA"); rc == db::kSuccess && !s->Eof(); rc = s->Skip()) {
    if (plat::TrimRight(s->m_KEY.Text()) != "ZETA") break;
    zeilen.emplace_back(plat::TrimRight(s->m_BEZ.Text()), s->m_WERTE.MemoText());
  }
  return zeilen;
}

}  // namespace

MaterialQuelle DatenbankMaterialQuelle() { return LiesMaterial; }
SystemQuelle DatenbankSystemQuelle() { return LiesSystem; }
LuftspaltQuelle DatenbankLuftspaltQuelle() { return LiesLuftspalt; }
ZetaTabellenQuelle DatenbankZetaTabellenQuelle() { return LiesZetaZeilen; }
