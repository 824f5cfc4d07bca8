// The heat generator's overview lines, result lines, intermediate results and print values.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "calc/print_context.h"
#include "foundation/fuel_list.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "foundation/tab_texts.h"
#include "foundation/value_context.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Document query 50: 1 while the installation has no active flue-gas fan.
constexpr int kDqKeinSauger = 50;

// A pressure [Pa] shown like `art`: its display unit and decimals, without the proposal mark
// that `art` itself may carry.
std::string InEinheitVon(const CWDouble& art, double wert) {
  // Only the two unit fields and the number go into a fresh value, so whatever else `art` holds
  // stays behind. The caller passes `wert` in the internal unit of `art`, because GetText works
  // from that unit pair.
  CWDouble w;
  w.m_nEinheit = art.m_nEinheit;
  w.m_nEinheitIntern = art.m_nEinheitIntern;
  w.m_dWert = wert;
  return w.GetText();
}

// Short text of a value [internal unit of `art`] that is printed without unit conversion.
std::string KurzIntern(const CWDouble& art, double wert) {
  CWDouble w;
  // Giving both fields the same unit leaves nothing to convert. Drucken relies on this: it writes
  // the literal "Pa" into the unit column beside this number, whatever display unit the user's
  // field has.
  w.m_nEinheit = w.m_nEinheitIntern = art.m_nEinheitIntern;
  w.m_dWert = wert;
  return w.GetShortText();
}

// "%s (Belegung %d, Position %d)" filled by hand, so that a text never acts as a format.
std::string MitBelegung(const std::string& name, int belegung, int position) {
  // With the default text, "Feuerstätte", 2 and 1 give "Feuerstätte (Belegung 2, Position 1)". A
  // placeholder that the loaded text lacks is passed over and its value is dropped.
  std::string f = LoadStringOr(10245, "%s (Belegung %d, Position %d)");
  const std::size_t s = f.find("%s");
  if (s != std::string::npos) f.replace(s, 2, name);
  for (int zahl : {belegung, position}) {
    // The search restarts at the front each time. The first number has already replaced its own
    // placeholder, so the second number lands in the next one. The loaded text must therefore name
    // the occupancy before the position.
    const std::size_t d = f.find("%d");
    if (d != std::string::npos) f.replace(d, 2, std::to_string(zahl));
  }
  return f;
}

