/*
 * Sets up, resets and tears down the open tender, and keeps its totals in step with edits. The
 * constructors prepare the value objects and register the document with the application;
 * OnNewDocument then fills in defaults from the profile and builds the empty sections. The
 * document owns its sections, while it and the application hold bare pointers to the current
 * section and line, which DeleteAbschnitte clears. Changes to discounts or currency end in
 * BerechneSummen. Without an application there is no view or database, and messages go to the free
 * functions Tell and Ask.
 */
#include "tender/model/tender_document.h"

#include <ctime>
#include <filesystem>

#include "foundation/strings.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/model/application.h"
#include "tender/model/currency.h"
#include "tender/model/document_sections.h"
#include "tender/model/section_search.h"
#include "tender/model/value_setup.h"

namespace {

// The title the framework gives a document that has no file yet.
constexpr const char* kOhneTitel = "Unbenannt";

// The default is passed as text, so it goes through the same conversion as a stored value.
double ProfilZahl(const char* section, const char* key, const char* def) {
  return plat::AtoF(plat::GetProfileString(section, key, def));
}

void InitAnzahl(CWShort& w, double max) {
  velk::InitGanzzahl(w, 0, 0);
  w.m_dMax = max;
  w.m_nGrenzMeldung = velk::kMeldungAnzahl;
}

}  // namespace

CVELKDocInhalt::CVELKDocInhalt() {
  using namespace velk;
  InitProzent(Projektrabatt, 1163, 30, 0.0, 100.0);
  InitProzent(Folgerabatt, 0, 0, 0.0, 100.0);
  InitText(Waehrung, 1069, 31);
  // No application is known at this level, so the currency starts from the string resource; the
  // CVELKDoc constructor replaces it when it is given an application.
  Waehrung.m_strWert = LoadString(16);
  InitText(Landeswaehrung, 1258, 0);
  InitProzent(Teuerungszuschlag, 0, 0);
  InitProzent(ProzLZ, 0, 0);
  InitProzent(ProzLZVelatos, 0, 0);
  InitGeld(Farbzuschlag, 0, 0);
  for (CWString* t : {&Bemerkungen, &Fusstext, &Bauvorhaben1, &Bauvorhaben2, &Zusatztext1, &Zusatztext2, &Zusatztext3,
                      &Zusatztext4, &Zusatztext5, &Zusatztext6, &Zusatztext7, &Text61})
    InitText(*t, 0, 0);
  InitProzent(Wert56, 0, 0);
  InitProzent(Wert70, 0, 0);
  InitAnzahl(Zahl81, 999.0);
  InitGeld(Betrag82, 0, 111);
}

CVELKDocInhalt::~CVELKDocInhalt() = default;

CVELKDoc::CVELKDoc(CVELKApp* app) : m_pApp(app) {
  using namespace velk;
  if (m_pApp) Waehrung.m_strWert = m_pApp->m_strWaehrung1;
  InitGeld(RabattBetrag, 0, 0);
  InitGeld(FolgerabattBetrag, 0, 0);
  InitGeld(PreisSumme, 1244, 0, 999999.99);
  InitGeld(GesPreis, 0, 0, 9999.99);
  InitGeld(GesPreisBrutto, 1003, 31, 999999.99);
  InitGeld(ListensummeGesamt, 0, 0);
  InitGeld(ListensummeBrutto, 0, 0, 999999.99);
  InitGeld(GesNettoDM, 0, 0, 9999.99);
  InitGeld(GesNettoEUR, 0, 0, 9999.99);
  InitGeld(SonstigePreis, 1053, 0, 9999.99);
  InitProzent(SonstigeRabatt, 1023, 0, -999.0, 100.0);
  InitZahl(MwstSatz, 1081, 32, 0x600, 0.0, 100.0, kMeldungRabatt);
  InitText(BemerkungenDruck, 0, 0);
  const std::uint16_t kundenIds[5] = {1207, 1208, 1209, 0, 1210};
  CWString* kunden[5] = {&Kundenzeile1, &Kundenzeile2, &Kundenzeile3, &Kundenzeile4, &Kundenzeile5};
  for (int i = 0; i < 5; ++i) InitText(*kunden[i], kundenIds[i], 0);
  // The newest document takes over the application's pointer, even if an older one is still alive.
  // That is why the destructor and DeleteAbschnitte compare it with this before touching the
  // application.
  if (m_pApp) m_pApp->m_pDoc = this;
}

