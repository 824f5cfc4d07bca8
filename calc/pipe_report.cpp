// Result lines of the pipe section: the recurring groups of the print (cross-section, zones,
// single resistances), the calculation protocol and the intermediate results.
#include <algorithm>
#include <string>
#include <utility>

#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "calc/output_line_writer.h"
#include "calc/pipe.h"
#include "foundation/database.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "foundation/tab_accessories.h"
#include "foundation/value_context.h"
#include "platform/text/text.h"

namespace {

// Types of the resistance list whose entries carry an angle worth showing.
bool HatWinkel(int typ) {
  // The first test relies on the numeric order of the types: a new type placed between TYP_KNIE_1
  // and TYP_HOSENSTUECK would show an angle too. Types outside that range are named one by one.
  return (typ >= CEinzelWiderstand::TYP_KNIE_1 && typ <= CEinzelWiderstand::TYP_HOSENSTUECK) ||
         typ == CEinzelWiderstand::TYP_KNIE_WEITERES || typ == CEinzelWiderstand::TYP_HOSENSTUECK_2 ||
         typ == CEinzelWiderstand::TYP_HOSENSTUECK_3;
}

}  // namespace

// Returns the line so that a caller can fill further columns. zeile comes by value, so the
// caller's line number is not changed here.
CAusgabeZeile* CRohr::WertZeile(CObjektArray& liste, int zeile, const std::string& label, CWDouble& wert, int level) {
  CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, level);
  z->m_strText = label;
  z->m_strWert1 = wert.GetShortText();
  z->m_strEinheit = wert.GetEinheitName();
  return z;
}

// The dimensions come in as parameters, so the group can print any cross-section and not just the
// section's own. A form outside 0 to 3 yields the heading alone, without a shape name or
// dimensions.
void CRohr::AusgabeQuerschnitt(int& zeile, CObjektArray& liste, int form, CWDouble& d, CWDouble& a, CWDouble& b) {
  CAusgabeZeile* kopf = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_MODUL);
  kopf->m_strText = LoadString(10157);
  // The shape names are consecutive texts starting at 196, so form 2 reads text 198. The order of
  // the QFORM values and of the texts must therefore stay in step.
  if (form >= 0 && form <= 3) kopf->m_strWert1 = LoadString(196 + static_cast<unsigned>(form));
  switch (form) {
    case QFORM_RUND: WertZeile(liste, zeile, LoadString(10158), d); break;
    case QFORM_QUADRAT: WertZeile(liste, zeile, LoadString(10159), d); break;
    case QFORM_RECHTECK:
    case QFORM_OVAL:
      WertZeile(liste, zeile, LoadString(10160), a);
      WertZeile(liste, zeile, LoadString(10161), b);
      WertZeile(liste, zeile, LoadString(10162), d);
      break;
    default: break;
  }
}

// Prints the zones the way they are held, as lengths or as shares, never both. The fourth zone
// appears only if the document reports DQ_AUFSTELLRAUM for this occupancy.
void CRohr::AusgabeZonen(int& zeile, CObjektArray& liste) {
  const bool raum = QueryDocumentFact(DQ_AUFSTELLRAUM, m_nBelegung) != 0;
  if (m_bZonenLaengen) {
    WertZeile(liste, zeile, LoadString(10165), m_LF);
    WertZeile(liste, zeile, LoadString(10166), m_LK);
    WertZeile(liste, zeile, LoadString(10928), m_LW);
    if (raum) WertZeile(liste, zeile, LoadString(10929), m_L4);
  } else {
    WertZeile(liste, zeile, LoadString(10163), m_fF);
    WertZeile(liste, zeile, LoadString(10164), m_fK);
    WertZeile(liste, zeile, LoadString(10926), m_fW);
    if (raum) WertZeile(liste, zeile, LoadString(10927), m_f4);
  }
}