// The curve sets of a multiple occupancy: first the flue-gas temperature curves with and without
// steady state (y0 in the unit column, so that the six coefficients fit one line), then the
// draught curves b0..b4; part-load and set-value sets only where those loads are on.
void DruckeKennlinien(CWaerme& w, CObjektArray& liste, int nr) {
  // Every line made here carries the caller's block number `nr` and the appliance's occupancy and
  // position. The line is already in the list when it is returned, and the caller fills further
  // columns through the pointer.
  auto zeile = [&](int level, const std::string& text) {
    CAusgabeZeile* z = AddAusgabeZeile(liste, nr, w.m_nBelegung, w.m_nPosition, level);
    z->m_strText = text;
    return z;
  };
  struct Satz {
    int index;
    unsigned id;
    const char* text;
  };
  // Both tables below loop over this one list, so they show the same operating states in the same
  // order. `index` selects the coefficient set in m_Satz, while `id` and `text` give the row
  // label.
  std::vector<Satz> saetze = {{CWRZKennlinie::SATZ_AUS, 10235, "- außer Betrieb"},
                              {CWRZKennlinie::SATZ_VOLLLAST, 10236, "- in Betrieb, Volllast"}};
  if (w.m_Teillast.m_nWert != 0) saetze.push_back({CWRZKennlinie::SATZ_TEILLAST, 10237, "- in Betrieb, Teillast"});
  if (w.m_Einstellwert.m_nWert != 0)
    saetze.push_back({CWRZKennlinie::SATZ_EINSTELLWERT, 10238, "- in Betrieb, Einstellwert"});

  zeile(1, LoadStringOr(10227, "Kennlinie Abgastemperatur"))->m_strWert1 =
      LoadStringOr(10228, "MIT Beharrung - OHNE Beharrung");
  // The headings must stay in step with the row loop below: the unit column and values 1 and 2
  // belong to the curve with steady state, values 3 to 5 to the one without.
  CAusgabeZeile* k = zeile(0, "");
  k->m_strEinheit = LoadStringOr(10229, "y0/°C");
  k->m_strWert1 = LoadStringOr(10230, "y1/°C  ");
  k->m_strWert2 = LoadStringOr(10231, "y2    ");
  k->m_strWert3 = LoadStringOr(10232, "y0/°C  ");
  k->m_strWert4 = LoadStringOr(10233, "y1/°C  ");
  k->m_strWert5 = LoadStringOr(10234, "y2    ");
  for (const Satz& s : saetze) {
    CWRZKennlinieFaktoren& f = w.m_Kennlinie.m_Satz[s.index];
    CAusgabeZeile* z = zeile(0, LoadStringOr(s.id, s.text));
    z->m_strEinheit = f.m_Mit[0].GetShortText();
    z->m_strWert1 = f.m_Mit[1].GetShortText();
    z->m_strWert2 = f.m_Mit[2].GetShortText();
    z->m_strWert3 = f.m_Ohne[0].GetShortText();
    z->m_strWert4 = f.m_Ohne[1].GetShortText();
    z->m_strWert5 = f.m_Ohne[2].GetShortText();
  }

  k = zeile(0, LoadStringOr(10239, "Kennlinie Förderdruck"));
  k->m_strWert1 = LoadStringOr(10240, "b0    ");
  k->m_strWert2 = LoadStringOr(10241, "b1    ");
  k->m_strWert3 = LoadStringOr(10242, "b2    ");
  k->m_strWert4 = LoadStringOr(10243, "b3    ");
  k->m_strWert5 = LoadStringOr(10244, "b4    ");
  for (const Satz& s : saetze) {
    CWRZKennlinieFaktoren& f = w.m_Kennlinie.m_Satz[s.index];
    CAusgabeZeile* z = zeile(0, LoadStringOr(s.id, s.text));
    // In this table the unit column really holds a unit. It is taken from b0 and stands for the
    // whole row.
    z->m_strEinheit = f.m_B[0].GetEinheitName();
    // i runs from 0 to 4 and addresses Text(1) to Text(5), so b0 to b4 fill the five value columns
    // under the headings set above.
    for (int i = 0; i < 5; ++i) z->Text(1 + i) = f.m_B[i].GetShortText();
  }
}

}  // namespace

