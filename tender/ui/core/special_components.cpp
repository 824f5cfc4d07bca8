/*
 * Prices a line typed by the user, places a copy of it in a section and moves such lines to and
 * from the special-article table. SonderpreiseSetzen prepares the line; SonderzeileEinfuegen and
 * SpeichereSonderartikel then take it as finished and leave it unchanged. Storing works out both
 * currencies again from the line's unit price, so it needs the same `inEuro` as the pricing.
 * LadeSonderartikel goes the other way and returns new lines that the caller owns.
 */
#include "tender/ui/core/special_components.h"

#include <unistd.h>

#include <cmath>

#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "platform/dbase/table.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/model/currency.h"
#include "tender/model/line_slot.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/quick_selection.h"

namespace velkui {

void SonderpreiseSetzen(CVelkArtikel& zeile, double preis, bool inEuro) {
  // Only the converted side is rounded, the typed price stays as entered: 10 euro give 19.5583 and
  // so 19.56 DM, 10 DM give 5.11 euro.
  const double dm = inEuro ? RoundTo(preis * velk::kDmProEuro, 100) : preis;
  const double euro = inEuro ? preis : RoundTo(preis / velk::kDmProEuro, 100);
  zeile.ListeDM = zeile.KatalogDM = dm;
  zeile.ListeEUR = zeile.KatalogEUR = euro;
  // The unit price stays in the typed currency; SpeichereSonderartikel reads it back from here.
  zeile.EP.m_dWert = zeile.EPEingabe.m_dWert = preis;
  zeile.SysText.m_strWert.clear();
  zeile.SysNr.m_nWert = kSonderSysNr;
  zeile.Sort.m_strWert = "999999";
}

int SonderzeileEinfuegen(CVelkAbschnitt& abschnitt, const CVelkArtikel& zeile) {
  const std::string position = NaechstePosition(abschnitt);
  for (std::size_t i = 0; i < abschnitt.Artikel.size(); ++i) {
    const CVelkArtikel& a = *std::as_const(abschnitt.Artikel[i]);
    // A line counts as empty when number and designation 1 are both blank, so one holding nothing
    // but a quantity is overwritten.
    if (!a.ArtNr.m_strWert.empty() || !a.Bezeichnung1.m_strWert.empty()) continue;
    CVelkArtikel* z = abschnitt.Artikel[i].get();
    zeile.CopyTo(*z);
    // Must follow CopyTo, which would otherwise leave the position of the source line in place.
    z->Sort.m_strWert = position;
    z->LfdNr = static_cast<int>(i) + 1;
    z->CalcPreise();
    return static_cast<int>(i);
  }
  auto neu = abschnitt.NeueZeile();
  zeile.CopyTo(*neu);
  neu->Sort.m_strWert = position;
  neu->LfdNr = static_cast<int>(abschnitt.Artikel.size()) + 1;
  neu->CalcPreise();
  abschnitt.Anhaengen(std::move(neu));
  return static_cast<int>(abschnitt.Artikel.size()) - 1;
}

CSonderSpeicherung SpeichereSonderartikel(CDaBa& db, const CVelkArtikel& zeile, bool inEuro) {
  CSonderSpeicherung e;
  // Trailing blanks go first, so a number made of blanks counts as empty.
  const std::string nr = plat::TrimRight(zeile.ArtNr.m_strWert);
  if (nr.empty() || zeile.Bezeichnung1.m_strWert.empty()) return e;
  // The length counts in Windows-1252 bytes, where an umlaut takes one byte instead of the two of
  // UTF-8.
  if (static_cast<int>(plat::Utf8ToCp1252(nr).size()) > kSonderArtNrLaenge) {
    e.fehler = true;
    e.meldung =
        plat::Format("Die Artikelnummer ist für die Datenbank zu lang (höchstens %d Zeichen).", kSonderArtNrLaenge);
    return e;
  }
  CSONDERART* t = db.m_pSonderart;
  // The file system is asked as well as the table's own flag, so a write-protected file is
  // reported before any saving starts.
  if (t == nullptr || !t->IsOpen() || t->Data() == nullptr || t->Data()->IsReadOnly() ||
      ::access(t->Data()->FilePath().c_str(), W_OK) != 0) {
    e.fehler = true;
    e.meldung = "Der Katalog kann nicht geschrieben werden (Tabelle SONDERAR).";
    return e;
  }
  const double preis = zeile.EP.m_dWert;
  const double dm = inEuro ? RoundTo(preis * velk::kDmProEuro, 100) : preis;
  const double euro = inEuro ? preis : RoundTo(preis / velk::kDmProEuro, 100);
  CZVArtikel art;
  art.m_ArtNr = CQUARNString(nr);
  art.m_Match = CQUARNString(zeile.Match.m_strWert);
  art.m_ArtBez1 = CQUARNString(zeile.Bezeichnung1.m_strWert);
  art.m_ArtBez2 = CQUARNString(zeile.Bezeichnung2.m_strWert);
  art.m_SysNr = kSonderSysNr;
  art.m_Sort = CQUARNString("999998");
  art.m_ArtGr = zeile.ArtGr.m_nWert;
  art.m_Gewicht = zeile.Gewicht.m_dWert;
  // The record holds whole cents. Rounding is needed because a product such as 0.29 * 100 lies
  // just below 29 and a plain cast would give 28.
  art.m_PreisDM = static_cast<int>(std::llround(dm * 100.0));
  art.m_PreisEuro = static_cast<int>(std::llround(euro * 100.0));
  switch (db.SaveSonderart(art, true)) {
    case CDaBa::SaveResult::kAngelegt:
    case CDaBa::SaveResult::kUeberschrieben:
      e.gespeichert = true;
      e.meldung = LoadString(20);
      break;
    // Keeping the old record is no error: both flags stay false and only the message is set.
    case CDaBa::SaveResult::kBelassen: e.meldung = "Der gespeicherte Artikel bleibt unverändert."; break;
    case CDaBa::SaveResult::kFehler:
      e.fehler = true;
      e.meldung = "Der Artikel konnte nicht gespeichert werden.";
      break;
  }
  return e;
}

std::vector<std::unique_ptr<CVelkArtikel>> LadeSonderartikel(CDaBa& db, CVELKDoc& doc) {
  std::vector<std::unique_ptr<CVelkArtikel>> zeilen;
  CSONDERART* t = db.m_pSonderart;
  if (t == nullptr || !t->IsOpen()) return zeilen;
  // The record numbers are gathered first, so the walk along the index does not depend on where
  // the table is moved while the lines are filled.
  std::vector<long> saetze;
  t->SelectTag("PRIMKEY");
  for (int rc = t->Top(); rc == plat::dbase::kSuccess && !t->Eof(); rc = t->Skip(1))
    if (!t->Data()->Deleted()) saetze.push_back(t->RecNo());
  for (const long satz : saetze) {
    if (t->Go(satz) != plat::dbase::kSuccess) continue;
    // FillFromSonderart is given no record, so the Go before it has to have succeeded.
    auto z = std::make_unique<CVelkArtikel>(&doc);
    z->FillFromSonderart();
    z->Menge.m_dWert = 0.0;
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

}  // namespace velkui
