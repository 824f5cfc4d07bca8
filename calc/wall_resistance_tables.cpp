// The lookups of walls and single resistances over the program's tables.
//
// The wall and resistance classes ask registered functions for materials, product systems, air
// gaps and resistance definitions, so that they stay testable without tables. A running program
// needs no registration: these functions over the program's database context are the defaults,
// and each finds nothing while its table is not open.
//
// A calculation asks for the same few materials, systems and air gaps for every layer, pass and
// operating state, and each question to the tables costs a seek and, for the material values, a
// query with its own filter and sort order. The default lookups therefore remember each answer
// together with the record state (generation) of the tables it came from, and ask the tables
// again only when that state moved on: after a write of this program, or after the tables
// noticed a change by another program, which PruefeProduktTabellen makes them look for at the
// start of each calculation run.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/single_resistances.h"
#include "calc/wall_resistance.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_product_systems.h"
#include "platform/dbase/types.h"
#include "platform/profile/folder_watch.h"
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

// Record state of a table; 0 while it is not open.
std::uint64_t Generation(const CTabBase* t) { return Offen(t) && t->Data() != nullptr ? t->Data()->Generation() : 0; }

// The answers of one lookup by key, valid for one state of the tables they were read from; a
// different state forgets them all. A key the tables do not hold is remembered as such.
template <class Schluessel, class Wert>
class Merker {
 public:
  using Stand = std::array<std::uint64_t, 2>;

  // The remembered answer for `k` in state `s`, or null when the tables must be asked.
  const std::optional<Wert>* Finde(const Stand& s, const Schluessel& k) {
    if (s != stand_) {
      antworten_.clear();
      stand_ = s;
    }
    const auto it = antworten_.find(k);
    return it == antworten_.end() ? nullptr : &it->second;
  }
  void Merke(const Schluessel& k, std::optional<Wert> antwort) { antworten_.emplace(k, std::move(antwort)); }

 private:
  Stand stand_{};
  std::map<Schluessel, std::optional<Wert>> antworten_;
};

// Answers a lookup from `merker` when it holds one for state `stand`, otherwise through `lies`
// (bool(Wert&)), remembering what it found.
template <class Schluessel, class Wert, class Lies>
bool Gemerkt(Merker<Schluessel, Wert>& merker, const typename Merker<Schluessel, Wert>::Stand& stand,
             const Schluessel& k, Wert& daten, Lies&& lies) {
  if (const std::optional<Wert>* antwort = merker.Finde(stand, k)) {
    if (!*antwort) return false;
    daten = **antwort;
    return true;
  }
  Wert neu{};
  const bool gefunden = lies(neu);
  merker.Merke(k, gefunden ? std::optional<Wert>(neu) : std::nullopt);
  if (gefunden) daten = std::move(neu);
  return gefunden;
}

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
    case SystemSuche::Satz: gefunden = b->Go(nummer) == db::kSuccess; break;
    case SystemSuche::Nummer: {
      PrimaerTag zurueck(*b);
      b->SelectTag("KEY_SYS");
      gefunden = b->SeekDouble(static_cast<double>(nummer)) == db::kSuccess;
      if (gefunden) LiesSystemSatz(*b, daten);
      return gefunden;
    }
    case SystemSuche::Bezeichnung: gefunden = b->FindBezeichnung(bezeichnung); break;
  }
  if (gefunden) LiesSystemSatz(*b, daten);
  return gefunden;
}

std::string LuftspaltSchluessel(int sysnr, double dh) { return plat::Format("%5d%2d%5.3f%5.3f", sysnr, 0, dh, 0.0); }

