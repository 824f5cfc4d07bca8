// The heat generator's identity: its appliance kind, the lookup in the heat-generator table and
// the import of the exchange file's appliance section.
#include <cstdlib>
#include <string>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "foundation/database.h"
#include "foundation/fuel_list.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/tab_texts.h"
#include "foundation/ui_hooks.h"
#include "platform/dbase/types.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

// Identifies the appliance and fills the module from the heat-generator table. The kind's name
// follows from the fuel number and the category alone. A copied identity and an imported exchange
// file both set manufacturer, type, year, fuel and output first and then run the same search,
// which builds its query from these members. A hit loads the row into the module and checks its
// plausibility; a miss reports to the user and sets the error state.
std::string CWaerme::GetFeuerstaettenArt() const {
  const CBrennstoff* b = BrennstoffListe.Get(m_Brennstoff.m_nWert);
  const int n = b != nullptr ? b->BRSTNR : -1;
  if (n < 0 || n > 16) return {};
  const int k = m_Kategorie.m_nWert;
  struct Art {
    unsigned id;
    const char* text;
  };
  static constexpr Art kUnbekannt{1053, "unbekannt"};
  auto art = [&](std::initializer_list<Art> nachKategorie) {
    if (k < 0 || k >= static_cast<int>(nachKategorie.size())) return kUnbekannt;
    return *(nachKategorie.begin() + k);
  };
  Art a = kUnbekannt;
  if (n == 0 || n == 2 || n == 4)
    a = art({{1060, "Spezialkessel"}});
  else if (n == 1 || n == 3 || n == 5)
    a = art({{1055, "Raumheizer"},
             {1056, "Vorratsheizer"},
             {1057, "Kombiheizer"},
             {1083, "Umlaufwasserheizer"},
             {1058, "Durchlaufwasserheizer"},
             {1059, "Gasheizkessel"}});
  else if (n <= 10)
    a = art({{1054, "Ölofen"}});
  else
    a = art({{1051, "Kohleofen"}, {1052, "Kaminofen"}, {1078, "automatisch beschickt"}});
  return LoadStringOr(a.id, a.text);
}

// --- the heat-generator table ----------------------------------------------------------------------

namespace {

namespace db = plat::dbase;

// The structure kind the firing data depend on: 0 appliance, 1 open fireplace, 2 exhaust-air system.
int StrukturArt(const CWaerme& w) { return w.m_pAufBau ? w.m_pAufBau->m_WrzArt.m_nWert : w.m_nStrukturArt; }

// An unbound column writes 0 instead of skipping the value, so nothing from a previously loaded
// row survives. The state word is left alone here; only the overload with a status column sets it.
void Lies(CWDouble& wert, const CTabColumn& spalte) { wert.m_dWert = spalte.IsBound() ? spalte.Double() : 0.0; }
void Lies(CWDouble& wert, const CTabColumn& spalte, const CTabColumn& status) {
  Lies(wert, spalte);
  wert.m_nStatus = static_cast<std::int16_t>(status.IsBound() ? status.Int() : 0);
}
// dBase pads character fields with blanks, which would upset the later comparison of the year.
std::string Text(const CTabColumn& spalte) { return spalte.IsBound() ? plat::TrimRight(spalte.Text()) : std::string(); }

// The year as the table keeps it: a short year gets its century ("98" → "1998", "05" → "2005").
std::string VollesBaujahr(const std::string& jahr) {
  if (jahr.size() > 3) return jahr;
  // The century changes at 50: "49" becomes "2049" and "50" becomes "1950".
  return (std::atoi(jahr.c_str()) < 50 ? "20" : "19") + jahr;
}

std::string Meldung(const char* format, const std::string& a, const std::string& b, const std::string& c) {
  // The texts fill the format's four %s by hand: a user's text is never read as a format.
  std::string f = format;
  const std::string teile[] = {a, b, c, " "};
  std::size_t pos = 0;
  for (const std::string& t : teile) {
    pos = f.find("%s", pos);
    if (pos == std::string::npos) break;
    f.replace(pos, 2, t);
    // Continuing behind the inserted text keeps a "%s" inside a user's text from being taken for
    // the next placeholder.
    pos += t.size();
  }
  return f;
}

}  // namespace

