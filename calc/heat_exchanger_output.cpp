// Result lines, print lines and overview values of the heat exchanger.
#include <string>

#include "calc/heat_exchanger.h"
#include "calc/operating_state.h"
#include "calc/print_context.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "foundation/tab_texts.h"
#include "foundation/value_context.h"
#include "platform/text/text.h"

namespace {

// A value line with an inlet and an outlet column.
void Wertzeile(CObjektArray& liste, int& zeile, const CModul& m, const std::string& label, double ein, double aus,
               const char* einheit) {
  // zeile++ hands the current line number to the new line and moves the caller's counter on, so
  // lines written by different helpers stay numbered in one sequence.
  CAusgabeZeile* z = AddAusgabeZeile(liste, zeile++, m.m_nBelegung, m.m_nPosition, CAusgabeZeile::LEVEL_WERT);
  z->m_strText = label;
  // Both values share one column counter, so the inlet has to be written before the outlet.
  int spalte = 0;
  SetzeAusgabeWert(spalte, z, ein);
  SetzeAusgabeWert(spalte, z, aus);
  z->m_strEinheit = einheit;
}

// Fallback wording for the form texts that Drucken loads by number. An unknown form gives an empty
// string, not null, so the result can be passed on as text directly.
const char* FormText(int form) {
  switch (form) {
    case QFORM_RUND: return "rund";
    case QFORM_QUADRAT: return "quadratisch";
    case QFORM_RECHTECK: return "rechteckig";
    case QFORM_OVAL: return "oval";
    default: return "";
  }
}

}  // namespace

// Writes one title line and then a block of lines per operating state. The caller's zeile is
// advanced by one for each line, so the next module can continue with it.
void CWTauscher::Ausgabe(CObjektArray& liste, int& zeile) {
  CAusgabeZeile* titel = AddAusgabeZeile(liste, zeile++, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_MODUL);
  titel->m_strText = GetBezeichnung();
  // The bound m_nZustandsIndex is inclusive: index 1 shows states 0 and 1, unless fewer are
  // stored. An index of -1 leaves just the title.
  for (int i = 0; i < m_Zustaende.GetSize() && i <= m_nZustandsIndex; ++i) {
    const CRechnen* r = GetZustand(i);
    // A state without a result uses up no line number, because the check comes before its heading.
    if (r == nullptr) continue;
    CAusgabeZeile* kopf = AddAusgabeZeile(liste, zeile++, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_GRUPPE);
    kopf->m_strText = LoadStringOr(10591, "Eintritt/Austritt") + " " + r->m_strBezeichnung;
    const double m = r->m_dMassenstrom;
    const double rhoE = r->m_RhoE.m_dWert, rhoA = r->m_RhoA.m_dWert;
    // Converts kg/s into m³/h: 0.02 kg/s at 0.8 kg/m³ is 0.025 m³/s, or 90 m³/h. A density of zero
    // or less gives 0 instead of a division by zero.
    auto volumen = [m](double rho) { return rho > 0.0 ? m / rho * 3600.0 : 0.0; };
    Wertzeile(liste, zeile, *this, LoadStringOr(10347, "Abgasmassenstrom"), m, m, "kg/s");
    Wertzeile(liste, zeile, *this, LoadStringOr(10348, "Abgastemperatur"), r->m_TEintritt.m_dWert,
              r->m_TAustritt.m_dWert, "°C");
    Wertzeile(liste, zeile, *this, LoadStringOr(10186, "mittlere Dichte"), rhoE, rhoA, "kg/m³");
    Wertzeile(liste, zeile, *this, LoadStringOr(10517, "Volumenstrom"), volumen(rhoE), volumen(rhoA), "m³/h");
    Wertzeile(liste, zeile, *this, LoadStringOr(10048, "mittlere Abgasgeschwindigkeit"), r->m_WE.m_dWert,
              r->m_WA.m_dWert, "m/s");
    Wertzeile(liste, zeile, *this, LoadStringOr(10052, "ZETA-Wert"), r->m_Zeta13.m_dWert, r->m_Zeta23.m_dWert, "");
    Wertzeile(liste, zeile, *this, LoadStringOr(10183, "Widerstandsdruck"), r->m_P13.m_dWert, r->m_P23.m_dWert, "Pa");
    AddAusgabeZeile(liste, zeile++, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_LEER);
    // The total has one value for the whole exchanger, so it fills a single column and skips
    // Wertzeile. It repeats the label of the inlet and outlet pair above, from which the empty
    // line separates it.
    CAusgabeZeile* summe = AddAusgabeZeile(liste, zeile++, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_WERT);
    summe->m_strText = LoadStringOr(10183, "Widerstandsdruck");
    int spalte = 0;
    SetzeAusgabeWert(spalte, summe, r->m_PR.m_dWert);
    summe->m_strEinheit = "Pa";
  }
}