// Works as an iterator. The caller starts with a null cursor and calls again with the same one;
// each call that returns 1 delivers one line, and 0 ends the walk. The position is kept in
// m_nWerteZeile of the object itself, so two walks over the same appliance must not be
// interleaved.
int CWaerme::GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index, int) {
  if (cursor == nullptr) {
    cursor = &m_nWerteZeile;
    m_nWerteZeile = -1;
  }
  // Without confirmed input there are no lines at all. The three output strings are left as the
  // caller passed them.
  if (m_nEingabeStatus != EINGABE_BESTAETIGT) return 0;
  // `index` packs two things: the low 16 bits are the calculated state, bit 0x20000 asks for the
  // part-load values. For example 0x20001 means state 1 with part load.
  const int zustand = index & 0xFFFF;
  const bool teil = (index & 0x20000) != 0;
  const CZustand* r = zustand < static_cast<int>(m_ZustaendeOhne.size())
                          ? &m_ZustaendeOhne[static_cast<std::size_t>(zustand)]
                          : nullptr;
  if (r == nullptr && *cursor + 1 >= 5) return 0;
  const bool ew = m_Einstellwert.m_nWert != 0;
  // Part load wins over the set value, and the set value replaces full load as soon as it is
  // switched on. The result is a reference to the member, so its own unit and decimals apply when
  // it is turned into text.
  auto wahl = [&](CWDouble& tl, CWDouble& e, CWDouble& vl) -> CWDouble& { return teil ? tl : ew ? e : vl; };
  label.clear();
  wert.clear();
  einheit.clear();
  const bool ueberdruck = m_pAufBau != nullptr && m_pAufBau->m_Betriebsart.m_nWert != 0;
  // The cursor starts at -1 and is advanced before the choice, so the first call gives case 0. The
  // case numbers are the line order and must stay without gaps, since an unknown number ends the
  // walk.
  switch (++*cursor) {
    case 0: label = m_Hersteller.m_strWert; break;
    case 1: label = m_Typ.m_strWert; break;
    case 2: label = GetBrennstoffText(); break;
    case 3:
      if (m_nStrukturArt == 1) {
        label = LoadStringOr(10209, "m");
        wert = m_MVL.GetText();
        einheit = m_MVL.GetEinheitName();
      } else if (m_VolFlag) {
        label = LoadStringOr(10210, "V");
        wert = (teil ? m_VolTL : m_VolVL).GetText();
        einheit = m_VolVL.GetEinheitName();
      } else {
        label = LoadStringOr(10211, "Qn");
        wert = wahl(m_QnTL, m_QnEW, m_QnVL).GetText();
        einheit = m_QnVL.GetEinheitName();
      }
      break;
    case 4:
      label = LoadStringOr(10212, "Tw");
      wert = wahl(m_TwTL, m_TwEW, m_TwVL).GetText();
      einheit = m_TwVL.GetEinheitName();
      break;
    case 5:
      label = m_PwuFlag ? LoadStringOr(10213, "Pwo") : LoadStringOr(10214, "Pw");
      wert = (m_PwuFlag ? wahl(m_PwuTL, m_PwuEW, m_PwuVL) : wahl(m_PwTL, m_PwEW, m_PwVL)).GetText();
      einheit = m_PwVL.GetEinheitName();
      break;
    case 6: {
      // May stay empty. An atmospheric appliance of a single occupancy shows the draught its
      // diverter needs, which then takes the place of the overpressure shortfall.
      const CBrennstoff* b = BrennstoffListe.Get(m_Brennstoff.m_nWert);
      // The order of the two tests matters: the diverter's draught is tried first, and the
      // shortfall only if that does not apply. When neither applies the line goes out blank but
      // still returns 1, because a 0 would end the walk before the diameter and the flow values.
      if (!Dokument().IstMehrfach() && b != nullptr && b->ATMO != 0) {
        label = LoadStringOr(10825, "Pwtat");
        wert = InEinheitVon(m_PwVL, GetNebenluftWert(zustand));
        einheit = m_PwVL.GetEinheitName();
      } else if (m_PwuFlag && !Dokument().IstMehrfach() && !ueberdruck && r != nullptr) {
        label = LoadStringOr(10672, "Pwotat");
        wert = InEinheitVon(m_PwuVL, r->defizit);
        einheit = m_PwVL.GetEinheitName();
      }
      break;
    }
    case 7:
      label = LoadStringOr(10215, "Dhw");
      wert = m_Dh.GetText();
      einheit = m_Dh.GetEinheitName();
      break;
    case 8:
      label = LoadStringOr(10670, "Rho");
      wert = plat::Format("%.2f", r->rechnen.m_Rho.m_dWert);
      einheit = "kg/m³";
      break;
    case 9:
      label = LoadStringOr(10195, "wm");
      wert = plat::Format("%.2f", r->rechnen.m_W.m_dWert);
      einheit = "m/s";
      break;
    case 10:
      label = LoadStringOr(10194, "PR");
      wert = plat::Format("%.2f", r->rechnen.m_PR.m_dWert);
      einheit = "Pa";
      break;
    default: return 0;
  }
  // Done once for all cases, so the cases that format a number directly need not deal with the
  // decimal separator themselves.
  wert = MitDezimaltrenner(wert);
  return 1;
}