bool LiesLuftspalt(int sysnr, double dh, double& w1s) {
  CTabQuerschn* q = theDatenbank.m_pQuerschn;
  if (!Offen(q)) return false;
  PrimaerTag zurueck(*q);
  q->SelectTag("FINDWA");
  if (q->Seek(LuftspaltSchluessel(sysnr, dh)) != db::kSuccess) return false;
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

MaterialQuelle DatenbankMaterialQuelle(ProduktDatenLesen art) {
  if (art == ProduktDatenLesen::Direkt) return LiesMaterial;
  auto merker = std::make_shared<Merker<int, CMaterialDaten>>();
  return [merker](int matnr, CMaterialDaten& daten) {
    const Merker<int, CMaterialDaten>::Stand stand{Generation(theDatenbank.m_pMaterial),
                                                   Generation(theDatenbank.m_pMatKennw)};
    return Gemerkt(*merker, stand, matnr, daten, [&](CMaterialDaten& d) { return LiesMaterial(matnr, d); });
  };
}

SystemQuelle DatenbankSystemQuelle(ProduktDatenLesen art) {
  if (art == ProduktDatenLesen::Direkt) return LiesSystem;
  // Only the search by system number is remembered: it is the one of the calculation. The
  // searches by record and by designation come from input pages, which expect the table to stand
  // on the record found.
  auto merker = std::make_shared<Merker<long, CSystemDaten>>();
  return [merker](SystemSuche suche, long nummer, const std::string& bezeichnung, CSystemDaten& daten) {
    if (suche != SystemSuche::Nummer) return LiesSystem(suche, nummer, bezeichnung, daten);
    const Merker<long, CSystemDaten>::Stand stand{Generation(theDatenbank.m_pBauart), 0};
    return Gemerkt(*merker, stand, nummer, daten,
                   [&](CSystemDaten& d) { return LiesSystem(suche, nummer, bezeichnung, d); });
  };
}

LuftspaltQuelle DatenbankLuftspaltQuelle(ProduktDatenLesen art) {
  if (art == ProduktDatenLesen::Direkt) return LiesLuftspalt;
  // Keyed by the seek key itself, so two diameters that make the same key share one answer, as
  // they share one row.
  auto merker = std::make_shared<Merker<std::string, double>>();
  return [merker](int sysnr, double dh, double& w1s) {
    const Merker<std::string, double>::Stand stand{Generation(theDatenbank.m_pQuerschn), 0};
    return Gemerkt(*merker, stand, LuftspaltSchluessel(sysnr, dh), w1s,
                   [&](double& w) { return LiesLuftspalt(sysnr, dh, w); });
  };
}

void PruefeProduktTabellen() {
  const std::array<CTabBase*, 4> tabellen{theDatenbank.m_pMaterial, theDatenbank.m_pMatKennw, theDatenbank.m_pBauart,
                                          theDatenbank.m_pQuerschn};
  // The folders the open tables lie in; the tables look at their files only after something in
  // one of them changed (a table written by this or another program, or replaced). The watch
  // belongs to these lookups as their remembered answers do, and is renewed when the tables come
  // from other folders.
  std::vector<std::string> ordner;
  for (CTabBase* t : tabellen) {
    if (!Offen(t) || t->Data() == nullptr) continue;
    const std::string f = std::filesystem::path(t->Data()->FilePath()).parent_path().string();
    if (std::find(ordner.begin(), ordner.end(), f) == ordner.end()) ordner.push_back(f);
  }
  static std::unique_ptr<plat::FolderWatch> wache;
  if (!wache || wache->Folders() != ordner) wache = std::make_unique<plat::FolderWatch>(ordner);
  const bool geaendert = wache->Changed();
  for (CTabBase* t : tabellen) {
    if (!Offen(t) || t->Data() == nullptr) continue;
    // A record this program changed and has not yet written goes to the file either way.
    if (geaendert)
      t->Data()->Refresh();
    else
      t->Data()->Flush();
  }
}

ZetaTabellenQuelle DatenbankZetaTabellenQuelle() {
  // Each resistance list a new document builds (several per document) chooses from all rows, so
  // the rows are read once and kept while the table's records stay as they were. A change by
  // another program is looked for first, as the seek of a fresh read would.
  struct Gelesen {
    std::uint64_t stand = 0;
    std::vector<std::pair<std::string, std::string>> zeilen;
  };
  auto gelesen = std::make_shared<Gelesen>();
  return [gelesen] {
    CTabSonst* s = theDatenbank.m_pSonst;
    if (!Offen(s) || s->Data() == nullptr) return std::vector<std::pair<std::string, std::string>>{};
    s->Data()->Refresh();
    if (Generation(s) != gelesen->stand) {
      gelesen->zeilen = LiesZetaZeilen();
      gelesen->stand = Generation(s);
    }
    return gelesen->zeilen;
  };
}