// Writes up to three independent groups: the list of single resistances, the m_Schalld values and
// the m_Klappe values. A group with nothing to show leaves no heading behind.
void CRohr::AusgabeWiderstaende(int& zeile, CObjektArray& liste, CZeta& zeta) {
  bool kopf = false;
  for (CEinzelWiderstand& e : zeta.m_Eintrag) {
    if (e.m_nTyp == CEinzelWiderstand::TYP_LEER || e.m_Anzahl.m_nWert == 0) continue;
    // The heading waits for the first entry that is really printed, because the list may consist
    // of empty entries or entries with count 0.
    if (!kopf) {
      CAusgabeZeile* k = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_MODUL);
      k->m_strText = LoadString(10168);
      k->m_strWert1 = LoadString(10169);
      k->m_strWert2 = LoadString(10170);
      k->m_strWert3 = LoadString(10171);
      kopf = true;
    }
    CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_WERT);
    z->m_strText = e.m_Bezeichnung.m_strWert;
    z->m_strWert1 = plat::Format("%d", e.m_Anzahl.m_nWert);
    if (HatWinkel(e.m_nTyp)) z->m_strWert2 = e.m_Winkel.GetShortText();
    // The zeta is printed as stored in the entry, not multiplied by the count in the first column.
    z->m_strWert3 = plat::FormatFixed(e.m_Zeta.m_dWert, 1);
  }
  // Either value being nonzero brings up the group, but m_bSchalldDruck alone selects which of the
  // two is printed.
  if (zeta.m_SchalldDruck.m_dWert != 0.0 || zeta.m_SchalldZeta.m_dWert != 0.0) {
    CAusgabeZeile* k = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_MODUL);
    k->m_strText = LoadString(10172);
    const std::string& art = zeta.m_SchalldArt.m_strWert;
    const std::string& name = zeta.m_SchalldBezeichnung.m_strWert;
    // If the kind equals text 10696 the designation stands alone; otherwise the two are joined as
    // "kind - designation".
    k->m_strWert1 = art == LoadString(10696) ? name : art + " - " + name;
    if (zeta.m_bSchalldDruck)
      WertZeile(liste, zeile, LoadString(10173), zeta.m_SchalldDruck);
    else
      WertZeile(liste, zeile, LoadString(10393), zeta.m_SchalldZeta);
  }
  const int klappe = zeta.m_KlappeArt.m_nWert;
  if (klappe != 0) {
    CAusgabeZeile* k = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_MODUL);
    k->m_strText = LoadString(10174);
    // Kinds 1 to 3 have fixed names in texts 1067 to 1069. Any other nonzero kind takes its name
    // from the two text fields.
    if (klappe >= 1 && klappe <= 3)
      k->m_strWert1 = LoadString(1066 + static_cast<unsigned>(klappe));
    else
      k->m_strWert1 = zeta.m_KlappeText.m_strWert + ", " + zeta.m_KlappeText2.m_strWert;
    CAusgabeZeile* z = AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_WERT);
    z->m_strText = LoadString(10175);
    // Both positions share one row: the first column holds the zeta of m_ZetaKlappeAuf, the second
    // that of m_ZetaKlappeZu.
    z->m_strWert1 = zeta.m_ZetaKlappeAuf.GetShortText();
    z->m_strWert2 = zeta.m_ZetaKlappeZu.GetShortText();
  }
}

void CRohr::GetHerstellerName(std::string& name) const {
  // Cleared first, so the caller gets an empty name and not its old text when the manufacturer
  // table is missing.
  name.clear();
  if (theDatenbank.m_pHerstell != nullptr) name = theDatenbank.m_pHerstell->GetName(m_nSystem);
}

// --- calculation protocol ---------------------------------------------------------------------------