// The counter is advanced once for the whole block: all lines written here share the new number,
// and the caller sees the advanced value afterwards.
void CWaerme::Ausgabe(CObjektArray& liste, int& zeile) {
  ++zeile;
  AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, 1)->m_strText = LoadStringOr(10216, "Feuerstätte");
  const bool ueberdruck = m_pAufBau != nullptr && m_pAufBau->m_Betriebsart.m_nWert != 0;
  auto wertzeile = [&](unsigned id, const char* text, double w, const char* einheit) {
    CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, 0);
    z->m_strText = LoadStringOr(id, text);
    int spalte = 0;
    SetzeAusgabeWert(spalte, z, w);
    z->m_strEinheit = einheit;
  };
  // One block per calculated state, taken from the records without steady state. If nothing was
  // calculated, only the heading remains.
  for (const CZustand& r : m_ZustaendeOhne) {
    AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, 2)->m_strText =
        LoadStringOr(10217, "Abgasstutzen") + " " + r.rechnen.m_strBezeichnung;
    AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, 4);
    wertzeile(10218, "mittlere Dichte", r.rechnen.m_Rho.m_dWert, "kg/m³");
    wertzeile(10219, "mittlere Abgasgeschwindigkeit", r.rechnen.m_W.m_dWert, "m/s");
    // This value belongs to the appliance and not to the state, so it is the same in each block.
    wertzeile(10220, "ZETA-Wert", m_ZetaStutzen.m_dWert, "");
    wertzeile(10221, "Widerstandsdruck", r.rechnen.m_PR.m_dWert, "Pa");
    if (!ueberdruck && m_PwuFlag) wertzeile(10626, "tatsächlicher Überdruck", r.defizit, "Pa");
  }
  if (QueryDocumentFact(0) != 0 && !Dokument().IstMehrfach()) m_StroemSicherung.Ausgabe(liste, zeile);
}

double CWaerme::GetNebenluftWert(int index) const {
  // The index is the number of the calculated state. Where the diverter has no result for it, the
  // value is 0.0, so GetWerteZeile then shows a zero draught and not a missing line.
  const CNebWerte* r = m_StroemSicherung.GetErgebnis(0, index);
  return r != nullptr ? r->m_dPNL : 0.0;
}

