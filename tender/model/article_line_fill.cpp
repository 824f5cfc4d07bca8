// Filling a line from the catalogue and from the special articles.
#include "foundation/strings.h"
#include "tagtext/quarn_string.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/catalogue_table.h"
#include "tender/model/article_line.h"
#include "tender/model/tender_document.h"

namespace {

// The measuring inspection bend of the system-60 flue is listed right after the boiler
// connection, whatever its catalogue sort key says.
constexpr int kSystemMessbogen = 60;
constexpr const char* kRolleMessbogen = "Messrevisionsbogen";
constexpr const char* kSortMessbogen = "000053";

bool IstMessbogen(const std::string& artNr) {
  for (const CKatalogEintrag& e : CKatalog::Standard().Eintraege())
    if (e.sysNr == kSystemMessbogen && e.rolle == kRolleMessbogen && e.artNr == artNr) return true;
  return false;
}

// A system text that names no system: empty, or the "all systems" entry.
bool OhneSystem(const std::string& text) { return text.empty() || text == LoadString(15); }

}  // namespace

void CVelkArtikel::Uebernehmen(const CVelkArtikelDaten& d) {
  ArtNr.m_strWert = d.ArtNr;
  IdentNr.m_strWert = d.IdentNr;
  Match.m_strWert = d.Match;
  Sort.m_strWert = d.Sort;
  Bezeichnung1.m_strWert = d.ArtBez1;
  Bezeichnung2.m_strWert = d.ArtBez2;
  Zusatz = d.Zusatz;
  ArtGr.m_nWert = d.ArtGr;
  MaszNr = d.MaszNr;
  Durchm.m_nWert = d.Durchm;
  SysNr.m_nWert = d.SysNr;
  Gewicht.m_dWert = d.Gewicht;
  ListeDM = d.ListeDM;
  KatalogDM = d.KatalogDM;
  ListeEUR = d.ListeEUR;
  KatalogEUR = d.KatalogEUR;
}

void CVelkArtikel::FillFromArtikel(int sysNr, bool mitMassen) {
  CDaBa* db = m_pDoc ? m_pDoc->Datenbank() : nullptr;
  if (!db || !db->m_pArtikel || !db->m_pArtikel->IsOpen()) return;
  CVelkArtikelDaten d;
  db->m_pArtikel->ToVelkArtikel(d);
  Uebernehmen(d);

  CSYSARTI* sysArti = db->m_pSysArti && db->m_pSysArti->IsOpen() ? db->m_pSysArti : nullptr;
  // The assignment table answers -1 for an article it does not hold; the article keeps its own
  // system and diameter then.
  if (sysArti && (SysNr.m_nWert <= 0 || OhneSystem(SysText.m_strWert))) {
    const int sys = sysArti->GetSysNrByArtNr(ArtNr.m_strWert);
    if (sys != -1) SysNr.m_nWert = sys;
  }
  if (OhneSystem(SysText.m_strWert) && db->m_pSystems && db->m_pSystems->IsOpen())
    SysText.m_strWert = db->m_pSystems->GetSystemText(SysNr.m_nWert);
  if (sysArti && Durchm.m_nWert < 1) {
    const int d2 = sysArti->GetDurchmByArtNr(ArtNr.m_strWert);
    if (d2 != -1) Durchm.m_nWert = d2;
  }

  PreisNachWaehrung();
  EPMwstBerechnen();
  LfdNr = 1;
  Menge.m_dWert = 0.0;
  if (sysNr == kSystemMessbogen && IstMessbogen(ArtNr.m_strWert)) Sort.m_strWert = kSortMessbogen;

  if (mitMassen) {
    int zuordNr = 0;
    double nl = 0.0;
    db->GetArtikelMasz(CQUARNString(ArtNr.m_strWert), CQUARNString("NL"), zuordNr, nl);
    MaszGefunden = zuordNr;
    Laenge.m_dWert = nl / 1000.0;  // [mm] -> [m]
  }
}

void CVelkArtikel::FillFromSonderart() {
  CDaBa* db = m_pDoc ? m_pDoc->Datenbank() : nullptr;
  if (!db || !db->m_pSonderart || !db->m_pSonderart->IsOpen()) return;
  // The special-article table fills only what it has; the line's other values stay.
  CVelkArtikelDaten d;
  d.ArtNr = ArtNr.m_strWert;
  d.IdentNr = IdentNr.m_strWert;
  d.Match = Match.m_strWert;
  d.Sort = Sort.m_strWert;
  d.ArtBez1 = Bezeichnung1.m_strWert;
  d.ArtBez2 = Bezeichnung2.m_strWert;
  d.Zusatz = Zusatz;
  d.ArtGr = ArtGr.m_nWert;
  d.MaszNr = MaszNr;
  d.Durchm = Durchm.m_nWert;
  d.SysNr = SysNr.m_nWert;
  d.Gewicht = Gewicht.m_dWert;
  d.ListeDM = ListeDM;
  d.KatalogDM = KatalogDM;
  d.ListeEUR = ListeEUR;
  d.KatalogEUR = KatalogEUR;
  db->m_pSonderart->ToVelkArtikel(d);
  Uebernehmen(d);
  PreisNachWaehrung();
  KatalogDM = ListeDM;
  KatalogEUR = ListeEUR;
  EPMwstBerechnen();
  Menge.m_dWert = 0.0;
  LfdNr = 1;
}