void CWaerme::BerechneLuftverhaeltnis() {
  const double m = m_MVL.m_dWert;
  // The ratio divides by the full-load mass flow; without one the old value stays.
  if (m == 0.0) return;
  double beta = 0.9;
  const CBrennstoff* b = BrennstoffListe.Get(m_Brennstoff.m_nWert);
  if (StrukturArt(*this) == 1) {
    // An opening of 0.5 by 0.6 with a mass flow of 0.05 gives 0.3 * 360 * 1.2 / 3600 / 0.05 =
    // 0.72.
    beta = m_FeuBreite.m_dWert * m_FeuHoehe.m_dWert * 360.0 * 1.2 / 3600.0 / m;
  } else if (b != nullptr && (b->GRUPPE == 1 || b->GRUPPE == 2) && b->HU != 0.0) {
    // With a heat input of 10, HU 4 and a mass flow of 0.01 this gives about 1.04. Other fuel
    // groups keep the 0.9 set above.
    beta = m_QfVL.m_dWert / b->HU * 12.5 * 1.2 / 3600.0 / m;
  }
  m_LuftVerhaeltnis.m_dWert = RoundTo(beta, 100);
}

// Overwrites the firing, connector and identity values from the table's current row. The structure
// is bound first because the kind of structure, asked near the end, is taken from it when present.
void CWaerme::LeseDatensatz(CTabWaerme& t) {
  if (m_pAufBau == nullptr) m_pAufBau = Dokument().Aufbau();
  const int brst = t.m_BRST.IsBound() ? t.m_BRST.Int() : 0;
  SetzeBrennstoffNummer(brst);
  Lies(m_QnVL, t.m_QN);
  Lies(m_QfVL, t.m_QF, t.m_QF_F);
  Lies(m_EtaVL, t.m_ETA, t.m_ETA_F);
  Lies(m_CO2VL, t.m_CO2, t.m_CO2_F);
  Lies(m_MVL, t.m_M, t.m_M_F);
  Lies(m_TwVL, t.m_TW);
  Lies(m_PwVL, t.m_PW, t.m_PW_F);
  Lies(m_PwuVL, t.m_PWU);
  m_Teillast.m_nWert = static_cast<std::int16_t>(t.m_TLFLAG.IsBound() ? t.m_TLFLAG.Int() : 0);
  Lies(m_QnTL, t.m_QN_TL);
  Lies(m_QfTL, t.m_QF_TL, t.m_QF_F_TL);
  Lies(m_EtaTL, t.m_ETA_TL, t.m_ETA_F_TL);
  Lies(m_CO2TL, t.m_CO2_TL, t.m_CO2_F_TL);
  Lies(m_MTL, t.m_M_TL, t.m_M_F_TL);
  Lies(m_TwTL, t.m_TW_TL);
  Lies(m_PwTL, t.m_PW_TL, t.m_PW_F_TL);
  Lies(m_PwuTL, t.m_PWU_TL);
  m_QForm.m_nWert = static_cast<std::int16_t>(t.m_QFORM.IsBound() ? t.m_QFORM.Int() : 0);
  Lies(m_Dh, t.m_DHW);
  Lies(m_Seite1, t.m_L1);
  Lies(m_Seite2, t.m_L2);
  Lies(m_DhLuft, t.m_DHA);
  Lies(m_FeuBreite, t.m_FEU_BR);
  Lies(m_FeuHoehe, t.m_FEU_H);
  m_FeuFlaeche.m_dWert = m_FeuBreite.m_dWert * m_FeuHoehe.m_dWert;
  m_Hersteller.m_strWert = Text(t.m_HERSTELLER);
  m_Typ.m_strWert = Text(t.m_TYP);
  m_Baujahr.m_strWert = Text(t.m_BAUJAHR);
  m_CENummer.m_strWert = Text(t.m_CENR);
  m_VolFlag = t.m_VOLFLAG.IsBound() ? t.m_VOLFLAG.Int() : 0;
  m_O2Flag = t.m_VOLO2.IsBound() ? t.m_VOLO2.Int() : 0;
  m_PwuFlag = t.m_PWUFLAG.IsBound() ? t.m_PWUFLAG.Int() : 0;
  Lies(m_LuftVerhaeltnis, t.m_BETA);
  m_LuftAnschluss.m_nWert = static_cast<std::int16_t>(t.m_KONZ.IsBound() ? t.m_KONZ.Int() : 0);
  const double pfMax = t.m_PFMAX.IsBound() ? t.m_PFMAX.Double() : 0.0;
  // The table has one maximum for both loads, and a value other than zero switches its use on.
  m_PfMaxVL.m_dWert = m_PfMaxTL.m_dWert = pfMax;
  m_MitPfMax.m_nWert = pfMax != 0.0 ? 1 : 0;
  m_Normkessel.m_nWert = 0;
  if (StrukturArt(*this) == 1) {
    // For an open fireplace the ratio is computed from opening and mass flow, so those must
    // already be loaded. As a proposal it keeps following them later.
    m_LuftVerhaeltnis.m_nStatus = CWerte::STATUS_VORSCHLAG;
    BerechneLuftverhaeltnis();
  } else {
    // Marked as entered, the table's ratio is not replaced when the dependent values are
    // recomputed.
    m_LuftVerhaeltnis.m_nStatus = CWerte::STATUS_BENUTZER;
  }
  // The hydraulic diameter is collected in a local and stored after the call, because m_Dh is
  // itself one of the inputs.
  double dh = m_Dh.m_dWert;
  BerechneQuerschnittInnen(m_Dh.m_dWert, m_Seite1.m_dWert, m_Seite2.m_dWert, m_QForm.m_nWert, m_Flaeche.m_dWert,
                           m_Umfang.m_dWert, dh);
  m_Dh.m_dWert = dh;
}