void CWaerme::Zwischenergebnisse(int von, int bis, int& zeile, CObjektArray& liste) {
  const int anzahl = static_cast<int>(m_ZustaendeOhne.size());
  // The range is half open, `von` included and `bis` excluded, and is cut to the states that
  // exist: with four states, -1 and 9 become 0 and 4. If nothing is left between the limits, the
  // value loop does not run.
  von = std::max(von, 0);
  bis = std::min(bis, anzahl);
  // The table keeps its rows when no state was calculated, like the sections' tables beside it;
  // only the columns are missing then.
  const CZustand* erster = von < anzahl ? &m_ZustaendeOhne[static_cast<std::size_t>(von)] : nullptr;
  AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, 1)->m_strText = " ";
  std::string kopf = MitBelegung(LoadStringOr(10216, "Feuerstätte"), m_nBelegung, m_nPosition);
  // Upper case comes only after the placeholders are filled. Applied earlier it would turn "%s"
  // and "%d" into "%S" and "%D", which MitBelegung does not find.
  kopf = plat::ToUpper(kopf);
  AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, 2)->m_strText = kopf;
  // Each quantity: from the record without steady state, or the one with it when the first
  // requested record's key value is 0 (the state ran only with steady state).
  auto zeileVon = [&](const std::string& label, const char* einheit, auto wert, auto schluessel, double faktor) {
    // The source is chosen once per row, from the first requested record. If its tBezug is 0, for
    // example, a row with the temperature key reads all its columns from the records with steady
    // state.
    const bool mit = erster != nullptr && schluessel(*erster) == 0.0;
    CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, 0);
    z->m_strText = label;
    z->m_strEinheit = einheit;
    // The column counter lives outside the loop, so that all states of one quantity go into the
    // same line.
    int spalte = 0;
    for (int i = von; i < bis; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // The two record lists may differ in length. A column that has no record with steady state
      // falls back to the one without, which keeps the access within bounds.
      const CZustand& r = mit && k < m_ZustaendeMit.size() ? m_ZustaendeMit[k] : m_ZustaendeOhne[k];
      SetzeAusgabeWert(spalte, z, wert(r) * faktor);
    }
  };
  // These three readers serve as value and as key. A nominal quantity and its actual counterpart
  // use the same key, so both rows come from the same set of records and can be compared.
  auto mNenn = [](const CZustand& r) { return r.mNenn; };
  auto co2 = [](const CZustand& r) { return r.co2Bezug; };
  auto temp = [](const CZustand& r) { return r.tBezug; };
  zeileVon(LoadStringOr(10246, "Nennmassenstrom"), "kg/s", mNenn, mNenn, 1.0);
  zeileVon(
      LoadStringOr(10247, "tats. Massenstrom"), "kg/s", [](const CZustand& r) { return r.rechnen.m_dMassenstrom; },
      mNenn, 1.0);
  zeileVon(LoadStringOr(10248, "CO2-Gehalt"), "%", co2, co2, 1.0);
  zeileVon(
      LoadStringOr(10249, "tats. CO2-Gehalt"), "%", [](const CZustand& r) { return r.rechnen.m_dCO2; }, co2, 1.0);
  zeileVon(LoadStringOr(10250, "Abgastemperatur"), "°C", temp, temp, 1.0);
  zeileVon(
      LoadStringOr(10251, "tats. Abgastemperatur"), "°C",
      [](const CZustand& r) { return r.rechnen.m_TEintritt.m_dWert; }, temp, 1.0);
  zeileVon(
      LoadStringOr(10225, "notwendiger Förderdruck"), "Pa", [](const CZustand& r) { return r.pwNenn; }, temp, 1.0);
  zeileVon(
      LoadStringOr(10252, "tats. notwendiger Förderdruck"), "Pa", [](const CZustand& r) { return r.pw; }, temp, 1.0);
  zeileVon(
      LoadStringOr(10253, "tats. notw. Förderdruck Zuluft"), "Pa", [](const CZustand& r) { return r.pb; }, temp, 1.0);
  const bool ueberdruck = m_pAufBau != nullptr && m_pAufBau->m_Betriebsart.m_nWert != 0;
  // In overpressure operation the sign is turned to suit the labels, which then speak of
  // overpressure: a pz of -12 Pa is shown as 12.
  const double f = ueberdruck ? -1.0 : 1.0;
  auto pz = [](const CZustand& r) { return r.pz; };
  auto pGesamt = [](const CZustand& r) { return r.pGesamt; };
  zeileVon(ueberdruck ? LoadStringOr(10284, "vorhand. Überdruck Abgaseinführung :")
                      : LoadStringOr(10254, "notw. Unterdruck Abgaseinführung"),
           "Pa", pz, temp, f);
  // Without an active fan the second pressure at the flue inlet is the first one again.
  const std::string zweite = ueberdruck ? LoadStringOr(10282, "Überdruck Abgaseinführung :")
                                        : LoadStringOr(10255, "Unterdruck Abgaseinführung");
  if (QueryDocumentFact(kDqKeinSauger) != 0)
    zeileVon(zweite, "Pa", pz, temp, f);
  else
    zeileVon(zweite, "Pa", pGesamt, temp, f);
  zeileVon(
      "Pr", "Pa", [](const CZustand& r) { return r.rechnen.m_PR.m_dWert; }, temp, 1.0);
  zeileVon(
      "Pg", "Pa", [](const CZustand& r) { return r.rechnen.m_PG.m_dWert; }, temp, 1.0);
  // The rows above cope with a missing first record because zeileVon tests for it. The conditions
  // below read it directly, so this return has to stay in front of them.
  if (erster == nullptr) return;
  // The zeta value of the first requested record decides whether both rows appear, so that a zeta
  // and its pressure are shown or left out together.
  if (erster->rechnen.m_Zeta23.m_dWert != 0.0) {
    zeileVon(
        "Zeta23", "", [](const CZustand& r) { return r.rechnen.m_Zeta23.m_dWert; }, temp, 1.0);
    zeileVon(
        "P23", "Pa", [](const CZustand& r) { return r.rechnen.m_P23.m_dWert; }, temp, 1.0);
  }
  if (erster->zeta23B != 0.0) {
    zeileVon(
        "Zeta23_B", "", [](const CZustand& r) { return r.zeta23B; }, temp, 1.0);
    zeileVon(
        "P23_B", "Pa", [](const CZustand& r) { return r.p23B; }, temp, 1.0);
    zeileVon(
        "PgB", "Pa", [](const CZustand& r) { return r.pgB; }, temp, 1.0);
  }
}