void CRohr::Ausgabe(CObjektArray& liste, int& zeile) {
  // The number goes up once and is then fixed in nr, so all lines of this protocol carry the same
  // line number. For each operating state the steady record a fills the first column and the
  // non-steady record b the second. Wall temperatures come from a only, pressures from b only.
  ++zeile;
  const int nr = zeile;
  CZeilenSchreiber schreiber(liste, nr, m_nBelegung, m_nPosition);
  auto neu = [&](int level) { return schreiber.Zeile(level); };
  auto gruppe = [&](unsigned text) { schreiber.Gruppe(LoadString(text)); };
  // One line with the values of both records (b null: first column only).
  auto zwei = [&](const std::string& label, double a, const double* b, const char* einheit) {
    if (b != nullptr)
      schreiber.Zahlen(label, a, *b, einheit);
    else
      schreiber.Zahl(label, a, einheit);
  };
  // A record value of both variants.
  auto beide = [&](unsigned text, const CRechnen& a, const CRechnen& b, const CWDouble CRechnen::*w, const char* e,
                   double faktor = 1.0) {
    // The member pointer picks the same field from both records, so one call describes a whole
    // row. The factor scales both columns to suit the unit text: a viscosity of 1.8e-5 with factor
    // 1e6 prints as 18 beside "* 1E-6 * Ns/m²". The local variable is needed because zwei takes
    // the second value by address.
    const double vb = (b.*w).m_dWert * faktor;
    zwei(LoadString(text), (a.*w).m_dWert * faktor, &vb, e);
  };
  auto eins = [&](const std::string& label, double a, const char* e) { zwei(label, a, nullptr, e); };

  // The class name at run time selects the heading, since connecting piece and chimney section
  // share this method. Any other class keeps an empty line at value level.
  const std::string klasse = GetRuntimeClassName();
  CAusgabeZeile* kopf = neu(CAusgabeZeile::LEVEL_WERT);
  if (klasse == "CVerb") {
    kopf->m_strText = LoadString(10106);
    kopf->m_nLevel = CAusgabeZeile::LEVEL_MODUL;
  } else if (klasse == "CSchorn") {
    // Without a structure the mode counts as 0 and text 10107 is used.
    const int modus = m_pAufBau != nullptr ? m_pAufBau->m_Betriebsart.m_nWert : 0;
    kopf->m_strText = LoadString(modus == 0 ? 10107 : 10108);
    kopf->m_nLevel = CAusgabeZeile::LEVEL_MODUL;
  }

  const CGrunddaten& gd = Grunddaten();
  const bool mitLuftleitung =
      m_pAufBau != nullptr &&
      (m_pAufBau->IstAnordnung(0x1000) || m_pAufBau->IstAnordnung(0x2000) || m_pAufBau->IstAnordnung(0x3000));
  // The two lists can differ in length. Stopping at the shorter one ensures that both records
  // exist for each i.
  const int n = std::min(m_Beharrung.GetSize(), m_OhneBeharrung.GetSize());
  for (int i = 0; i < n; ++i) {
    // The lists hand out their elements as a base type, so the cast is valid only while nothing
    // but CRechnen objects is stored in them.
    CRechnen& a = *static_cast<CRechnen*>(m_Beharrung.GetAt(i));
    CRechnen& b = *static_cast<CRechnen*>(m_OhneBeharrung.GetAt(i));
    neu(CAusgabeZeile::LEVEL_GRUPPE)->m_strText = LoadString(10109) + a.GetBezeichnung(a.m_nBetriebsFlags);
    neu(CAusgabeZeile::LEVEL_LEER);

    beide(10110, a, b, &CStoff::m_Eta, "* 1E-6 * Ns/m²", 1e6);
    beide(10111, a, b, &CStoff::m_Rho, "kg/m³");
    beide(10187, a, b, &CStoff::m_R, "J/(kg*K)");
    beide(10112, a, b, &CStoff::m_W, "m/s");
    beide(10113, a, b, &CStoff::m_Re, "");
    beide(10114, a, b, &CStoff::m_Lambda, "W/(m*K)");
    beide(10115, a, b, &CStoff::m_Cp, "J/(kg*K)");
    beide(10116, a, b, &CStoff::m_Pr, "");
    beide(10117, a, b, &CStoff::m_PsiGlatt, "");
    beide(10118, a, b, &CStoff::m_Psi, "");
    beide(10119, a, b, &CStoff::m_Nu, "");
    beide(10120, a, b, &CStoff::m_AlphaI, "W/(m²*K)");
    // m_AlphaA belongs to the section and not to a record, hence the same value in both columns.
    zwei(LoadString(10121), m_AlphaA.m_dWert, &m_AlphaA.m_dWert, "W/(m²*K)");
    beide(10122, a, b, &CRechnen::m_KWert, "W/(m²*K)");
    beide(10123, a, b, &CRechnen::m_Abkuehlzahl, "");
    const bool nebenluft = m_pAufBau != nullptr && m_pAufBau->m_Nebenluft.m_nWert != 0;
    // This row does not compare the two records: the first column shows the section's m_Tu, the
    // second an air temperature from the general data. m_Tl_neb is used only if the state carries
    // BZ_NEBENLUFT and the structure has m_Nebenluft switched on; otherwise it is m_Tl.
    const double tAussen =
        ((b.m_nBetriebsFlags & BZ_NEBENLUFT) != 0 && nebenluft) ? gd.m_Tl_neb.m_dWert : gd.m_Tl.m_dWert;
    zwei(LoadString(10686), m_Tu.m_dWert, &tAussen, "°C");
    beide(10124, a, b, &CRechnen::m_TMittel, "°C");
    beide(10125, a, b, &CRechnen::m_TAustritt, "°C");
    beide(10126, a, b, &CStoff::m_RhoA, "kg/m³");
    beide(10127, a, b, &CStoff::m_WA, "m/s");

    // Wall temperatures of the steady-state record.
    const bool schichten = m_WdwArt.m_nWert == WDW_AUS_SCHICHTEN;
    // From here to the end of the wall block there is a single column, first the entry values,
    // then the same sequence for the exit.
    eins(LoadString(10603), a.m_TWandEintritt.m_dWert, "°C");
    eins(LoadString(10604), a.m_TSchichtEin[0].m_dWert, "°C");
    eins("Srad", a.m_Luftzufuhr.m_dWert, "");
    // Layers 2 to 5 are listed only if the thermal resistance is derived from layers. The label
    // counts from 1 and the array from 0, so layer 2 reads index 1; index 0 has its own row above
    // in any case.
    if (schichten)
      for (int s = 2; s <= 5; ++s) eins(FormatString(10605, {s}), a.m_TSchichtEin[s - 1].m_dWert, "°C");
    eins(LoadString(10606), a.m_TWandAustritt.m_dWert, "°C");
    eins(LoadString(10607), a.m_TSchichtAus[0].m_dWert, "°C");
    if (schichten)
      for (int s = 2; s <= 5; ++s) eins(FormatString(10605, {s}), a.m_TSchichtAus[s - 1].m_dWert, "°C");

    // Repeats the rows above for the air side, reusing their labels with the air fields of the
    // same two records.
    if (m_bStufenweise) {
      gruppe(10133);
      beide(10110, a, b, &CStoff::m_EtaL, "* 1E-6 * Ns/m²", 1e6);
      beide(10111, a, b, &CStoff::m_RhoL, "kg/m³");
      beide(10112, a, b, &CStoff::m_WL, "m/s");
      beide(10113, a, b, &CStoff::m_ReL, "");
      beide(10114, a, b, &CStoff::m_LambdaL, "W/(m*K)");
      beide(10115, a, b, &CStoff::m_CpL, "J/(kg*K)");
      beide(10116, a, b, &CStoff::m_PrL, "");
      beide(10117, a, b, &CStoff::m_PsiGlattL, "");
      beide(10118, a, b, &CStoff::m_PsiL, "");
      beide(10119, a, b, &CStoff::m_NuL, "");
      // On the air side the label that takes m_AlphaI for the flue gas takes m_AlphaAL, and the
      // next one takes m_AlphaIL. Zwischenergebnisse assigns them in the same way, so both places
      // have to change together.
      beide(10120, a, b, &CStoff::m_AlphaAL, "W/(m²*K)");
      beide(10121, a, b, &CStoff::m_AlphaIL, "W/(m²*K)");
      beide(10122, a, b, &CRechnen::m_LuftWert36, "W/(m²*K)");
      beide(10123, a, b, &CRechnen::m_LuftWert37, "");
      beide(10180, a, b, &CRechnen::m_TLuftEintritt, "°C");
      beide(10124, a, b, &CRechnen::m_TLuftMittel, "°C");
      beide(10125, a, b, &CRechnen::m_TLuftAustritt, "°C");
      beide(10126, a, b, &CStoff::m_RhoLA, "kg/m³");
      beide(10127, a, b, &CStoff::m_WLA, "m/s");
    }

    gruppe(10128);
    eins(LoadString(10129), b.m_DruckReibung.m_dWert, "Pa");
    eins(LoadString(10130), b.m_PG.m_dWert, "Pa");
    eins(LoadString(10131), b.m_PR.m_dWert, "Pa");
    eins(LoadString(10132), b.m_PH.m_dWert, "Pa");
    // The balance is m_PH minus m_PR: 12 Pa and 5 Pa give 7 Pa. Zwischenergebnisse forms its
    // difference row in the same way.
    eins(LoadString(10225), b.m_PH.m_dWert - b.m_PR.m_dWert, "Pa");

    // The separately calculated air duct takes precedence if it has results. Only without them
    // does a section with m_nArt 3 fall back to the air pressures in its own record, in the branch
    // further down.
    const bool luftseite =
        (m_nArt == 3 || mitLuftleitung) && m_pVerbLuft != nullptr && !m_pVerbLuft->m_Ergebnisse.IsEmpty();
    // The duct keeps one result per state; a shorter list shows what it has.
    const CVerbLuftWerte* e = luftseite ? m_pVerbLuft->GetErgebnis(i) : nullptr;
    if (luftseite) {
      gruppe(m_nArt == 3 ? 10133 : 10356);
      eins(LoadString(10134), m_pVerbLuft->m_Dh.m_dWert, "m");
      eins(LoadString(10135), m_pVerbLuft->m_U.m_dWert, "m");
      eins(LoadString(10136), m_pVerbLuft->m_A.m_dWert, "m²");
      // The geometry belongs to the duct as a whole and is printed for each state; the flow values
      // need a result for just this state.
      if (e != nullptr) {
        eins(LoadString(10137), e->m_dLambda, "");
        eins(LoadString(10138), e->m_dRho, "kg/m³");
        eins(LoadString(10139), e->m_dW, "m/s");
        eins("Zeta13", e->m_ZetaD.m_dWert, "");
        eins("P13", e->m_DpD.m_dWert, "Pa");
        eins("Zeta23", e->m_ZetaA.m_dWert, "");
        eins("P23", e->m_DpA.m_dWert, "Pa");
        eins(LoadString(10140), e->m_dDp, "Pa");
      }
    } else if (m_nArt == 3) {
      // These air-side pressures come from the non-steady record, and the last row adds m_PRL and
      // m_PHL, whereas the flue gas group subtracts.
      gruppe(10133);
      eins(LoadString(10129), b.m_DruckReibungL.m_dWert, "Pa");
      eins(LoadString(10130), b.m_PGL.m_dWert, "Pa");
      eins(LoadString(10131), b.m_PRL.m_dWert, "Pa");
      eins(LoadString(10132), b.m_PHL.m_dWert, "Pa");
      eins(LoadString(10003), b.m_PRL.m_dWert + b.m_PHL.m_dWert, "Pa");
    }
  }
}

