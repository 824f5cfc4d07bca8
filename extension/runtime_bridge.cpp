// The rule runtime's section bridge and article-database functions: the one place where the rules
// reach the tender program. Without the pointers of SetPointers every function does nothing and
// answers 0 or an empty text.
#include <cmath>
#include <limits>
#include <utility>

#include "extension/runtime.h"
#include "extension/velkqk.h"
#include "tagtext/quarn_string.h"
#include "tender/articledb/dll_database.h"
#include "tender/model/application.h"
#include "tender/model/section.h"

namespace {

// The ident number of every line this runtime fills from the catalogue.
constexpr const char* kIdentNr = "999999";
// Designation of a line whose match code the catalogue lacks.
constexpr const char* kNichtInDatenbank = "Artikel nicht in Datenbank!";

CVELKApp* App() { return CVelkqkApp::Get().m_pApp; }
CDLLDatabase* Db() { return CVelkqkApp::Get().m_pDatenbank; }

CVelkAbschnitt* Abschnitt(double nAbNr) {
  CVELKApp* app = App();
  return app ? app->GetAbschnZeiger(nGanz(nAbNr)) : nullptr;
}

// Appends an empty line to the section; null without section.
CVelkArtikel* NeueZeile(double nAbNr, int& index) {
  CVELKApp* app = App();
  if (!app) return nullptr;
  index = app->ArtikelAnleg(nGanz(nAbNr));
  if (index < 1) return nullptr;
  return app->GetArtikelZeiger(nGanz(nAbNr), index);
}

// Texts, number, prices and running number of a catalogue article into a line. The list and
// catalogue prices of both currencies are set, and the unit price follows the tender's currency
// (either currency name counts as euro), so a currency switch or an undone mixed calculation
// finds the prices again.
void ZeileAusArtikel(CVelkArtikel& zeile, const CZVArtikel& art, int index) {
  zeile.Bezeichnung1.m_strWert = art.m_ArtBez1.Text();
  zeile.Bezeichnung2.m_strWert = art.m_ArtBez2.Text();
  zeile.ArtNr.m_strWert = art.m_ArtNr.Text();
  zeile.Match.m_strWert = art.m_Match.Text();
  zeile.ListeDM = zeile.KatalogDM = art.m_PreisDM / 100.0;
  zeile.ListeEUR = zeile.KatalogEUR = art.m_PreisEuro / 100.0;
  zeile.PreisNachWaehrung();
  zeile.LfdNr = index;
  zeile.EPreis.m_dWert = 0.0;
  zeile.EPNetto.m_dWert = 0.0;
  zeile.GP.m_dWert = 0.0;
}

}  // namespace

bool bLaufzeitBereit() { return App() != nullptr && Db() != nullptr; }

// --- section bridge -------------------------------------------------------------------------------

void vClearVELK() {
  if (CVELKApp* app = App()) app->Loeschen();
}

void vVELKZeichnen() {
  if (CVELKApp* app = App()) app->Zeichnen(0);
}

void vVELKEinblenden(bool zeigen) {
  if (CVELKApp* app = App()) app->Einblenden(zeigen ? 1 : 0);
}

void vVELKAufbaudaten(bool fussKasten, bool innen, bool schacht, bool aufsatz, double anschlussart, bool versatz,
                      bool zweiteOeffnung, bool skizzeErlaubt, double wert1, double wert2) {
  if (CVELKApp* app = App())
    app->Aufbaudaten(fussKasten, innen, schacht, aufsatz, nGanz(anschlussart), versatz, zweiteOeffnung, skizzeErlaubt,
                     wert1, wert2);
}

double nGetAnzAbschnitt() { return App() ? App()->GetAbschnAnzahl() : 0.0; }
double nNewAbschnitt() { return App() ? App()->AbschnittAnleg(-1) : 0.0; }
double nGetAnzArtikel(double nAbNr) { return App() ? App()->GetArtikelAnzahl(nGanz(nAbNr)) : 0.0; }

double nNewArtikel(double nAbNr) {
  int index = 0;
  NeueZeile(nAbNr, index);
  return index;
}

double nGetAbschnDurchm(double nAbNr) {
  const CVelkAbschnitt* s = Abschnitt(nAbNr);
  return s ? s->Durchm.m_nWert : 0.0;
}

double nGetArtikelAnz(double nAbNr, const std::string& artNr) {
  return App() ? App()->GetArtikelAnz(nGanz(nAbNr), artNr) : -1.0;
}

void vProjektDaten(std::string projektNr, std::string bearbeiter, std::string datum, std::string eName1,
                   std::string eName2, std::string eStrasse, std::string ePlz, std::string eOrt, std::string eTel,
                   std::string eFax, std::string eHandy, std::string eEmail, std::string eUrl, std::string eAnrede,
                   std::string eAnsprech, std::string sName1, std::string sName2, std::string sStrasse,
                   std::string sPlz, std::string sOrt, std::string kdNr, std::string matchcode, std::string vertNr) {
  if (CVELKApp* app = App())
    app->ProjektDaten(projektNr, bearbeiter, datum, eName1, eName2, eStrasse, ePlz, eOrt, eTel, eFax, eHandy, eEmail,
                      eUrl, eAnrede, eAnsprech, sName1, sName2, sStrasse, sPlz, sOrt, kdNr, matchcode, vertNr);
}

