#include "tender/ui/core/article_choice.h"

#include "foundation/helpers.h"
#include "platform/dbase/table.h"
#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/price_maintenance.h"

namespace velkui {

namespace {

// The sort key of a line that does not stand in a section yet.
constexpr const char* kOhneStelle = "999998";

void Nummerieren(CWahlZeilen& zeilen) {
  short nr = 0;
  for (auto& z : zeilen) {
    z->PosNr.m_nWert = ++nr;
    z->Menge.m_dWert = 1.0;
    z->MengeAlt.m_nWert = 1;
    z->Sort.m_strWert = kOhneStelle;
  }
}

}  // namespace

CWahlZeilen ArtikelwahlNachNummer(CDaBa& db, CVELKDoc& doc, const std::string& anfang) {
  CWahlZeilen zeilen;
  CARTIKEL* art = db.m_pArtikel;
  if (anfang.empty() || art == nullptr || !art->IsOpen()) return zeilen;
  // The matching records are collected first; filling a line seeks in the other tables only,
  // but the walk does not depend on it.
  std::vector<long> saetze;
  art->SelectTag("PRIMKEY");
  for (art->Seek(anfang); !art->Eof(); art->Skip(1)) {
    const std::string nummer = Str4ToCString(art->m_ARTNR);
    if (nummer.compare(0, anfang.size(), anfang) != 0) break;
    if (!art->Data()->Deleted()) saetze.push_back(art->RecNo());
  }
  for (const long satz : saetze) {
    if (art->Go(satz) != plat::dbase::kSuccess) continue;
    // The line fills itself from the current record: the price in the document's currency, system
    // and diameter of the first assignment.
    auto zeile = std::make_unique<CVelkArtikel>(&doc);
    zeile->FillFromArtikel(-1, false);
    if (zeile->ArtNr.m_strWert == "XXX" || zeile->Bezeichnung1.m_strWert.empty()) continue;
    zeilen.push_back(std::move(zeile));
  }
  Nummerieren(zeilen);
  return zeilen;
}

CWahlZeilen ArtikelwahlNachSystem(CDaBa& db, CVELKDoc& doc, const CSystemVector& systeme, const std::string& systemText,
                                  const std::string& durchmText) {
  // The same queries as the price maintenance's, system after system.
  CWahlZeilen zeilen = PreisSucheSystem(db, doc, systeme, systemText, durchmText);
  Nummerieren(zeilen);
  return zeilen;
}

void ArtikelwahlLaenge(CDaBa& db, CVelkArtikel& zeile) {
  int zuordNr = 0;
  double nl = 0.0;
  if (!db.GetArtikelMasz(CQUARNString(zeile.ArtNr.m_strWert), CQUARNString("NL"), zuordNr, nl)) nl = 0.0;
  zeile.MaszGefunden = zuordNr;
  zeile.Laenge.m_dWert = nl / 1000.0;  // [mm] -> [m]
}

}  // namespace velkui