// --- intermediate results -----------------------------------------------------------------------------

void CRohr::Zwischenergebnisse(int ersterZustand, int endZustand, int& zeile, CObjektArray& liste) {
  // Runs back through the side input and the predecessor before printing anything, so their tables
  // stand ahead of this section's. They get the range as it was requested, because each section
  // limits it to the length of its own lists below.
  if (m_pNebenEingang != nullptr) m_pNebenEingang->Zwischenergebnisse(ersterZustand, endZustand, zeile, liste);
  if (m_pVorgaenger != nullptr) m_pVorgaenger->Zwischenergebnisse(ersterZustand, endZustand, zeile, liste);
  // endZustand is exclusive and is cut to the shorter list, so record can read both lists at each
  // index. If no state remains, the rows still appear with label and unit but without values.
  endZustand = std::min(endZustand, m_OhneBeharrung.GetSize());
  endZustand = std::min(endZustand, m_Beharrung.GetSize());
  if (ersterZustand < 0) ersterZustand = 0;

  auto neu = [&](int level) { return AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, level); };
  neu(CAusgabeZeile::LEVEL_MODUL)->m_strText = " ";
  std::string titel;
  GetSeitenTitel(titel);
  neu(CAusgabeZeile::LEVEL_GRUPPE)->m_strText = plat::ToUpper(titel);
  // Transfer opening's own table comes between the heading and the section's rows.
  ZwischenergebnisseUeberStroem(ersterZustand, endZustand, zeile, liste);

  // The non-steady record, or the steady one where the non-steady state carried no flow.
  auto record = [&](int i) -> const CRechnen& {
    // The choice is made for each state and covers the whole record: a non-steady m_dMassenstrom
    // of exactly 0 makes all rows of that column show steady values, including the air-side ones.
    const CRechnen* b = static_cast<const CRechnen*>(m_OhneBeharrung.GetAt(i));
    if (b->m_dMassenstrom == 0.0) return *static_cast<const CRechnen*>(m_Beharrung.GetAt(i));
    return *b;
  };
  // Writes one row with a column per state. The column counter restarts at 0 with each row, so a
  // range from 2 to 5 puts states 2, 3 and 4 into the first three columns. The value comes from a
  // callable, which lets rec, fest and duct all build on this one loop.
  auto reihe = [&](const std::string& label, const char* einheit, const auto& wert) {
    CAusgabeZeile* z = neu(CAusgabeZeile::LEVEL_WERT);
    z->m_strText = label;
    z->m_strEinheit = einheit;
    int spalte = 0;
    for (int i = ersterZustand; i < endZustand; ++i) SetzeAusgabeWert(spalte, z, wert(i));
  };
  auto rec = [&](const std::string& label, const char* einheit, const CWDouble CRechnen::*w, double f = 1.0) {
    reihe(label, einheit, [&](int i) { return (record(i).*w).m_dWert * f; });
  };
  // Repeats a value that does not depend on the state in each column, so that the row lines up
  // with the others.
  auto fest = [&](const std::string& label, const char* einheit, double x) {
    reihe(label, einheit, [&](int) { return x; });
  };

  // The mass flow is a plain double in the record, so it cannot go through rec, which expects a
  // CWDouble member.
  reihe(LoadString(10179), "kg/s", [&](int i) { return record(i).m_dMassenstrom; });
  rec(LoadString(10180), "°C", &CRechnen::m_TEintritt);
  rec(LoadString(10181), "°C", &CRechnen::m_TAustritt);
  rec("mittlere Abgastemperatur", "°C", &CRechnen::m_TMittel);
  rec("Oberflächentemperatur Austritt", "°C", &CRechnen::m_TOberflaeche);
  rec("Wärmeinhalt - Eintritt", "J/s", &CRechnen::m_WaermeEintritt);
  rec("Wärmeinhalt - Austritt", "J/s", &CRechnen::m_WaermeAustritt);
  rec("Wärmeinhalt - mittlere", "J/s", &CRechnen::m_WaermeMittel);
  rec("innerer Wärmeübergangskoeffizient", "W/(m²K)", &CStoff::m_AlphaI);
  rec("Reynolds-Zahl", "", &CStoff::m_Re);
  rec("Nusselt-Zahl", "", &CStoff::m_Nu);
  rec("Prandtl-Zahl", "", &CStoff::m_Pr);
  rec("Rohrreibunsgzahl, rauh", "", &CStoff::m_Psi);
  rec("Rohrreibunsgzahl, glatt", "", &CStoff::m_PsiGlatt);
  // The next two values belong to the section and are the same for all states.
  fest("aüßerer Wärmeübergangskoeffizient", "W/(m²K)", m_AlphaA.m_dWert);
  fest("Wärmedurchlaßwiderstand", "m²K/W", m_Wdw.m_dWert);
  rec("Wärmedurchgangskoeffizient", "W/(m²K)", &CRechnen::m_KWert);
  rec("Abkühlzahl", "", &CRechnen::m_Abkuehlzahl);
  rec(LoadString(10186), "kg/m³", &CStoff::m_Rho);
  rec(LoadString(10187), "J/(KG*K)", &CStoff::m_R);
  rec(LoadString(10048), "m/s", &CStoff::m_W);
  rec(LoadString(10185), "Pa", &CRechnen::m_PG);
  rec("Druck. Reibung+Formwiderstand", "Pa", &CRechnen::m_DruckReibung);
  rec("Zeta13", "", &CRechnen::m_Zeta13);
  rec("P13", "Pa", &CRechnen::m_P13);
  rec("Zeta23", "", &CRechnen::m_Zeta23);
  rec("P23", "Pa", &CRechnen::m_P23);
  rec(LoadString(10182), "Pa", &CRechnen::m_PH);
  rec(LoadString(10183), "Pa", &CRechnen::m_PR);
  // Needs two fields of the same record, therefore a callable of its own; both calls select the
  // same record for a given state.
  reihe(LoadString(10173), "Pa", [&](int i) { return record(i).m_PH.m_dWert - record(i).m_PR.m_dWert; });

  // Uses m_pVerbLuft without a test, so a caller has to make sure that there is a duct. The three
  // values fill the first column only, since the geometry does not vary with the state.
  auto geometrie = [&](unsigned titelText) {
    neu(CAusgabeZeile::LEVEL_MODUL)->m_strText = LoadString(titelText);
    const std::pair<unsigned, CWDouble*> g[] = {
        {10136, &m_pVerbLuft->m_A}, {10135, &m_pVerbLuft->m_U}, {10134, &m_pVerbLuft->m_Dh}};
    const char* einheiten[] = {"m²", "m", "m"};
    for (int k = 0; k < 3; ++k) {
      CAusgabeZeile* z = neu(CAusgabeZeile::LEVEL_WERT);
      z->m_strText = LoadString(g[k].first);
      z->m_strWert1 = g[k].second->GetShortText();
      z->m_strEinheit = einheiten[k];
    }
  };

  // This block and the next one are independent. This one takes the air values from the section's
  // records when it is calculated stepwise, the next one from the duct's own results; if both
  // conditions hold, both are printed and the geometry appears twice.
  if (m_bStufenweise && m_pVerbLuft != nullptr) {
    geometrie(10133);
    reihe(LoadString(10867), "kg/s", [&](int i) { return record(i).m_dLuftMassenstrom; });
    rec(LoadString(10180), "°C", &CRechnen::m_TLuftEintritt);
    rec(LoadString(10181), "°C", &CRechnen::m_TLuftAustritt);
    rec(LoadString(10124), "°C", &CRechnen::m_TLuftMittel);
    rec(LoadString(10186), "kg/m³", &CStoff::m_RhoL);
    rec(LoadString(10868), "m/s", &CStoff::m_WL);
    rec("innerer Wärmeübergangskoeffizient", "W/(m²K)", &CStoff::m_AlphaAL);
    rec("Reynolds-Zahl", "", &CStoff::m_ReL);
    rec("Nusselt-Zahl", "", &CStoff::m_NuL);
    rec("Prandtl-Zahl", "", &CStoff::m_PrL);
    rec("Rohrreibunsgzahl, rauh", "", &CStoff::m_PsiL);
    rec("Rohrreibunsgzahl, glatt", "", &CStoff::m_PsiGlattL);
    rec("aüßerer Wärmeübergangskoeffizient", "W/(m²K)", &CStoff::m_AlphaIL);
    rec("Zeta13", "", &CRechnen::m_Zeta13L);
    rec("P13", "Pa", &CRechnen::m_P13L);
    rec("Zeta23", "", &CRechnen::m_Zeta23L);
    rec("P23", "Pa", &CRechnen::m_P23L);
    rec(LoadString(10185), "Pa", &CRechnen::m_PGL);
    rec("Druck. Reibung+Formwiderstand", "Pa", &CRechnen::m_DruckReibungL);
    rec(LoadString(10182), "Pa", &CRechnen::m_PHL);
    rec(LoadString(10183), "Pa", &CRechnen::m_PRL);
    reihe(LoadString(10253), "Pa", [&](int i) { return record(i).m_dPruef[3]; });
  }

  if (m_pVerbLuft != nullptr && !m_pVerbLuft->m_Ergebnisse.IsEmpty()) {
    geometrie(10356);
    // A state without a duct result shows 0 rather than another state's value.
    auto duct = [&](const std::string& label, const char* einheit, auto feld) {
      // The duct's results are addressed with the same state index as the records, so the columns
      // of both tables belong to the same states.
      reihe(label, einheit, [&](int i) {
        const CVerbLuftWerte* e = m_pVerbLuft->GetErgebnis(i);
        return e != nullptr ? feld(*e) : 0.0;
      });
    };
    duct(LoadString(10867), "kg/s", [](const CVerbLuftWerte& e) { return e.m_dM; });
    fest(LoadString(10357), "°C", m_pVerbLuft->m_Tl.m_dWert);
    duct(LoadString(10113), "", [](const CVerbLuftWerte& e) { return e.m_dRe; });
    duct(LoadString(10110), "* 1E-6 * Ns/m²", [](const CVerbLuftWerte& e) { return e.m_dEta * 1e6; });
    duct(LoadString(10137), "", [](const CVerbLuftWerte& e) { return e.m_dLambda; });
    duct(LoadString(10186), "kg/m³", [](const CVerbLuftWerte& e) { return e.m_dRho; });
    duct(LoadString(10868), "m/s", [](const CVerbLuftWerte& e) { return e.m_dW; });
    duct("Zeta13", "", [](const CVerbLuftWerte& e) { return e.m_ZetaD.m_dWert; });
    duct("P13", "Pa", [](const CVerbLuftWerte& e) { return e.m_DpD.m_dWert; });
    duct("Zeta23", "", [](const CVerbLuftWerte& e) { return e.m_ZetaA.m_dWert; });
    duct("P23", "Pa", [](const CVerbLuftWerte& e) { return e.m_DpA.m_dWert; });
    duct(LoadString(10183), "Pa", [](const CVerbLuftWerte& e) { return e.m_dDp; });
  }
}

