/*
 * Determines the resistance coefficients ζ of the fittings in one section and sums them. The
 * user's entries sit at the front of m_Eintrag and draw their ζ from angle tables, from flow
 * ratios or from a stored value per piece; the entries for enlargement and contraction are rebuilt
 * from the neighbouring areas. BerechneGesamtZeta ties this together: it refreshes the entries,
 * sets the transitions, then rounds and adds. The value reactions keep track of whether a ζ is a
 * proposal or was typed by the user, while the limits and damper presets are shared by all
 * objects.
 */
#include "calc/single_resistances.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "calc/document_query.h"
#include "calc/transition_zeta.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/tab_texts.h"
#include "foundation/ui_hooks.h"
#include "foundation/units.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Entries of these types are fittings of the resistance table (bends and elbows of a product line)
// that keep the angle they were made with.
bool HatTabellenWinkel(int typ) { return typ == 19 || typ == 21 || typ == 22 || typ == 23 || typ == 25; }

// The initial values repeat the defaults handed to the profile reads. Two separate latches exist
// because the limits are read by LeseGrenzen and the display unit by the constructor.
struct ZetaGrenzen {
  bool gelesen = false;
  double anzMax = 10, zetaMin = -100, zetaMax = 100;
  double pSchallMin = 0, pSchallMax = 1000, zetaSchallMin = 0, zetaSchallMax = 5;
  double klappeZu = 50.0, klappeAuf = 1.2;
  bool einheitGelesen = false;
  std::uint16_t schallEinheit = EH_PA;  // display unit of the silencer pressure loss
};
// One copy serves all CZeta objects, which matters because short-lived ones are created just to
// calculate, as in the secondary-air device.
ZetaGrenzen g_Grenzen;

using zeta_tabelle::Linear;
using zeta_tabelle::Stueckweise;

// A text of the string table, or the built-in German text when the table lacks it.
// ζ per piece preset for the breeches pieces after the guideline.
double HosenZeta(int typ) { return typ == 30 ? 2.6 : 0.6; }

}  // namespace

// The latch makes each later call return at once, so constructing many objects does not read the
// profile again.
void CZeta::LeseGrenzen() {
  if (g_Grenzen.gelesen) return;
  g_Grenzen.gelesen = true;
  auto lies = [](const char* sec, const char* key, const char* def) {
    return plat::AtoF(plat::GetProfileString(sec, key, def));
  };
  g_Grenzen.anzMax = lies("ZETA", "AnzZETAmax", "10");
  g_Grenzen.zetaMin = lies("ZETA", "ZETAmin", "-100");
  g_Grenzen.zetaMax = lies("ZETA", "ZETAmax", "100");
  g_Grenzen.pSchallMin = lies("ZETA", "PSchallmin", "0");
  g_Grenzen.pSchallMax = lies("ZETA", "PSchallmax", "1000");
  g_Grenzen.zetaSchallMin = lies("ZETA", "PZetachallmin", "0");
  g_Grenzen.zetaSchallMax = lies("ZETA", "PZetachallmax", "5");
  g_Grenzen.klappeZu = lies("WRZ", "KlappeZu", "50.0");
  g_Grenzen.klappeAuf = lies("WRZ", "KlappeAuf", "1.2");
}