void CWTauscher::Drucken(CDruckKontext* kontext, int, int) {
  if (kontext == nullptr) return;
  // List and counter are references into the context, so the lines added here advance the
  // context's own line number.
  CObjektArray& liste = kontext->Zeilen();
  int& zeile = kontext->Zeile();
  // Returns the new line so that the caller can fill in its value columns and unit afterwards.
  auto neu = [&](int level, const std::string& text) {
    CAusgabeZeile* z = AddAusgabeZeile(liste, zeile++, m_nBelegung, m_nPosition, level);
    z->m_strText = text;
    return z;
  };
  neu(CAusgabeZeile::LEVEL_MODUL, GetBezeichnung());
  neu(CAusgabeZeile::LEVEL_WERT, LoadStringOr(10334, "Hersteller"))->m_strWert1 = m_Hersteller.m_strWert;
  neu(CAusgabeZeile::LEVEL_WERT, LoadStringOr(10335, "Typ"))->m_strWert1 = m_Typ.m_strWert;
  neu(CAusgabeZeile::LEVEL_WERT, LoadStringOr(10336, "Bau-/Erfassungsjahr"))->m_strWert1 = m_Baujahr.m_strWert;
  // The part-load column stays empty unless part load is on. One unit serves both columns and is
  // taken from the full-load value.
  auto wertepaar = [&](const std::string& label, CWDouble& voll, CWDouble& teil) {
    CAusgabeZeile* z = neu(CAusgabeZeile::LEVEL_WERT, label);
    z->m_strWert1 = voll.GetText();
    if (m_bTeillast) z->m_strWert2 = teil.GetText();
    z->m_strEinheit = voll.GetEinheitName();
  };
  wertepaar(LoadStringOr(10348, "Abgastemperatur"), m_TAustrittVoll, m_TAustrittTeil);
  wertepaar(LoadStringOr(10225, "notwendiger Förderdruck"), m_DruckVoll, m_DruckTeil);
  wertepaar(LoadStringOr(10585, "Betriebsvolumenstrom"), m_VolumenVoll, m_VolumenTeil);
  auto stutzen = [&](unsigned titel, const char* titelText, CWShort& form, CWDouble& d, CWDouble& b1, CWDouble& b2) {
    const int f = form.m_nWert;
    // The text numbers follow the form values, 196 plus the form, so the form values must stay
    // consecutive from QFORM_RUND to QFORM_OVAL. Outside that range the text is empty and no
    // dimension lines follow.
    neu(CAusgabeZeile::LEVEL_WERT, LoadStringOr(titel, titelText))->m_strWert1 =
        f >= QFORM_RUND && f <= QFORM_OVAL ? LoadStringOr(196u + static_cast<unsigned>(f), FormText(f)) : std::string();
    auto mass = [&](unsigned id, const char* label, CWDouble& w) {
      CAusgabeZeile* z = neu(CAusgabeZeile::LEVEL_WERT, LoadStringOr(id, label));
      z->m_strWert1 = w.GetText();
      z->m_strEinheit = w.GetEinheitName();
    };
    // Round and square need one dimension, held in d; rectangular and oval print both sides and
    // then d as the hydraulic diameter.
    if (f == QFORM_RUND) {
      mass(10158, "- Durchmesser", d);
    } else if (f == QFORM_QUADRAT) {
      mass(10159, "- Kantenlänge/hyd.Durchmesser", d);
    } else if (f == QFORM_RECHTECK || f == QFORM_OVAL) {
      mass(10160, "- lichte Weite 1", b1);
      mass(10161, "- lichte Weite 2", b2);
      mass(10162, "- hydraulischer Durchmesser", d);
    }
  };
  stutzen(10592, "Abgasstutzen Eintritt - Form", m_EintrittForm, m_EintrittD, m_EintrittB1, m_EintrittB2);
  stutzen(10593, "Abgasstutzen Austritt - Form", m_AustrittForm, m_AustrittD, m_AustrittB1, m_AustrittB2);

  bool kopf = false;
  for (CEinzelWiderstand& e : m_Zeta.m_Eintrag) {
    if (e.m_Anzahl.m_nWert == 0) continue;
    // The heading waits for the first resistance with a count other than zero, so a list without
    // such entries prints no empty table.
    if (!kopf) {
      CAusgabeZeile* k = neu(CAusgabeZeile::LEVEL_GRUPPE, LoadStringOr(10168, "EINZELWIDERSTANDSZAHLEN"));
      k->m_strWert1 = LoadStringOr(10169, "Anzahl ");
      k->m_strWert2 = LoadStringOr(10170, "Winkel ");
      k->m_strWert3 = LoadStringOr(10171, "Zeta");
      kopf = true;
    }
    CAusgabeZeile* z = neu(CAusgabeZeile::LEVEL_WERT, e.m_Bezeichnung.m_strWert);
    z->m_strWert1 = plat::Format("%d", static_cast<int>(e.m_Anzahl.m_nWert));
    // An angle is shown just for entries marked m_bHosenstueck; for others the column stays blank.
    if (e.m_bHosenstueck) z->m_strWert2 = MitDezimaltrenner(plat::FormatFixed(e.m_Winkel.m_dWert, 1));
    z->m_strWert3 = MitDezimaltrenner(plat::FormatFixed(e.m_Zeta.m_dWert, 2));
  }
}