void CWaerme::LeseDatensatz() {
  if (theDatenbank.m_pWaerme != nullptr) LeseDatensatz(*theDatenbank.m_pWaerme);
}

// Searches by manufacturer, type, fuel number and output. The year is not part of the query and is
// compared only afterwards, so a row of another year still counts as a hit. Without a table
// argument the global table is used.
void CWaerme::SucheInDatenbank(CTabWaerme* tabelle) {
  CTabWaerme* t = tabelle != nullptr ? tabelle : theDatenbank.m_pWaerme;
  const CBrennstoff* b = BrennstoffListe.Get(m_Brennstoff.m_nWert);
  const std::string jahr = VollesBaujahr(m_Baujahr.m_strWert);
  bool gefunden = false;
  if (t != nullptr && t->IsOpen()) {
    // The user's texts go in only as literals or bound values (QueryText), and "==" compares
    // whole texts: "Varo" must not find "Varotherm".
    const std::string ausdruck =
        "HERSTELLER==" + t->QueryText(m_Hersteller.m_strWert) + " .AND. TYP==" + t->QueryText(m_Typ.m_strWert) +
        plat::Format(" .AND. BRST=%d .AND. QN=%.6f", b != nullptr ? b->BRSTNR : 0, m_QnVL.m_dWert);
    gefunden = t->SetQuery(ausdruck) == db::kSuccess && t->RelTop() == db::kSuccess;
  }
  if (!gefunden) {
    Dokument().MeldeBenutzer(
        Meldung("Folgende Feuerstätte wurde in der Datenbank nicht gefunden:\n%s\n%s\n%s\n%s\n"
                "Überprüfen Sie bitte, die Schreibweise der Feuerstätte.",
                m_Hersteller.m_strWert, m_Typ.m_strWert, jahr));
    m_AusDatenbank = 0;
    m_nEingabeStatus = EINGABE_FEHLER;
    return;
  }
  // Kept before the row overwrites the members, so that the message below names what was searched
  // for.
  const std::string hersteller = m_Hersteller.m_strWert, typ = m_Typ.m_strWert;
  LeseDatensatz(*t);
  if (Text(t->m_BAUJAHR) != jahr) {
    // Counting starts at 1 for the row already loaded. It moves the table's cursor on, but the
    // module keeps the data of the first hit.
    int anzahl = 1;
    while (t->RelSkip() == db::kSuccess) ++anzahl;
    if (anzahl > 1)
      Dokument().MeldeBenutzer(
          Meldung("In der Datenbank kommt folgender Wärmeerzeuger:\n%s\n%s\n%s\n%s\nmehrfach vor.\n"
                  "Überprüfen Sie bitte, ob die richtige Feuerstätte gesetzt wurde.",
                  hersteller, typ, jahr));
  }
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
}