void vSetAbschnitt(double nAbNr, double nSysNr, double nDurchm, const std::string& text) {
  CDLLDatabase* db = Db();
  CVelkAbschnitt* s = Abschnitt(nAbNr);
  if (!s || !db) return;
  const int durchm = velk::round(nDurchm);
  const int sysNr = velk::round(nSysNr);
  s->SysNr.m_nWert = sysNr;
  CSystem system;
  db->LoadSystem(sysNr, system);
  s->SysText.m_strWert = system.Text(0);
  s->Durchm.m_nWert = durchm;
  s->Bezeichnung.m_strWert = text;
  s->DeleteArtList();
  s->Search(sysNr, durchm);
  db->LoadAusschrText(sysNr, 1, s->TextKurz);
  db->LoadAusschrText(sysNr, 0, s->TextLang);
}

void vGetAbschnitt(double nAbNr, double& nSysNr, double& nDurchm, std::string& text) {
  const CVelkAbschnitt* s = Abschnitt(nAbNr);
  if (!s) {
    nSysNr = 0.0;
    nDurchm = 0.0;
    text.clear();
    return;
  }
  nSysNr = s->SysNr.m_nWert;
  nDurchm = s->Durchm.m_nWert;
  text = s->SysText.m_strWert;
}

void vSetArtBez(double nAbNr, const std::string& artNr, double welche, const std::string& text) {
  CVelkAbschnitt* s = Abschnitt(nAbNr);
  if (!s) return;
  const int w = nGanz(welche);
  for (auto& a : s->Artikel) {
    if (std::as_const(a)->ArtNr.m_strWert != artNr) continue;
    if (w == 1) a->Bezeichnung1.m_strWert = text;
    if (w == 2) a->Bezeichnung2.m_strWert = text;
    return;
  }
}

// --- article database -----------------------------------------------------------------------------

double nGetMasz(const std::string& artNr, const std::string& name) {
  CDLLDatabase* db = Db();
  if (!db || artNr.empty()) return 0.0;
  int zuord = 0;
  double wert = 0.0;
  db->GetArtikelMasz(CQUARNString(artNr), CQUARNString(name), zuord, wert);
  return wert;
}

double nGetArtikelPreis(const std::string& artNr, double menge) {
  CDLLDatabase* db = Db();
  if (!db || artNr.empty()) return 0.0;
  CZVArtikel art;
  if (!db->LoadArtikel(CQUARNString(artNr), art) || art.m_ArtNr.Text() != artNr) return 0.0;
  return art.m_PreisDM / 100.0 * menge;
}

void vArtikelByMatch(double nAbNr, const std::string& match, double menge) {
  CDLLDatabase* db = Db();
  CVelkAbschnitt* s = Abschnitt(nAbNr);
  if (!db || !s || match.empty()) return;
  const double q = nRunden(menge);
  for (auto& a : s->Artikel) {
    if (std::as_const(a)->Match.m_strWert == match) {
      a->Menge.m_dWert += q;
      return;
    }
  }
  int index = 0;
  CVelkArtikel* zeile = NeueZeile(nAbNr, index);
  if (!zeile) return;
  zeile->Match.m_strWert = match;
  CZVArtikel art;
  if (db->LoadArtikelByMatch(CQUARNString(match), art) && art.m_Match.Text() == match)
    ZeileAusArtikel(*zeile, art, index);
  else
    zeile->Bezeichnung1.m_strWert = kNichtInDatenbank;
  zeile->Menge.m_dWert = q;
}

void vArtikelFromDB(double nAbNr, std::string artNr, double menge, double alternativ) {
  CDLLDatabase* db = Db();
  CVelkAbschnitt* s = Abschnitt(nAbNr);
  // An empty number names no article: nothing is added (a line filled from an empty article
  // would be numbered, exported and ordered).
  if (!db || !s || artNr.empty()) return;
  const double q = nRunden(menge);
  const bool alt = nGanz(alternativ) != 0;
  for (auto& a : s->Artikel) {
    if (std::as_const(a)->ArtNr.m_strWert == artNr) {
      a->Menge.m_dWert += q;
      if (alt) a->Alternativ = 1;
      return;
    }
  }
  int index = 0;
  CVelkArtikel* zeile = NeueZeile(nAbNr, index);
  if (!zeile) return;
  CZVArtikel art;
  // An unknown number leaves the empty line as a visible gap that the user fills by hand.
  if (!db->LoadArtikel(CQUARNString(artNr), art) || art.m_ArtNr.Text() != artNr) return;
  ZeileAusArtikel(*zeile, art, index);
  zeile->IdentNr.m_strWert = kIdentNr;
  zeile->Menge.m_dWert = q;
  if (alt) zeile->Alternativ = 1;
  zeile->Laenge.m_dWert = nGetMasz(artNr, "NL") / 1000.0;
}