// The limits must be read before the first Init, which takes them over as plain numbers.
CZeta::CZeta(CObject* besitzer) : m_pBesitzer(besitzer) {
  LeseGrenzen();
  const auto& g = g_Grenzen;
  for (int i = 0; i < ANZ_FREI; ++i) {
    CEinzelWiderstand& e = m_Eintrag[i];
    const auto n = static_cast<std::uint16_t>(i);
    // The control ids of the four fields run in blocks of four: entry 2 gets 1143, 1147, 1151 and
    // 1155. More than four free entries would make the blocks overlap.
    e.m_Anzahl.Init(1141 + n, 0, 40, 8, CWerte::EING_UINT, 0, 0, 0, 0, 98, 0, g.anzMax);
    e.m_Bezeichnung.Init(1145 + n, 0, 224, 56, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
    e.m_Winkel.Init(1149 + n, 0, 40, 8, CWerte::EING_UDOUBLE, 0, 0, 0, 0, 91, 0, 0);
    e.m_Zeta.Init(1153 + n, 0, 85, 9, CWerte::EING_DOUBLE, 0, 0, 0, 0, 92, g.zetaMin, g.zetaMax);
    e.m_nReserviert = 1;  // editable
  }
  m_SchalldArt.Init(1215, 0, 266, 8, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_SchalldBezeichnung.Init(1106, 0, 40, 8, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  if (!g_Grenzen.einheitGelesen) {
    g_Grenzen.einheitGelesen = true;
    g_Grenzen.schallEinheit = LoadEinheit(1108, "768 # 0x0300");
  }
  m_SchalldDruck.Init(1108, 0, 10392, 28, CWerte::EING_DOUBLE, g.schallEinheit, EH_PA, 1140, 0, 93, g.pSchallMin,
                      g.pSchallMax);
  m_SchalldZeta.Init(1109, 0, 10391, 24, CWerte::EING_DOUBLE, 0, 0, 0, 0, 10389, g.zetaSchallMin, g.zetaSchallMax);
  m_VerengungModus.Init(1157, 0, 0, 8, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_VerengungWinkel.Init(1104, 0, 40, 8, CWerte::EING_UDOUBLE, 0, 0, 0, 0, 91, 30, 90);
  m_VerengungZeta.Init(1105, 0, 85, 9, CWerte::EING_DOUBLE, 0, 0, 0, 0, 92, g.zetaMin, g.zetaMax);
  m_ErweiterungModus.Init(1132, 0, 0, 8, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_ErweiterungZeta.Init(1107, 0, 40, 8, CWerte::EING_DOUBLE, 0, 0, 0, 0, 92, g.zetaMin, g.zetaMax);
  m_KlappeArt.Init(1216, 0, 266, 40, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  // The two damper ranges meet at 1.2: an open damper may have at most that ζ, a closed one at
  // least that. The presets follow below from the profile.
  m_ZetaKlappeAuf.Init(1218, 0, 85, 9, CWerte::EING_UDOUBLE, 0, 0, 0, CWerte::STATUS_VORSCHLAG, 92, 0, 1.2);
  m_ZetaKlappeZu.Init(1220, 0, 85, 9, CWerte::EING_UDOUBLE, 0, 0, 0, CWerte::STATUS_VORSCHLAG, 92, 1.2, 1000);
  m_KlappeText.Init(1216, 0, 266, 8, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_KlappeText2.Init(1217, 0, 266, 8, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  m_ZetaKlappeAuf.m_dWert = g.klappeAuf;
  m_ZetaKlappeZu.m_dWert = g.klappeZu;
}

// Delegates to the assignment so that the list of copied members exists only once.
CZeta::CZeta(const CZeta& other) : CQUARNBase(other), CObject(other), CDokumentTeil(other) { *this = other; }

// The owner pointer m_pBesitzer is not assigned, so the target stays with its own owner. A new
// member that belongs to the input has to be added here and in operator==.
CZeta& CZeta::operator=(const CZeta& other) {
  if (this == &other) return *this;
  m_nEingabeStatus = other.m_nEingabeStatus;
  m_nWarnung = other.m_nWarnung;
  for (int i = 0; i < ANZ_EINTRAEGE; ++i) m_Eintrag[i] = other.m_Eintrag[i];
  m_SchalldArt = other.m_SchalldArt;
  m_SchalldBezeichnung = other.m_SchalldBezeichnung;
  m_SchalldDruck = other.m_SchalldDruck;
  m_SchalldZeta = other.m_SchalldZeta;
  m_bSchalldDruck = other.m_bSchalldDruck;
  m_VerengungModus = other.m_VerengungModus;
  m_VerengungZeta = other.m_VerengungZeta;
  m_VerengungWinkel = other.m_VerengungWinkel;
  m_ErweiterungModus = other.m_ErweiterungModus;
  m_ErweiterungZeta = other.m_ErweiterungZeta;
  m_ErweiterungWinkel = other.m_ErweiterungWinkel;
  m_KlappeArt = other.m_KlappeArt;
  m_ZetaKlappeAuf = other.m_ZetaKlappeAuf;
  m_ZetaKlappeZu = other.m_ZetaKlappeZu;
  m_KlappeText = other.m_KlappeText;
  m_KlappeText2 = other.m_KlappeText2;
  m_nAnschlussNachbarArt = other.m_nAnschlussNachbarArt;
  m_dAnschlussNachbar[0] = other.m_dAnschlussNachbar[0];
  m_dAnschlussNachbar[1] = other.m_dAnschlussNachbar[1];
  m_nAnschlussArt = other.m_nAnschlussArt;
  m_dAnschluss[0] = other.m_dAnschluss[0];
  m_dAnschluss[1] = other.m_dAnschluss[1];
  return *this;
}

// Compares numbers exactly and in groups, cheapest first. The status of single values and the
// connection data of the neighbours are not compared, so two sets can be equal although one ζ is
// typed and the other proposed.
bool CZeta::operator==(const CZeta& o) const {
  if (m_nEingabeStatus != o.m_nEingabeStatus || m_nWarnung != o.m_nWarnung || m_bSchalldDruck != o.m_bSchalldDruck ||
      m_VerengungModus.m_nWert != o.m_VerengungModus.m_nWert ||
      m_ErweiterungModus.m_nWert != o.m_ErweiterungModus.m_nWert || m_KlappeArt.m_nWert != o.m_KlappeArt.m_nWert)
    return false;
  if (m_SchalldArt.m_strWert != o.m_SchalldArt.m_strWert ||
      m_SchalldBezeichnung.m_strWert != o.m_SchalldBezeichnung.m_strWert ||
      m_KlappeText.m_strWert != o.m_KlappeText.m_strWert || m_KlappeText2.m_strWert != o.m_KlappeText2.m_strWert)
    return false;
  if (m_SchalldDruck.m_dWert != o.m_SchalldDruck.m_dWert || m_SchalldZeta.m_dWert != o.m_SchalldZeta.m_dWert ||
      m_VerengungZeta.m_dWert != o.m_VerengungZeta.m_dWert ||
      m_VerengungWinkel.m_dWert != o.m_VerengungWinkel.m_dWert ||
      m_ErweiterungZeta.m_dWert != o.m_ErweiterungZeta.m_dWert ||
      m_ErweiterungWinkel.m_dWert != o.m_ErweiterungWinkel.m_dWert ||
      m_ZetaKlappeAuf.m_dWert != o.m_ZetaKlappeAuf.m_dWert || m_ZetaKlappeZu.m_dWert != o.m_ZetaKlappeZu.m_dWert)
    return false;
  for (int i = 0; i < ANZ_EINTRAEGE; ++i) {
    const CEinzelWiderstand& a = m_Eintrag[i];
    const CEinzelWiderstand& b = o.m_Eintrag[i];
    if (a.m_nTyp != b.m_nTyp || a.m_Anzahl.m_nWert != b.m_Anzahl.m_nWert ||
        a.m_Bezeichnung.m_strWert != b.m_Bezeichnung.m_strWert || a.m_Winkel.m_dWert != b.m_Winkel.m_dWert ||
        a.m_Zeta.m_dWert != b.m_Zeta.m_dWert || a.m_bHosenstueck != b.m_bHosenstueck ||
        a.m_dZetaStueck != b.m_dZetaStueck || a.m_dParameter2 != b.m_dParameter2 ||
        a.m_nReserviert != b.m_nReserviert || a.m_bAutomatisch != b.m_bAutomatisch)
      return false;
  }
  return true;
}

const std::string& CZeta::fnGetTopic() const {
  static const std::string topic = "ZETA";
  return topic;
}

void CZeta::Runde(int index) {
  CWDouble& z = m_Eintrag[index].m_Zeta;
  z.m_dWert = RoundTo(z.m_dWert, 100);
}

// --- angle tables ------------------------------------------------------------------------------

void CZeta::BerechneZeta(int index) {
  if (index < 0 || index >= ANZ_EINTRAEGE) return;
  CEinzelWiderstand& e = m_Eintrag[index];
  // An entry with a type but no count is taken as one piece; otherwise its ζ would come out as 0.
  if (e.m_nTyp != 0 && e.m_Anzahl.m_nWert == 0) e.m_Anzahl.m_nWert = 1;
  const double n = e.m_Anzahl.m_nWert;
  // A working copy: the folding and clamping below leave the stored angle as entered.
  double alpha = e.m_Winkel.m_dWert;
  double zeta = 0.0;
  switch (e.m_nTyp) {
    case 1:
    case 2: {
      // Angles above 90° are folded back: 135° is read as 45°, so two pieces of type 1 give 2 ·
      // 0.3 = 0.6.
      if (alpha > 90) alpha -= 90;
      if (alpha == 0) {
        zeta = 0.0;
      } else if (alpha > 0 && alpha <= 10) {
        zeta = 0.1;  // for the whole entry, not per piece
      } else if (e.m_nTyp == 1) {
        zeta = n * Stueckweise({{10, 0.1}, {30, 0.2}, {45, 0.3}, {60, 0.5}, {90, 1.2}}, alpha);
      } else {
        zeta = n * Stueckweise({{10, 0.1}, {30, 0.3}, {45, 0.4}, {60, 0.7}, {90, 1.6}}, alpha);
      }
      break;
    }
    case 3:
    case 5:
    case 7: {
      // The values are known only for 60° to 90°, so 45° is treated as 60°. Type 3 at 75° lies
      // midway between 0.6 and 1.0; two pieces give 2 · 0.8 = 1.6.
      alpha = std::clamp(alpha, 60.0, 90.0);
      const double y60 = e.m_nTyp == 3 ? 0.6 : e.m_nTyp == 5 ? 0.2 : 0.1;
      const double y90 = e.m_nTyp == 3 ? 1.0 : e.m_nTyp == 5 ? 0.25 : 0.2;
      zeta = n * Linear(60, y60, 90, y90, alpha);
      break;
    }
    case 4:
    case 6:
    case 8: {
      alpha = std::clamp(alpha, 60.0, 90.0);
      // Type 6 has the same 0.3 per piece at any angle; type 4 at 75° gives 1.1 per piece.
      if (e.m_nTyp == 6)
        zeta = n * 0.3;
      else if (e.m_nTyp == 4)
        zeta = n * Linear(60, 1.0, 90, 1.2, alpha);
      else
        zeta = n * Linear(60, 0.1, 90, 0.2, alpha);
      break;
    }
    // Equal areas, equal flows and 90° reduce the branch formula to 1.2. The call stores ζ and
    // count itself, hence the return past the common assignment below.
    case 12: BerechneAbzweigZeta(index, 1, 1, 1, 1, 90); return;
    case 14:
      // This type counts once however many were entered, and its table is therefore not multiplied
      // by the number.
      e.m_Anzahl.m_nWert = 1;
      zeta = alpha < 10 ? 0.1 : Stueckweise({{10, 0.1}, {30, 0.3}, {45, 0.7}, {60, 1.0}, {90, 1.4}}, alpha);
      break;
    case 29:
    case 30:
      // The breeches pieces after the guideline carry no angle: their ζ per piece is the preset.
      // Entries stored with the smallest angle (10) in value A still get the preset.
      if (e.m_dZetaStueck == 10.0 || e.m_dZetaStueck == 0.0) e.m_dZetaStueck = HosenZeta(e.m_nTyp);
      zeta = n * e.m_dZetaStueck;
      break;
    // Other types use their stored ζ per piece. An empty entry also ends here and gets 0, since
    // clearing sets that value to 0.
    default: zeta = n * e.m_dZetaStueck; break;
  }
  e.m_Zeta.m_dWert = RoundTo(zeta, 100);
}

// --- branch and junction -----------------------------------------------------------------------

double CZeta::BerechneAbzweigZeta(int index, double f1, double f2, double q1, double q2, double winkel) {
  if (f1 == 0 || f2 == 0 || q1 == 0 || q2 == 0) return 0.0;
  const double jr = f2 / f1;
  // The ratio is held at 1 or above, so a second area smaller than the first counts as equal to
  // it.
  const double j = jr >= 1 ? jr : 1.0;
  const double x = q1 / q2;
  const double c = std::cos(winkel * phys::kPi / 180);
  const double zeta = (2 - 1 / j) * x * (1 - x) - 0.92 * (1 - x) * (1 - x) -
                      (0.8 * (1 - j * j) + 1.2 * (j * c - 1) - (j - 1) * c) * x * x;
  if (index >= 0 && index < ANZ_EINTRAEGE) {
    m_Eintrag[index].m_Anzahl.m_nWert = 1;
    m_Eintrag[index].m_Zeta.m_dWert = RoundTo(zeta, 100);
  }
  return zeta;
}

// Counterpart of BerechneAbzweigZeta with other coefficients: equal areas, half the flow and 90°
// give 0.25 + 0.0075 + 0.155 = 0.4125. With a valid index the entry is marked as calculated and
// the rounded 0.41 is returned; without one the full value is.
double CZeta::BerechneMischZeta(int index, double f1, double f2, double q1, double q2, double winkel) {
  if (f1 == 0 || f2 == 0 || q1 == 0 || q2 == 0) return 0.0;
  const double jr = f2 / f1;
  const double j = jr >= 1 ? jr : 1.0;
  const double x = q1 / q2;
  const double c = std::cos(winkel * phys::kPi / 180);
  const double zeta =
      (2 - 1 / j) * x * (1 - x) + 0.03 * (1 - x) * (1 - x) - (1.62 * (j * c - 1) + 1 - 0.38 * (1 - 1 / j)) * x * x;
  if (index >= 0 && index < ANZ_EINTRAEGE) {
    m_Eintrag[index].m_Anzahl.m_nWert = 1;
    m_Eintrag[index].m_Zeta.m_dWert = RoundTo(zeta, 100);
    m_Eintrag[index].m_Zeta.m_nStatus = CWerte::STATUS_BERECHNET;
    return m_Eintrag[index].m_Zeta.m_dWert;
  }
  return zeta;
}

// --- transitions -------------------------------------------------------------------------------

double CZeta::ZetaKontraktion(double f1, double f2) {
  CEinzelWiderstand& e = m_Eintrag[EINTRAG_VERENGUNG];
  if (f1 == 0 || f2 == 0) {
    e.m_Anzahl.m_nWert = 0;
    return 0.0;
  }
  const double r = f2 / f1;
  if (r < 0.4 || r > 0.8) m_nWarnung |= WARNUNG_VERHAELTNIS;
  const double zeta = ZetaPloetzlicheVerengung(r);
  e.m_nTyp = TYP_VERENGUNG;
  e.m_Zeta.m_dWert = zeta;
  // A ζ of 0 leaves the count at 0, so the entry does not stand for a fitting.
  e.m_Anzahl.m_nWert = zeta != 0.0 ? 1 : 0;
  return zeta;
}

double CZeta::ZetaErweiterung(double f1, double f2) {
  CEinzelWiderstand& e = m_Eintrag[EINTRAG_ERWEITERUNG];
  if (f1 == 0 || f2 == 0) {
    e.m_Anzahl.m_nWert = 0;
    return 0.0;
  }
  // Here the earlier area is the smaller one, so the quotient is turned round against
  // ZetaKontraktion to stay at or below 1.
  const double zeta = ZetaPloetzlicheErweiterung(f1 / f2);
  e.m_nTyp = TYP_ERWEITERUNG;
  e.m_Zeta.m_dWert = zeta;
  e.m_Anzahl.m_nWert = zeta != 0.0 ? 1 : 0;
  return zeta;
}

double CZeta::ZetaKonischErweiterung(double winkel, double f1, double f2) {
  CEinzelWiderstand& e = m_Eintrag[EINTRAG_ERWEITERUNG];
  // Below 10° or without an area nothing is computed: the count goes to 0 and the ζ already stored
  // in the entry is returned, not 0.
  if (f1 == 0 || f2 == 0 || winkel < 10) {
    e.m_Anzahl.m_nWert = 0;
    return e.m_Zeta.m_dWert;
  }
  const double r = f1 / f2;
  if (r < 1) m_nWarnung |= WARNUNG_KONISCH;
  const double zeta = ZetaKonischeErweiterung(winkel, r);
  e.m_nTyp = TYP_ERWEITERUNG_KONISCH;
  e.m_Zeta.m_dWert = zeta;
  e.m_Anzahl.m_nWert = zeta != 0.0 ? 1 : 0;
  return zeta;
}

double CZeta::ZetaKonisch(double winkel, double f1, double f2) {
  CEinzelWiderstand& e = m_Eintrag[EINTRAG_VERENGUNG];
  // 30° is also the lower input limit of the contraction angle. Below it the count is cleared and
  // the stored ζ returned unchanged.
  if (f1 == 0 || f2 == 0 || winkel < 30) {
    e.m_Anzahl.m_nWert = 0;
    return e.m_Zeta.m_dWert;
  }
  const double zeta = ZetaKonischeVerengung(winkel, f2 / f1);
  e.m_nTyp = TYP_VERENGUNG_KONISCH;
  e.m_Zeta.m_dWert = zeta;
  e.m_Anzahl.m_nWert = zeta != 0.0 ? 1 : 0;
  return zeta;
}

// Fills one transition entry according to the mode chosen on its side. fVor and fNach follow the
// direction of flow, so both sides can share the code. The mode's value and the entry hold the
// same ζ afterwards.
void CZeta::SetzeUebergang(Uebergang seite, double fVor, double fNach) {
  const bool erw = seite == Uebergang::Erweiterung;
  CEinzelWiderstand& e = m_Eintrag[erw ? EINTRAG_ERWEITERUNG : EINTRAG_VERENGUNG];
  CWDouble& zeta = erw ? m_ErweiterungZeta : m_VerengungZeta;
  const double winkel = erw ? m_ErweiterungWinkel.m_dWert : m_VerengungWinkel.m_dWert;
  switch (erw ? m_ErweiterungModus.m_nWert : m_VerengungModus.m_nWert) {
    case UEBERGANG_PLOETZLICH:
      if (erw)
        ZetaErweiterung(fVor, fNach);
      else
        ZetaKontraktion(fVor, fNach);
      e.m_Bezeichnung.m_strWert =
          erw ? LoadStringOr(134, "Übergang klein -> groß") : LoadStringOr(135, "Übergang groß -> klein");
      e.m_bHosenstueck = 0;
      break;
    case UEBERGANG_KONISCH:
      // A widening cone takes the enlargement table, a narrowing one the contraction table.
      if (erw)
        ZetaKonischErweiterung(winkel, fVor, fNach);
      else
        ZetaKonisch(winkel, fVor, fNach);
      e.m_Bezeichnung.m_strWert = LoadStringOr(136, "Übergang konisch");
      e.m_Winkel.m_dWert = winkel;
      e.m_bHosenstueck = 1;
      break;
    // Leaves by return, because the common end would mark the typed ζ as a proposal.
    default:
      // The ζ the user typed, as it stands.
      e.m_nTyp = erw ? TYP_ERWEITERUNG : TYP_VERENGUNG;
      e.m_Zeta.m_dWert = zeta.m_dWert;
      e.m_Zeta.m_nStatus = CWerte::STATUS_BENUTZER;
      e.m_Anzahl.m_nWert = 1;
      e.m_Bezeichnung.m_strWert = LoadStringOr(1070, "Übergang, Zeta manuell");
      e.m_bHosenstueck = 0;
      return;
  }
  // A computed ζ is a proposal, shown in the mode's value on the page.
  e.m_Zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
  zeta.m_dWert = e.m_Zeta.m_dWert;
  zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
}

// --- the sum -------------------------------------------------------------------------------------

double CZeta::BerechneGesamtZeta(double f1, double f2, double f3, double q1, double q2, int ohneErweiterung) {
  const bool mehrfach = Dokument().IstMehrfach();
  // The user's entries that follow from angle or flows (a multiple occupancy counts no branch).
  for (int i = 0; i < ANZ_FREI; ++i) {
    CEinzelWiderstand& e = m_Eintrag[i];
    // The areas are passed as f2, f1, so the ratio inside is f1 / f2: an own area of 0.04 m² after
    // 0.02 m² gives 2. The call also sets the count to 1. Types other than the branch and 1 to 8
    // keep the ζ they have.
    if (e.m_nTyp == CEinzelWiderstand::TYP_ABZWEIG) {
      if (mehrfach)
        e.m_Zeta.m_dWert = 0.0;
      else
        BerechneAbzweigZeta(i, f2, f1, q1, q2, e.m_Winkel.m_dWert);
    } else if (e.m_nTyp >= 1 && e.m_nTyp <= 8) {
      BerechneZeta(i);
    }
  }
  // The warnings are those of this sum's transitions only.
  m_nWarnung = 0;
  // Enlargement into a larger following cross-section.
  const int modusE = m_ErweiterungModus.m_nWert;
  // Equal areas make no transition, and a mode of 3 or more or a nonzero ohneErweiterung switches
  // the enlargement off. The entry is then cleared so that a ζ from an earlier call does not stay
  // in the sum.
  if (f1 < f3 && modusE < 3 && ohneErweiterung == 0) {
    SetzeUebergang(Uebergang::Erweiterung, f1, f3);
  } else {
    LoescheEintrag(EINTRAG_ERWEITERUNG);
    m_ErweiterungZeta.m_dWert = 0.0;
    m_ErweiterungZeta.m_nStatus = CWerte::STATUS_BENUTZER;
  }
  // The unused entry and the contraction start empty; the contraction is then filled when the
  // preceding cross-section is larger.
  LoescheEintrag(4);
  LoescheEintrag(EINTRAG_VERENGUNG);
  const int modusV = m_VerengungModus.m_nWert;
  // Independent of the enlargement: with areas 0.05, 0.03 and 0.04 m² in flow direction the
  // section has both transitions.
  if (f2 > f1 && modusV < 3) {
    SetzeUebergang(Uebergang::Verengung, f2, f1);
  } else {
    m_VerengungZeta.m_dWert = 0.0;
    m_VerengungZeta.m_nStatus = CWerte::STATUS_BENUTZER;
  }
  // Every entry rounded as the list shows it, then summed; the silencer adds its ζ unless it counts
  // as a pressure loss of its own.
  double summe = 0.0;
  for (int i = 0; i < ANZ_EINTRAEGE; ++i) {
    // Rounding comes before adding, so the sum agrees with the listed values: twice 0.444 gives
    // 0.88, not 0.89.
    Runde(i);
    if (mehrfach && m_Eintrag[i].m_nTyp == CEinzelWiderstand::TYP_ABZWEIG) continue;
    summe += m_Eintrag[i].m_Zeta.m_dWert;
  }
  // With the flag set the silencer's ζ stays out, otherwise its resistance would count twice.
  if (m_bSchalldDruck == 0) summe += m_SchalldZeta.m_dWert;
  return summe;
}

// --- queries and editing -------------------------------------------------------------------------

bool CZeta::GetAbzweigZeta(double& zeta) const {
  for (int i = 0; i < ANZ_FREI; ++i) {
    if (m_Eintrag[i].m_nTyp == CEinzelWiderstand::TYP_ABZWEIG) {
      zeta = m_Eintrag[i].m_Zeta.m_dWert;
      return true;
    }
  }
  zeta = 0.0;
  return false;
}

// Looks for types 1, 2 and 19 from start onwards; a negative start means from the beginning.
// Passing the index after a known hit asks for a further one.
bool CZeta::HatKnick(int start) const {
  for (int i = std::max(start, 0); i < ANZ_FREI; ++i) {
    const int t = m_Eintrag[i].m_nTyp;
    if (t == 1 || t == 2 || t == 19) return true;
  }
  return false;
}

// Resets the content but not the field limits or m_nReserviert, so a free entry can be filled in
// again. The ζ gets the user status, under which fnWechselEingabe does not recompute it when count
// or angle changes.
void CZeta::LoescheEintrag(int index) {
  if (index < 0 || index >= ANZ_EINTRAEGE) return;
  CEinzelWiderstand& e = m_Eintrag[index];
  e.m_nTyp = 0;
  e.m_Anzahl.m_nWert = 0;
  e.m_Bezeichnung.m_strWert.clear();
  e.m_bHosenstueck = 0;
  e.m_dZetaStueck = 0.0;
  e.m_dParameter2 = 0.0;
  e.m_Zeta.m_dWert = 0.0;
  e.m_Zeta.m_nStatus = CWerte::STATUS_BENUTZER;
  e.m_Winkel.m_dWert = 0.0;
  e.m_bAutomatisch = 0;
}

void CZeta::LoescheAlle() {
  for (int i = 0; i < ANZ_EINTRAEGE; ++i) LoescheEintrag(i);
}

// Entries are emptied in place and not moved up, so the others keep their index and with it their
// input fields.
void CZeta::LoescheTyp(int typ) {
  for (int i = 0; i < ANZ_FREI; ++i) {
    if (m_Eintrag[i].m_nTyp == typ) LoescheEintrag(i);
  }
}

// --- value reactions -----------------------------------------------------------------------------

void CZeta::fnGetVorschlag(CWerte* wert) {
  for (int i = 0; i < ANZ_FREI; ++i) {
    if (wert == &m_Eintrag[i].m_Zeta) {
      BerechneZeta(i);
      m_Eintrag[i].m_Zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
      return;
    }
  }
  if (wert == &m_ZetaKlappeZu) {
    m_ZetaKlappeZu.m_dWert = g_Grenzen.klappeZu;
    m_ZetaKlappeZu.m_nStatus = CWerte::STATUS_VORSCHLAG;
  } else if (wert == &m_ZetaKlappeAuf) {
    m_ZetaKlappeAuf.m_dWert = g_Grenzen.klappeAuf;
    m_ZetaKlappeAuf.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
}

// Returns 1 when the changed value belongs to this object and was handled, otherwise 0. A new
// count or angle recomputes the ζ only while the user has not typed one.
int CZeta::fnWechselEingabe(CWerte* wert) {
  for (int i = 0; i < ANZ_FREI; ++i) {
    CEinzelWiderstand& e = m_Eintrag[i];
    if (wert == &e.m_Anzahl) {
      // A count of 0 removes the fitting, and its type, name and angle go with it.
      if (e.m_Anzahl.m_nWert == 0)
        LoescheEintrag(i);
      else if (e.m_Zeta.m_nStatus != CWerte::STATUS_BENUTZER)
        BerechneZeta(i);
      return 1;
    }
    if (wert == &e.m_Winkel) {
      if (e.m_Zeta.m_nStatus != CWerte::STATUS_BENUTZER) BerechneZeta(i);
      return 1;
    }
    if (wert == &e.m_Zeta) {
      // The typed number is set aside because BerechneZeta overwrites it with the proposal for
      // comparison. For one piece of type 1 at 45°, a typed 0.3 counts as the proposal, while 0.35
      // is put back and marked as the user's.
      const double getippt = e.m_Zeta.m_dWert;
      BerechneZeta(i);
      if (e.m_Zeta.m_dWert != getippt) {
        e.m_Zeta.m_dWert = getippt;
        e.m_Zeta.m_nStatus = CWerte::STATUS_BENUTZER;
      } else {
        e.m_Zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
      }
      return 1;
    }
  }
  // A typed damper ζ equal to its preset counts as the preset, any other stays typed.
  for (CWDouble* klappe : {&m_ZetaKlappeZu, &m_ZetaKlappeAuf}) {
    if (wert != klappe) continue;
    const double getippt = klappe->m_dWert;
    // Sets the preset and the proposal status at once; if the typed number differs, both are
    // undone below.
    fnGetVorschlag(klappe);
    if (klappe->m_dWert != getippt) {
      klappe->m_dWert = getippt;
      klappe->m_nStatus = CWerte::STATUS_BENUTZER;
    }
    return 1;
  }
  return 0;
}

// Besides checking, it tidies up: entries with count 0 are cleared and angles without meaning are
// set to 0. Texts are appended to the message, which the caller must empty if it wants only these.
int CZeta::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  int fehlerFlag = 0;
  auto pruefe = [&](CWerte& w) {
    std::string text;
    w.CheckLimits(text, fehler, &fehlerFlag);
    if (meldung) *meldung += text;
  };
  for (int i = 0; i < ANZ_FREI; ++i) {
    CEinzelWiderstand& e = m_Eintrag[i];
    pruefe(e.m_Anzahl);
    // Clearing comes after the check of the count and before that of angle and ζ, so leftovers of
    // a removed fitting raise no limit error.
    if (e.m_Anzahl.m_nWert == 0) LoescheEintrag(i);
    // A fitting of the resistance table keeps the angle it was made with (the installation's tag
    // text hands it on, and the tender's rules choose the article by it); other entries carry
    // no angle of their own.
    if (e.m_bHosenstueck)
      pruefe(e.m_Winkel);
    else if (!HatTabellenWinkel(e.m_nTyp))
      e.m_Winkel.m_dWert = 0.0;
    pruefe(e.m_Zeta);
  }
  pruefe(m_SchalldDruck);
  pruefe(m_SchalldZeta);
  // The contraction's angle is checked only in conical mode and its ζ only when typed, so a value
  // left over from another mode does not block the page.
  if (m_VerengungModus.m_nWert == UEBERGANG_KONISCH) pruefe(m_VerengungWinkel);
  if (m_VerengungModus.m_nWert == UEBERGANG_EINGABE) pruefe(m_VerengungZeta);
  if (m_ErweiterungModus.m_nWert == UEBERGANG_KONISCH) pruefe(m_ErweiterungZeta);
  // The outcome is also kept in the object as its input status, which operator== compares; a check
  // can thus make two otherwise equal sets differ.
  m_nEingabeStatus = fehlerFlag ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
  return fehlerFlag ? 1 : 0;
}