// Steps through five overview values, one per call, returning 1 for a value and 0 at the end. The
// position lives behind cursor, so the caller passes the same cursor again until 0 comes back.
int CWTauscher::GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                              int skip) {
  if (skip != 0) return 0;
  // A null cursor starts a new pass. It is bound to the member m_nWerteZeile, so two passes over
  // the same object would disturb each other. Starting at -1 makes the increment in the switch
  // select case 0 first.
  if (cursor == nullptr) {
    cursor = &m_nWerteZeile;
    m_nWerteZeile = -1;
  }
  const CRechnen* r = GetZustand(index);
  if (r == nullptr) return 0;
  auto zahl = [](double x) { return MitDezimaltrenner(plat::Format("%.2f", x)); };
  // Cleared on each step because the first two cases set no label or unit and would otherwise show
  // those of an earlier value.
  label.clear();
  wert.clear();
  einheit.clear();
  switch (++*cursor) {
    case 0: wert = m_Hersteller.m_strWert; return 1;
    case 1: wert = m_Typ.m_strWert; return 1;
    case 2:
      label = LoadStringOr(10595, "Ta");
      wert = zahl(r->m_TAustritt.m_dWert);
      einheit = "°C";
      return 1;
    case 3:
      label = LoadStringOr(10210, "V");
      // Same conversion and zero guard as in Ausgabe, here with the outlet density.
      wert = zahl(r->m_RhoA.m_dWert > 0.0 ? r->m_dMassenstrom / r->m_RhoA.m_dWert * 3600.0 : 0.0);
      einheit = "m³/h";
      return 1;
    case 4:
      label = LoadStringOr(10596, "P");
      wert = zahl(r->m_PR.m_dWert);
      einheit = "Pa";
      return 1;
    default: return 0;
  }
}
