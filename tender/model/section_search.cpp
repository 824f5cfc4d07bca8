// Filling a section with the catalogue articles of a system and diameter.
#include "tender/model/section_search.h"

#include <memory>

#include "platform/dbase/table.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/catalogue_lookup.h"
#include "tender/model/line_slot.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"

namespace velk {

AbschnittsSuchMerker::AbschnittsSuchMerker() = default;
AbschnittsSuchMerker::~AbschnittsSuchMerker() = default;

AbschnittsSuchMerker::Stand AbschnittsSuchMerker::StandVon(CDaBa& db) {
  const std::array<CTabBase*, 5> tabellen = {db.m_pSysArti, db.m_pArtikel, db.m_pSystems, db.m_pMasze, db.m_pZuord};
  Stand s{};
  for (std::size_t i = 0; i < tabellen.size(); ++i) {
    CTabBase* t = tabellen[i];
    if (t == nullptr || !t->IsOpen() || t->Data() == nullptr) continue;
    (void)t->Data()->Refresh();  // another program's change gives the table a new state
    s[i] = t->Data()->Generation();
  }
  return s;
}

const AbschnittsSuchMerker::Treffer* AbschnittsSuchMerker::Finde(const CDaBa* db, const Stand& s, const Schluessel& k) {
  if (db != db_ || s != stand_) {
    treffer_.clear();
    db_ = db;
    stand_ = s;
  }
  const auto it = treffer_.find(k);
  return it == treffer_.end() ? nullptr : &it->second;
}

const AbschnittsSuchMerker::Treffer& AbschnittsSuchMerker::Merke(const Schluessel& k, Treffer t) {
  return treffer_.insert_or_assign(k, std::move(t)).first->second;
}

}  // namespace velk

namespace {

// A line as the search fills it: every stored value of `vorbild`, priced in the document's
// currency and VAT rate of now.
std::unique_ptr<CVelkArtikel> ZeileNach(const CVelkAbschnitt& abschnitt, const CVelkArtikel& vorbild) {
  auto a = abschnitt.NeueZeile();
  vorbild.CopyTo(*a);
  a->Zusatz = vorbild.Zusatz;
  a->PreisNachWaehrung();
  a->EPMwstBerechnen();
  return a;
}

}  // namespace

void CVelkAbschnitt::Search(int sysNr, int durchm) {
  HatSonder = 0;
  CDaBa* db = m_pDoc ? m_pDoc->Datenbank() : nullptr;
  Warengruppe.m_strWert = velk::Warengruppe(db, SysNr.m_nWert);
  if (!db || !db->m_pSysArti || !db->m_pSysArti->IsOpen() || !db->m_pArtikel || !db->m_pArtikel->IsOpen()) return;

  velk::AbschnittsSuchMerker& merker = m_pDoc->SuchMerker();
  const velk::AbschnittsSuchMerker::Schluessel schluessel{sysNr, durchm, SysNr.m_nWert, Durchm.m_nWert,
                                                          SysText.m_strWert};
  const bool inEuro = m_pDoc->InEuro();
  const double mwst = m_pDoc->MwstSatz.m_dWert;
  const velk::AbschnittsSuchMerker::Treffer* t =
      merker.Finde(db, velk::AbschnittsSuchMerker::StandVon(*db), schluessel);
  if (t != nullptr && (t->inEuro != inEuro || t->mwstSatz != mwst)) {
    // Priced anew in the currency and VAT rate of now; the sections that took the old lines keep them.
    velk::AbschnittsSuchMerker::Treffer neu;
    neu.hatSonder = t->hatSonder;
    neu.inEuro = inEuro;
    neu.mwstSatz = mwst;
    for (const auto& vorbild : t->zeilen) neu.zeilen.push_back(ZeileNach(*this, *vorbild));
    t = &merker.Merke(schluessel, std::move(neu));
  }
  if (t == nullptr) {
    CSYSARTI& sysArti = *db->m_pSysArti;
    CARTIKEL& artikel = *db->m_pArtikel;
    velk::AbschnittsSuchMerker::Treffer neu;
    neu.inEuro = inEuro;
    neu.mwstSatz = mwst;
    // Both numbers are formatted from ints, so nothing from outside enters the expression.
    const std::string filter = plat::Format("(SYSARTI->SYSNR=%10d).AND.(SYSARTI->DURCHM=%4d)", sysNr, durchm);
    if (sysArti.RunQuery(filter, "SYSARTI->SORT+ARTIKEL->ARTBEZ1+ARTIKEL->ARTBEZ2") != 0) return;
    do {
      if (artikel.m_ENABLE.Long() != 1) continue;
      auto a = NeueZeile();
      // The values only: the line's value objects keep their own control ids.
      a->SysText.m_strWert = SysText.m_strWert;
      a->Durchm.m_nWert = Durchm.m_nWert;
      a->SysNr.m_nWert = SysNr.m_nWert;
      a->FillFromArtikel(sysNr, true);
      a->Sort.m_strWert = Str4ToCString(sysArti.m_SORT);
      if (a->Bezeichnung1.m_strWert.empty()) continue;
      if (a->Sonderkennung == 1) neu.hatSonder = 1;
      neu.zeilen.push_back(ZeileNach(*this, *a));
    } while (sysArti.SkipRelation(1) == 0);
    // Kept under the state the tables had before the search; a change by another program while it
    // ran gives the next search a new state, which forgets this result.
    t = &merker.Merke(schluessel, std::move(neu));
  }
  Artikel.reserve(Artikel.size() + t->zeilen.size());
  for (const auto& zeile : t->zeilen) Artikel.push_back(velk::Zeilenplatz::Geteilt(zeile));
  HatSonder = t->hatSonder;
}
