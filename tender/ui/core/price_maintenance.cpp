/*
 * Lists catalogue articles as tender lines and writes edited prices back to the catalogue. Both
 * searches position a table on a record and let one helper turn the current ARTIKEL record into a
 * line, dropping records without a designation. The text search walks an index of ARTIKEL, while
 * the system search queries SYSARTI and reaches the article through the relation. The store finds
 * each article again by its number, so it does not depend on the record position a search left
 * behind.
 */
#include "tender/ui/core/price_maintenance.h"

#include <unistd.h>

#include <cmath>

#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "platform/dbase/table.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/model/article_line.h"
#include "tender/model/currency.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/quick_selection.h"

namespace velkui {

namespace {

// Changes only a to z; other bytes, umlauts included, stay as they are.
std::string Gross(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The line of the current ARTIKEL record; null when it has no designation.
std::unique_ptr<CVelkArtikel> Zeile(CVELKDoc& doc, int sysNr) {
  auto a = std::make_unique<CVelkArtikel>(&doc);
  // Reads whatever record the tables stand on, so the caller must position them first. The text
  // search passes -1 because it has no system.
  a->FillFromArtikel(sysNr, false);
  if (a->Bezeichnung1.m_strWert.empty()) return nullptr;
  return a;
}

}  // namespace

CPreisZeilen PreisSucheText(CDaBa& db, CVELKDoc& doc, const std::string& text, int modus) {
  CPreisZeilen zeilen;
  CARTIKEL* art = db.m_pArtikel;
  if (text.empty() || art == nullptr || !art->IsOpen()) return zeilen;
  const std::string anfang = Gross(text);
  const bool match = modus == kPreisNachMatch;
  // The records are collected first: filling a line moves the other tables, not this one, but
  // the walk stays independent of what the fill does.
  std::vector<long> saetze;
  // The tag must match the field compared in the loop, since the walk relies on keys that follow
  // each other in order.
  art->SelectTag(match ? "MATCH" : "PRIMKEY");
  // The result of the seek is not looked at; the prefix test decides, so a seek that lands on a
  // different key ends the loop at once.
  for (art->Seek(anfang); !art->Eof(); art->Skip(1)) {
    const std::string schluessel = Str4ToCString(match ? art->m_MATCH : art->m_ARTNR);
    // Keys with the same beginning are adjacent in the index, so the first one that differs ends
    // the search. For "AB", the keys AB1 and AB2 are taken and AC1 stops the walk.
    if (schluessel.compare(0, anfang.size(), anfang) != 0) break;
    if (!art->Data()->Deleted()) saetze.push_back(art->RecNo());
  }
  for (const long satz : saetze) {
    if (art->Go(satz) != plat::dbase::kSuccess) continue;
    if (auto z = Zeile(doc, -1)) zeilen.push_back(std::move(z));
  }
  return zeilen;
}

CPreisZeilen PreisSucheSystem(CDaBa& db, CVELKDoc& doc, const CSystemVector& systeme, const std::string& systemText,
                              const std::string& durchmText) {
  CPreisZeilen zeilen;
  CSYSARTI* sysArti = db.m_pSysArti;
  CARTIKEL* art = db.m_pArtikel;
  if ((systemText.empty() && durchmText.empty()) || sysArti == nullptr || !sysArti->IsOpen() || art == nullptr ||
      !art->IsOpen())
    return zeilen;
  // The word for "all" comes from the string resources, and both choices are compared with that
  // same text.
  const std::string alle = LoadString(15);
  const bool alleDurchmesser = durchmText == alle;
  const int durchm = alleDurchmesser ? 0 : static_cast<int>(plat::AtoI(durchmText));
  std::vector<int> nummern;
  // All systems are walked only when a diameter choice is present; with an empty diameter text the
  // list of numbers stays empty.
  if (systemText == alle && !durchmText.empty()) {
    CSystemFolge folge(systeme);
    for (int n = folge.NaechstesSystem(); n != -1; n = folge.NaechstesSystem()) nummern.push_back(n);
  } else if (!systemText.empty() && systemText != alle) {
    nummern.push_back(systeme.FindSysNr(systemText));
  }
  for (const int sysNr : nummern) {
    // A negative number stands for no system and is skipped without a query.
    if (sysNr < 0) continue;
    const std::string query = alleDurchmesser
                                  ? plat::Format("(SYSARTI->SYSNR=%d)", sysNr)
                                  : plat::Format("(SYSARTI->SYSNR=%d) .AND. (SYSARTI->DURCHM=%d)", sysNr, durchm);
    // The sort expression starts with the designation, then match code and number break ties. A
    // successful query leaves the first hit current, which is why the loop below fills a line
    // before it skips.
    if (sysArti->RunQuery(query, "ARTIKEL->ARTBEZ1+ARTIKEL->MATCH+ARTIKEL->ARTNR") != plat::dbase::kSuccess) continue;
    do {
      if (auto z = Zeile(doc, sysNr)) zeilen.push_back(std::move(z));
    } while (sysArti->SkipRelation(1) == plat::dbase::kSuccess);
  }
  return zeilen;
}

CPreisSpeicherung SpeicherePreise(CDaBa& db, const CPreisZeilen& zeilen, bool inEuro) {
  CPreisSpeicherung e;
  CARTIKEL* art = db.m_pArtikel;
  // All of this is checked before the first write, so a result with ok false means the catalogue
  // is untouched. The file's access rights are tested in addition to the table's own read-only
  // state.
  if (art == nullptr || !art->IsOpen() || art->Data() == nullptr || art->Data()->IsReadOnly() ||
      ::access(art->Data()->FilePath().c_str(), W_OK) != 0) {
    e.meldung = "Der Katalog kann nicht geschrieben werden (Tabelle ARTIKEL).";
    return e;
  }
  for (const auto& z : zeilen) {
    // The seek also makes the article's record current, and the assignments below write into that
    // record.
    if (art->SeekArtNr(z->ArtNr.m_strWert) != 0) {
      ++e.nichtGefunden;
      continue;
    }
    const double preis = z->EP.m_dWert;
    // The price in the document's currency is stored unrounded and only the other one is converted
    // and rounded. Both fields are set together so that they describe the same price.
    const double dm = inEuro ? RoundTo(preis * velk::kDmProEuro, 100) : preis;
    const double euro = inEuro ? preis : RoundTo(preis / velk::kDmProEuro, 100);
    art->m_VKPREIS.assignDouble(dm);
    art->m_EURO.assignDouble(euro);
    if (art->Flush() == plat::dbase::kSuccess)
      ++e.gespeichert;
    else
      ++e.nichtGefunden;
  }
  // Means that the run took place, not that each line was stored; the counters and the message
  // tell about the rest. Lines written before a failing one stay written.
  e.ok = true;
  if (e.nichtGefunden > 0)
    e.meldung = plat::Format("%d Artikel nicht gespeichert: die Artikelnummer ist nicht mehr in der Datenbank.",
                             e.nichtGefunden);
  return e;
}

}  // namespace velkui