// Copies only what the search needs, plus the note of a missing fuel; the remaining firing data
// come from the table row.
void CWaerme::UebernehmeKennung(const CWaerme& quelle, CTabWaerme* tabelle) {
  m_Hersteller.m_strWert = quelle.m_Hersteller.m_strWert;
  m_Typ.m_strWert = quelle.m_Typ.m_strWert;
  m_Baujahr.m_strWert = quelle.m_Baujahr.m_strWert;
  m_Brennstoff.m_nWert = quelle.m_Brennstoff.m_nWert;
  m_nFehlenderBrennstoff = quelle.m_nFehlenderBrennstoff;
  m_strFehlenderBrennstoff = quelle.m_strFehlenderBrennstoff;
  m_QnVL.m_dWert = quelle.m_QnVL.m_dWert;
  SucheInDatenbank(tabelle);
}

void CWaerme::ImportAustausch(const std::string& datei, CTabWaerme* tabelle) {
  {
    // Assigning a fresh module bound to the same structure clears the values of the previous
    // appliance, which a failed search would otherwise leave standing.
    CWaerme neu(m_pAufBau);
    *this = neu;
  }
  const std::string abschnitt = "Feuerstätte-1";
  auto text = [&](const char* key) { return plat::GetPrivateProfileString(abschnitt, key, "", datei); };
  auto zahl = [&](const char* key) {
    std::string s = text(key);
    // The file may use a decimal comma: "24,5" is read as 24.5.
    if (const std::size_t k = s.find(','); k != std::string::npos) s[k] = '.';
    return plat::AtoF(s);
  };
  m_Hersteller.m_strWert = text("Hersteller");
  m_Typ.m_strWert = text("Typ");
  m_Baujahr.m_strWert = text("Baujahr");
  m_QnVL.m_dWert = zahl("QN");
  if (m_QnVL.m_dWert == 0.0) m_QnVL.m_dWert = zahl("QNMAX");
  // This value lasts only if the search fails, since a hit reloads the part-load output from the
  // row.
  m_QnTL.m_dWert = zahl("QNMIN");
  // Only this exact text selects the fuel numbers without a fan; a missing or different entry
  // counts as with fan. "Erdgas" thus gives 1 or 0.
  const bool ohneGeblaese = text("BrennerArt") == "ohne Gebläse";
  const std::string brennstoff = text("Brennstoff");
  int nummer = -1;
  if (brennstoff == "Erdgas" || brennstoff == "Stadtgas")
    nummer = ohneGeblaese ? 1 : 0;
  else if (brennstoff == "Flüssiggas/-Luftgemisch")
    nummer = ohneGeblaese ? 5 : 4;
  else if (brennstoff == "Heizöl")
    nummer = 6;
  else if (brennstoff == "Holz")
    nummer = 11;
  // An unrecognised fuel is passed on as -1 together with its text, so that its name is not lost.
  SetzeBrennstoffNummer(nummer, nummer < 0 ? brennstoff : std::string());
  SucheInDatenbank(tabelle);
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
}