void CWaerme::Drucken(CDruckKontext* kontext, int, int) {
  if (kontext == nullptr) return;
  CObjektArray& liste = kontext->Zeilen();
  // The block number is raised once and then kept as a copy. All lines of this printout use it,
  // including those written by DruckeKennlinien.
  const int nr = ++kontext->Zeile();
  auto zeile = [&](int level, const std::string& text) {
    CAusgabeZeile* z = AddAusgabeZeile(liste, nr, m_nBelegung, m_nPosition, level);
    z->m_strText = text;
    return z;
  };
  const int art = m_nStrukturArt;
  const bool mehrfach = Dokument().IstMehrfach();
  const bool teil = m_Teillast.m_nWert != 0, ew = m_Einstellwert.m_nWert != 0;
  // This profile setting is off by default. In a multiple occupancy it suppresses the appliance
  // kind and the curve tables; it has no effect on a single occupancy.
  const bool restrikt = plat::GetProfileInt("WRZ", "Restrikt", 0) != 0;
  std::string titel = art == 2 ? LoadStringOr(10584, "Abluftanlage") : LoadStringOr(57682, "Feuerstätte");
  zeile(0, mehrfach ? MitBelegung(titel, m_nBelegung, m_nPosition) : titel);
  // The manufacturer is printed unless the profile sets this entry to 0, since a missing entry
  // counts as 1.
  if (plat::GetProfileInt("LuL", "PrintHrstWRZ", 1) != 0)
    zeile(1, LoadStringOr(10334, "Hersteller"))->m_strWert1 = m_Hersteller.m_strWert;
  zeile(1, LoadStringOr(10335, "Typ"))->m_strWert1 = m_Typ.m_strWert;
  zeile(1, LoadStringOr(10336, "Bau-/Erfassungsjahr"))->m_strWert1 = m_Baujahr.m_strWert;
  if (!m_Beschreibung.m_strWert.empty())
    zeile(1, LoadStringOr(10622, "Beschreibung"))->m_strWert1 = m_Beschreibung.m_strWert;
  if (art != 2) zeile(1, LoadStringOr(10337, "Brennstoff"))->m_strWert1 = GetBrennstoffText();
  if (mehrfach && !restrikt) zeile(1, LoadStringOr(10222, "Art"))->m_strWert1 = GetFeuerstaettenArt();
  if (teil) {
    CAusgabeZeile* k = zeile(0, "");
    k->m_strWert1 = LoadStringOr(10338, "Volllast");
    k->m_strWert2 = LoadStringOr(10339, "Teillast");
    if (ew) k->m_strWert3 = LoadStringOr(10223, "Ein.wert");
  }
  // Each load has its fixed column: full load 1, part load 2, set value 3. With only the set value
  // switched on, column 2 stays empty and nothing moves up. A null pointer marks a quantity that
  // has a single value, and the unit is always that of the full-load value.
  auto werte = [&](unsigned id, const char* text, CWDouble& vl, CWDouble* tl, CWDouble* e) {
    CAusgabeZeile* z = zeile(0, LoadStringOr(id, text));
    z->m_strWert1 = vl.GetShortText();
    if (teil && tl != nullptr) z->m_strWert2 = tl->GetShortText();
    if (ew && e != nullptr) z->m_strWert3 = e->GetShortText();
    z->m_strEinheit = vl.GetEinheitName();
  };
  if (art == 1) {
    werte(10340, "Feuerraumöffnung - Breite", m_FeuBreite, nullptr, nullptr);
    werte(10341, " - Höhe", m_FeuHoehe, nullptr, nullptr);
    werte(10224, "- Fläche", m_FeuFlaeche, nullptr, nullptr);
  } else if (m_VolFlag) {
    // m_VolFlag is more than a yes or no here: 1 selects the label for the standard volume flow,
    // any other nonzero value the one for the operating volume flow.
    werte(m_VolFlag == 1 ? 10345 : 10585, m_VolFlag == 1 ? "Normvolumenstrom" : "Betriebsvolumenstrom", m_VolVL,
          &m_VolTL, &m_VolEW);
  } else {
    werte(10342, "Nennwärmeleistung", m_QnVL, &m_QnTL, &m_QnEW);
    werte(10343, "Wirkungsgrad", m_EtaVL, &m_EtaTL, &m_EtaEW);
    werte(10344, "Feuerungswärmeleistung", m_QfVL, &m_QfTL, &m_QfEW);
  }
  if (art != 2) werte(10346, "Volumenkonzentration an CO2", m_CO2VL, &m_CO2TL, &m_CO2EW);
  werte(10347, "Abgasmassenstrom", m_MVL, &m_MTL, &m_MEW);
  werte(10348, "Abgastemperatur", m_TwVL, &m_TwTL, &m_TwEW);
  if (m_PwuFlag)
    werte(10349, "Überdruck", m_PwuVL, &m_PwuTL, &m_PwuEW);
  else
    werte(10225, "notwendiger Förderdruck", m_PwVL, &m_PwTL, &m_PwEW);
  const bool ueberdruck = m_pAufBau != nullptr && m_pAufBau->m_Betriebsart.m_nWert != 0;
  if (!mehrfach && !ueberdruck && m_PwuFlag) {
    CAusgabeZeile* z = zeile(0, LoadStringOr(10626, "tatsächlicher Überdruck"));
    z->m_strEinheit = "Pa";
    const std::string voll = KurzIntern(m_PwuVL, GetFoerderdruckDefizit(BZ_VOLLLAST));
    // With the set value on, the shortfall of the full-load state belongs in column 3, and columns
    // 1 and 2 stay empty. This agrees with GetWerteZeile, where the set value takes the place of
    // full load.
    if (ew) {
      z->m_strWert3 = voll;
    } else {
      z->m_strWert1 = voll;
      if (teil) z->m_strWert2 = KurzIntern(m_PwuVL, GetFoerderdruckDefizit(BZ_TEILLAST));
    }
  }
  // The flag turns the meaning of the limit: for an overpressure appliance it is labelled as the
  // smallest permitted overpressure, otherwise as the largest permitted negative pressure. There
  // is no set-value column for it.
  if (m_MitPfMax.m_nWert) {
    CAusgabeZeile* z = zeile(0, m_PwuFlag ? LoadStringOr(10936, "Kleinster zulässiger Überdruck")
                                          : LoadStringOr(10935, "Größter zulässiger Unterdruck"));
    z->m_strWert1 = m_PfMaxVL.GetShortText();
    if (teil) z->m_strWert2 = m_PfMaxTL.GetShortText();
    z->m_strEinheit = m_PfMaxVL.GetEinheitName();
  }
  werte(10099, "Verhältnis Luft-/Abgasmenge", m_LuftVerhaeltnis, nullptr, nullptr);
  const int form = m_QForm.m_nWert;
  static const char* const kFormen[] = {"rund", "quadratisch", "rechteckig", "oval"};
  zeile(1, LoadStringOr(10226, "Abgasstutzen - Form"))->m_strWert1 =
      form >= 0 && form <= 3 ? LoadStringOr(196u + static_cast<unsigned>(form), kFormen[form]) : std::string();
  auto mass = [&](unsigned id, const char* text, CWDouble& w) {
    CAusgabeZeile* z = zeile(0, LoadStringOr(id, text));
    z->m_strWert1 = w.GetShortText();
    z->m_strEinheit = w.GetEinheitName();
    return z;
  };
  if (form == 0) {
    CAusgabeZeile* z = mass(10158, "- Durchmesser", m_Dh);
    if (m_pAufBau != nullptr)
      for (std::uint32_t code : {0x20010000u, 0x20010130u, 0x20010230u, 0x20012110u, 0x20012120u})
        if (m_pAufBau->GetAnordnung() == code) z->m_strWert2 = m_DhLuft.GetShortText();
  } else if (form == 1) {
    // One line is enough for a square, because its hydraulic diameter equals its edge: 4a² / 4a =
    // a.
    mass(10159, "- Kantenlänge/hyd.Durchmesser", m_Dh);
  } else if (form == 2 || form == 3) {
    // Rectangle and oval need both clear widths, and the hydraulic diameter follows as a line of
    // its own because it equals neither width in general.
    mass(10160, "- lichte Weite 1", m_Seite1);
    mass(10161, "- lichte Weite 2", m_Seite2);
    mass(10162, "- hydraulischer Durchmesser", m_Dh);
  }
  if (mehrfach && !restrikt) DruckeKennlinien(*this, liste, nr);

  bool kopf = false;
  for (CEinzelWiderstand& e : m_Zeta.m_Eintrag) {
    if (e.m_Anzahl.m_nWert == 0) continue;
    // The heading waits for the first entry with a nonzero count, so a list in which every count
    // is 0 leaves no heading without rows.
    if (!kopf) {
      CAusgabeZeile* k = zeile(0, LoadStringOr(10168, "EINZELWIDERSTANDSZAHLEN"));
      k->m_strWert1 = LoadStringOr(10169, "Anzahl ");
      k->m_strWert2 = LoadStringOr(10170, "Winkel ");
      k->m_strWert3 = LoadStringOr(10171, "Zeta");
      kopf = true;
    }
    CAusgabeZeile* z = zeile(0, e.m_Bezeichnung.m_strWert);
    z->m_strWert1 = e.m_Anzahl.GetShortText();
    // The angle is printed only for entries marked with m_bHosenstueck; for the others the column
    // stays empty although m_Winkel may hold a value.
    if (e.m_bHosenstueck) z->m_strWert2 = e.m_Winkel.GetShortText();
    z->m_strWert3 = e.m_Zeta.GetShortText(true);
  }

  // The room block describes a room of the multiple occupancy that is supplied from the rooms
  // around it; air from outside or a room with its own supply has nothing to show here.
  const bool vonAussen = m_pAufBau != nullptr && m_pAufBau->m_Zuluft.m_nWert != 0;
  if (mehrfach && m_pRaumMF != nullptr && !vonAussen) {
    CAufRaum_MF& raum = *m_pRaumMF;
    static const char* const kRaumArten[] = {"Heizraum", "Lüftungsverbund", "-",
                                             "Belüftung über Verbrennungsluftleitung"};
    const int raumArt = raum.m_RaumArt.m_nWert;
    zeile(1, LoadStringOr(10000, "Aufstellraum"))->m_strWert1 =
        raumArt >= 0 && raumArt <= 3 ? LoadStringOr(262u + static_cast<unsigned>(raumArt), kRaumArten[raumArt])
                                     : std::string();
    CAusgabeZeile* z = zeile(0, LoadStringOr(10003, "notwendiger Förderdruck Zuluft"));
    z->m_strWert1 = raum.m_Foerderdruck.GetShortText();
    z->m_strEinheit = raum.m_Foerderdruck.GetEinheitName();
    z = zeile(0, LoadStringOr(10004, "Exponent"));
    z->m_strWert1 = raum.m_Exponent.GetShortText();
    z->m_strEinheit = raum.m_Exponent.GetEinheitName();
  }
}