// The sections go first: DeleteAbschnitte clears the application's current pointers only while
// this document is still registered there.
CVELKDoc::~CVELKDoc() {
  DeleteAbschnitte();
  if (m_pApp && m_pApp->m_pDoc == this) m_pApp->m_pDoc = nullptr;
}

// Created on first use and then kept, so later searches in the same document can find earlier
// results.
velk::AbschnittsSuchMerker& CVELKDoc::SuchMerker() {
  if (!m_pSuchMerker) m_pSuchMerker = std::make_unique<velk::AbschnittsSuchMerker>();
  return *m_pSuchMerker;
}

CVelkAnsicht* CVELKDoc::Ansicht() const { return m_pApp ? &m_pApp->Ansicht() : nullptr; }

void CVELKDoc::Melde(const std::string& text, unsigned type) const {
  if (m_pApp)
    m_pApp->Melde(text, type);
  else
    Tell({}, text, type);
}

bool CVELKDoc::Frage(const std::string& text, unsigned type) const {
  return m_pApp ? m_pApp->Frage(text, type) : Ask({}, text, type);
}

CDaBa* CVELKDoc::Datenbank() const { return m_pApp ? &m_pApp->Datenbank() : nullptr; }

bool CVELKDoc::IstEuro(const std::string& waehrung) const { return velk::IstEuro(waehrung, m_pApp); }

// The bare pointers are reset before the sections they point into are destroyed. Those of the
// application are left alone if it has moved on to another document.
void CVELKDoc::DeleteAbschnitte() {
  AktAbschnitt = nullptr;
  AktArtikel = nullptr;
  if (m_pApp && m_pApp->m_pDoc == this) {
    m_pApp->m_pAktAbschnitt = nullptr;
    m_pApp->m_pAktArtikel = nullptr;
  }
  Abschnitte.clear();
}

bool CVELKDoc::InEuro() const { return IstEuro(Waehrung.m_strWert); }