// Delivers one result row for each k from 0 to 10. Temperatures of the flue gas and wall come from
// a, velocity, density and pressures from b, the rest from the section itself. Rows 0 and 1 do not
// touch einheit, so the caller must pass it in empty.
bool CRohr::ErgebnisWerteZeile(int k, const CRechnen& a, const CRechnen& b, bool markierung, std::string& label,
                               std::string& wert, std::string& einheit) const {
  // The factor sets the rounding and the format the digits: 10 rounds to one decimal and 100 to
  // two, but two are always shown. With factor 10, 57.26 becomes 57.3 and prints as 57.30, with
  // the separator then adapted.
  auto zahl = [](double x, double f) { return MitDezimaltrenner(plat::Format("%.2f", RoundTo(x, f))); };
  switch (k) {
    case 0:
      label = LoadString(10171);
      wert = zahl(m_SummeZeta.m_dWert, 100);
      break;
    case 1:
      label = LoadString(10668);
      wert = zahl(m_AlphaA.m_dWert, 100);
      break;
    case 2:
      label = LoadString(10664);
      wert = zahl(a.m_TMittel.m_dWert, 10);
      einheit = "°C";
      break;
    case 3:
      label = LoadString(10665);
      wert = zahl(a.m_TEintritt.m_dWert, 10);
      einheit = "°C";
      break;
    case 4:
      label = LoadString(10666);
      wert = zahl(a.m_TAustritt.m_dWert, 10);
      einheit = "°C";
      break;
    case 5:
      label = LoadString(10671);
      wert = zahl(a.m_TOberflaeche.m_dWert, 10);
      einheit = "°C";
      break;
    case 6: {
      // The last nonzero layer wins, so 180, 150, 0, 0, 0 gives 150. Zeros are passed over because
      // not every layer need be filled; if all are zero, the row shows 0.
      double t = 0.0;
      for (const CWDouble& s : a.m_TSchichtEin)
        if (s.m_dWert != 0.0) t = s.m_dWert;
      label = LoadString(10667);
      wert = zahl(t, 10);
      if (markierung) wert += "*.**";
      einheit = "°C";
      break;
    }
    case 7:
      label = LoadString(10669);
      wert = zahl(m_Tu.m_dWert, 10);
      einheit = "°C";
      break;
    case 8:
      label = LoadString(10329);
      wert = zahl(b.m_W.m_dWert, 100);
      einheit = "m/s";
      break;
    case 9:
      label = LoadString(10670);
      wert = zahl(b.m_Rho.m_dWert, 100);
      einheit = "kg/m³";
      break;
    case 10:
      label = LoadString(10193);
      wert = zahl(b.m_PH.m_dWert, 100);
      einheit = "Pa";
      break;
    case 11:
      label = LoadString(10194);
      wert = zahl(b.m_PR.m_dWert, 100);
      einheit = "Pa";
      break;
    // Tells the caller that there is no such row; label, wert and einheit stay as they were.
    default: return false;
  }
  return true;
}