// Resets in layers: project data unless it is to be kept, then file state, tax rate, currency and
// surcharges in every case, then sections and numbers unless Zusammenfassen is set. NeuInArbeit
// stays 1 from start to end of the reset.
int CVELKDoc::OnNewDocument() {
  CVELKApp* app = m_pApp;
  Geladen = 0;
  NeuInArbeit = 1;
  DruckAusListe = 0;
  Druckmerker = 0;

  // Loeschen sets the flag tested here, which carries project, addresses and customer lines over
  // into the new tender.
  if (!(app && app->m_bProjektBehalten)) {
    AngebotGestartet = 1;
    Bauvorhaben1.m_strWert.clear();
    Bauvorhaben2.m_strWert.clear();
    Text40.clear();
    Zahlungsbedingung.clear();
    Wert40 = 0;
    Lieferzeit = 0;
    SortModus = 0;
    DruckSortierung = 0;
    m_nFormatVersion = velk::kFormatVersion;
    Bemerkungen.m_strWert.clear();
    BemerkungenDruck.m_strWert.clear();
    Fusstext.m_strWert.clear();
    Projekt.Reset();
    Adressat.Clear();
    Lieferadresse.Clear();
    for (CWString* k : {&Kundenzeile1, &Kundenzeile2, &Kundenzeile3, &Kundenzeile4, &Kundenzeile5})
      k->m_strWert.clear();
    Betrag40a = Betrag40b = 0.0;
    Betrag82.m_dWert = 0.0;
    Mischkalkulation = 0;
    Teuerungszuschlag.m_dWert = 0.0;
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 100 are written as 01 and 2000.
    Projekt.Datum.m_strWert = plat::Format("%02d.%02d.%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    Projekt.Datum2.m_strWert = plat::Format("%02d.%02d.%02d", t.tm_hour, t.tm_min, t.tm_sec);
  }

  // The framework's new-document step: no file yet.
  m_strPathName.clear();
  m_strTitel = kOhneTitel;
  m_bModified = false;

  // Language code PL has its own profile key and default for the tax rate; any other language, or
  // no application, uses the general one.
  const bool pl = app && app->m_strSprachKZ == "PL";
  MwstSatz.m_dWert = pl ? ProfilZahl("VELK", "PLMwst", "23.00") : ProfilZahl("VELK", "Mwst", "19.00");
  MwstSatzVorher = MwstSatz.m_dWert;

  Waehrung.m_strWert = app ? app->m_strWaehrung1 : LoadString(16);
  Landeswaehrung.m_strWert = plat::GetProfileString("VELK", "Landeswaehrung", "");
  ProzLZ.m_dWert = ProfilZahl("VELK", "ProzLZ", "0.00");
  ProzLZVelatos.m_dWert = ProfilZahl("VELK", "ProzLZVelatos", "0.00");
  Farbzuschlag.m_dWert = 0.0;
  LandNr = plat::GetProfileInt("Land", "Aktive", 0);

  // When combining, the existing sections, discounts and document numbers survive; the other
  // branch starts them afresh.
  if (Zusammenfassen) {
    velk::LeereAbschnitteAmEndeLoeschen(*this);
  } else {
    DeleteAbschnitte();
    for (CWDouble* w : {&Projektrabatt, &Folgerabatt, &RabattBetrag, &FolgerabattBetrag, &PreisSumme, &GesPreisBrutto})
      w->m_dWert = 0.0;
    NettoNachRabatt = 0.0;
    MwstBetrag = velk::Geld();
    Gitterzaehler = 0;
    Faktor = ProfilZahl("VELK", "Faktor", "1.00");

    // Ten sections of 30 lines unless the profile says otherwise. A count of 0 or less makes the
    // loop run zero times, which the empty test after it allows for.
    const int n = plat::GetProfileInt("Abschnitte", "Anzahl", 10);
    const int m = plat::GetProfileInt("Elemente", "Menge", 30);
    for (int k = 0; k < n; ++k) {
      auto s = NeuerAbschnitt();
      // The visible number starts at 1 but the sort key at 0, so the first section has number 1
      // and key 0.
      s->Nummer.m_nWert = k + 1;
      s->Sortierung = k;
      for (int i = 1; i <= m; ++i) {
        auto a = s->NeueZeile();
        a->LfdNr = i;
        a->Sort.m_strWert = velk::SortSchluessel(i);
        s->Artikel.push_back(std::move(a));
      }
      Abschnitte.push_back(std::move(s));
    }
    AktAbschnitt = Abschnitte.empty() ? nullptr : Abschnitte.back().get();

    Ausschreibungstext.clear();
    AusschrSysNr = -1;
    for (std::string& t : AusschrSysText) t.clear();
    Fusstext.m_strWert.clear();
    Bemerkungen.m_strWert.clear();
    BemerkungenDruck.m_strWert.clear();
    Rechnungsnummer.clear();
    Angebotsnummer.clear();
    Text65.clear();
    Gutschriftnummer.clear();
    Lieferscheinnummer.clear();
    Wert12 = 0;
  }

  Aufbau.FussKasten = Aufbau.Innen = Aufbau.Schacht = Aufbau.Aufsatz = 1;
  Aufbau.Versatz = 0;

  // Replaces the default title set above, which matters mainly when the project data was kept.
  if (!Projekt.ProjektNr.m_strWert.empty()) m_strTitel = Projekt.ProjektNr.m_strWert;

  if (!ListeAktiv) {
    if (app) app->Ansicht().ZurListe();
    ListeAktiv = 1;
  }
  NeuInArbeit = 0;
  return 1;
}

// Picks the new unit price from the list price of the line. Euro now takes ListeEUR; a change from
// euro to another currency takes ListeDM, and an empty previous currency counts as euro. Between
// two currencies that are both not euro, the line is skipped and keeps its price.
void CVELKDoc::SetzeWaehrung(const std::string& vorher) {
  const bool jetztEuro = InEuro();
  const bool vorherEuro = vorher.empty() || IstEuro(vorher);
  for (const auto& s : Abschnitte) {
    for (auto& a : s->Artikel) {
      if (jetztEuro)
        a->EP.m_dWert = a->ListeEUR;
      else if (vorherEuro)
        a->EP.m_dWert = a->ListeDM;
      else
        continue;
      a->CalcPreise();
    }
    // Summed only after all lines of the section carry their new prices.
    s->GetSumme();
  }
  if (CVelkAnsicht* a = Ansicht()) a->AbschnittZeigen(1, 0);
  SummenNeu();
  SetModifiedFlag();
}

void CVELKDoc::SummenNeu() {
  if (CVelkAnsicht* a = Ansicht()) a->SummenAnzeigen();
  if (AktAbschnitt) AktAbschnitt->GetSumme();
  BerechneSummen();
}

// With the list inactive, the stored permission is the whole answer. Otherwise at least one
// section must also have a designation and a system number of 0 or more; a described section with
// system number -1 does not count.
int CVELKDoc::SkizzeMoeglich() const {
  if (!ListeAktiv) return SkizzeErlaubt;
  if (!SkizzeErlaubt) return 0;
  for (const auto& s : Abschnitte)
    if (!s->Bezeichnung.m_strWert.empty() && s->SysNr.m_nWert >= 0) return 1;
  return 0;
}

int CVELKDoc::InitDruck() {
  DruckArtAktiv = DruckArt;
  return 1;
}

// Also records the path in the profile as the last project, which SetPathNameOnly leaves out.
void CVELKDoc::SetPathName(const std::string& path) {
  SetPathNameOnly(path);
  plat::WriteProfileString("Global", "LstPrj", path.c_str());
}

// An empty path removes the file but keeps the title. For /daten/a.velk the title becomes a.velk.
void CVELKDoc::SetPathNameOnly(const std::string& path) {
  m_strPathName = path;
  if (!path.empty()) m_strTitel = std::filesystem::path(path).filename().string();
}

// Compares addresses, so wert must be the document's own value object. Every call marks the
// document as modified, but only the two discounts trigger new totals here; the tax rate just
// returns 1, and anything else returns 0.
int CVELKDoc::fnWechselEingabe(CWerte* wert) {
  SetModifiedFlag();
  if (wert == &Projektrabatt || wert == &Folgerabatt) {
    BerechneSummen();
    if (CVelkAnsicht* a = Ansicht()) a->AbschnittZeigen(AktAbschnitt ? AktAbschnitt->Nummer.m_nWert : 1, 0);
    return 1;
  }
  return wert == &MwstSatz ? 1 : 0;
}

const std::string& CVELKDoc::fnGetTopic() const {
  static const std::string topic = "VELKDoc";
  return topic;
}

// Checks only the tax rate against its limits. The caller's text is emptied when the check passes,
// so no old message remains, and meldung may be null.
int CVELKDoc::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  std::string m;
  int fehlerFlag = 0;
  MwstSatz.CheckLimits(m, fehler, &fehlerFlag);
  if (meldung) *meldung = fehlerFlag ? m : std::string();
  return fehlerFlag;
}
