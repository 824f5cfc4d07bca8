// Result lines of the room-air network: one proof block per occupancy and one block per room.
#include "calc/module.h"
#include "calc/room_air_network.h"
#include "calc/room_network_duct.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "platform/text/text.h"

namespace {

// Appends one line and fills its text columns from `werte`, counted from 1 because the label sits
// apart in m_strText. A value for a later column needs empty strings before it.
CAusgabeZeile* Zeile(CObjektArray& liste, int n, int level, const std::string& label,
                     std::initializer_list<std::string> werte = {}, const std::string& einheit = {}) {
  CAusgabeZeile* z = AddAusgabeZeile(liste, n, 0, 0, level);
  z->m_strText = label;
  int i = 1;
  for (const std::string& w : werte) z->Text(i++) = w;
  z->m_strEinheit = einheit;
  return z;
}

// A balance of exactly 0 takes the same text as a surplus; -0.1 takes the other one.
std::string JaNein(double x) { return LoadString(x < 0 ? 253 : 252); }

}  // namespace

// Pre-order puts an occupancy node before its rooms. The node's block raises `zeile`, and the
// rooms after it receive that number by value, so they share the number of their occupancy. The
// project node produces no lines.
void CLuftVerbund::ErzeugeAusgabe(int& zeile, CObjektArray& liste) {
  if (m_pWurzel == nullptr) return;
  std::vector<CLVRaum*> alle;
  m_pWurzel->SammleRaeume(alle);
  for (CLVRaum* r : alle) {
    if (r->m_nArt == CLVRaum::ART_BELEGUNG)
      r->ErzeugeAusgabeBelegung(*this, zeile, liste);
    else if (r->m_nArt == CLVRaum::ART_AUFSTELLRAUM || r->m_nArt == CLVRaum::ART_RAUM)
      r->ErzeugeAusgabe(zeile, liste);
  }
}

void CLVRaum::ErzeugeAusgabeBelegung(CLuftVerbund& verbund, int& zeile, CObjektArray& liste) {
  // BerechneBilanz works on the current occupancy, so it has to be switched to this node's first.
  // The network keeps it as the current one afterwards.
  verbund.m_nAktBelegung = m_nBelegung;
  const std::array<std::string, 9> t = verbund.BerechneBilanz();
  const CLVBelegung* b = verbund.GetBelegung(m_nBelegung);
  // Stands in for an occupancy number without a record, so the block prints default values instead
  // of reading through null.
  const CLVBelegung leer;
  if (b == nullptr) b = &leer;
  const int n = ++zeile;
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10506) + " (" + FormatString(10503, {m_nBelegung}) + ")");
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10507),
        {LoadString(10508), LoadString(10509), LoadString(10510), LoadString(10037)});
  // An empty dilution volume means this row has no numbers to show. The other branch passes three
  // empty strings to keep its remark in the fourth column, where the verdict would stand.
  if (!t[7].empty()) {
    const double bilanz = StrToDouble(t[0]);
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10511),
          {plat::Format("%.1f", StrToDouble(t[7])), plat::Format("%.1f", b->m_dQGesamt), plat::Format("%.1f", bilanz),
           JaNein(bilanz)},
          "m³");
  } else {
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10511), {"", "", "", LoadString(10301)}, "m³");
  }
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10512));
  const double bilanz2 = StrToDouble(t[1]);
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10513),
        {plat::Format("%.1f", StrToDouble(t[8])), plat::Format("%.1f", b->m_dVErf), plat::Format("%.1f", bilanz2),
         JaNein(bilanz2)},
        "m³/h");
  Zeile(liste, n, CAusgabeZeile::LEVEL_LEER, LoadString(10216));
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10337), {t[3]});
  if (b->m_nBewertung == CLVBelegung::BEWERTUNG_FEUERRAUM) {
    CWDouble af = b->m_AF;
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10481), {af.GetShortText()}, "m²");
  } else {
    CWDouble q = b->m_Q;
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10342), {q.GetShortText()}, "kW");
  }
  CWDouble p = b->m_Foerderdruck;
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10003), {p.GetShortText()}, "Pa");
}

// Writes the block of one room under the number `n` of its occupancy. It also sets m_Angerechnet,
// so reporting changes the room.
void CLVRaum::ErzeugeAusgabe(int n, CObjektArray& liste) {
  Zeile(liste, n, CAusgabeZeile::LEVEL_LEER, m_strName + " (" + m_strPfad + ")");
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10514), {m_V.GetShortText()}, "m³");
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10515), {FensterText(m_Fenster.m_nWert)});
  if (m_nArt == ART_RAUM) Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10522), {TuerText(m_Tuer.m_nWert)});
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10516), {OeffnungText(m_ZuluftArt.m_nWert)});
  if (m_ZuluftArt.m_nWert != 0) {
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " - " + LoadString(10517), {m_Zuluft.GetShortText()}, "m³/h");
    // The duct's lines depend on the supply kind too: a duct held by a room with supply kind 0 is
    // not reported.
    if (m_pLeitung != nullptr) {
      Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " ");
      m_pLeitung->ErzeugeAusgabe(n, liste);
      Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " ");
    }
  }
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10518), {OeffnungText(m_AbluftArt.m_nWert)});
  if (m_AbluftArt.m_nWert != 0)
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " - " + LoadString(10517), {m_Abluft.GetShortText()}, "m³/h");
  const int art = m_Feuerstaette.m_nWert;
  Zeile(liste, n, CAusgabeZeile::LEVEL_MODUL, LoadString(10519), {FeuerstaetteText(art)});
  // The appliance kind decides which quantity describes it: 1 to 8 the power, 9 the surface, 10
  // and above the firebox opening. Kind 0 ends with the text line above.
  if (art >= 1 && art <= 8)
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " - " + LoadString(10342), {m_P.GetShortText()}, "kW");
  else if (art == 9)
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " - " + LoadString(10520), {m_Oberflaeche.GetShortText()}, "m²");
  else if (art >= 10)
    Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, " - " + LoadString(10481), {m_Feuerraum.GetShortText()}, "m²");
  // Negative when the room's demand exceeds its air; 60 m³/h available and 25 m³/h demand give 35.
  m_Angerechnet.m_dWert = GetVerfuegbareLuft(false) - GetLuftbedarf();
  Zeile(liste, n, CAusgabeZeile::LEVEL_WERT, LoadString(10521), {m_Angerechnet.GetShortText()}, "m³/h");
}

// --- sketch ---------------------------------------------------------------------------------------

int CLVRaum::GetBildId(int element, int art) {
  // The tables are indexed by kind, and the lengths passed to `nimm` below must match them. A kind
  // outside its table yields 0, which Zeichne takes as no picture.
  static const int tuer[] = {409, 404, 405, 408, 401, 403, 407, 402, 410, 400};
  static const int feuer[] = {409, 418, 418, 418, 418, 418, 422, 419, 419, 421, 420};
  static const int zuluft[] = {417, 414, 416, 412};
  static const int abluft[] = {417, 413, 415, 411};
  static const int fenster[] = {399, 398, 397};
  auto nimm = [art](const int* tab, int n) { return art >= 0 && art < n ? tab[art] : 0; };
  switch (element) {
    case 0: return nimm(tuer, 10);
    case 1: return nimm(feuer, 11);
    case 2: return nimm(zuluft, 4);
    case 3: return nimm(abluft, 4);
    case 4: return nimm(fenster, 3);
    default: return 0;
  }
}

// Lays the tree out downwards. `y` is shared by reference through the recursion, so a room lands
// below everything drawn before it, while `x` grows by 100 per level. The recursion goes as deep
// as the tree has levels, however long a row is.
void CLVRaum::Zeichne(std::vector<LVSkizzenElement>& e, int x, int& y, bool wurzel) {
  auto bild = [&e](int id, int bx, int by) {
    if (id == 0) return;
    LVSkizzenElement b;
    b.art = LVSkizzenElement::BILD;
    b.x1 = bx;
    b.y1 = by;
    b.x2 = bx + 50;
    b.y2 = by + 45;
    b.bild = id;
    e.push_back(b);
  };
  auto linie = [&e](int x1, int y1, int x2, int y2) {
    LVSkizzenElement l;
    l.art = LVSkizzenElement::LINIE;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    e.push_back(l);
  };
  // Along the row of next rooms iteratively; the children recursively.
  for (CLVRaum* r = this; r != nullptr; r = r->m_pNaechster.get(), wurzel = false) {
    // Kept because y moves past the whole subtree: entered at 0, a room with two childless
    // children leaves y at 225, and the line to its next room spans 0 to 225.
    const int yEintritt = y;
    if (r->m_nArt == ART_RAUM) bild(GetBildId(0, r->m_Tuer.m_nWert), x - 50, y);
    if (r->m_nArt == ART_AUFSTELLRAUM || r->m_nArt == ART_RAUM) {
      // Pictures start 5 units right of the 300 wide box and step by 55, the picture width of 50
      // plus a gap of 5. Kind 0 takes no place, so the others close up.
      int bx = x + 305;
      const int arten[] = {r->m_Feuerstaette.m_nWert, r->m_ZuluftArt.m_nWert, r->m_AbluftArt.m_nWert};
      for (int i = 0; i < 3; ++i) {
        if (arten[i] == 0) continue;
        bild(GetBildId(1 + i, arten[i]), bx, y);
        bx += 55;
      }
      if (r->m_Fenster.m_nWert != 0) bild(GetBildId(4, r->m_Fenster.m_nWert), bx, y);
    }
    LVSkizzenElement rahmen;
    rahmen.x1 = x;
    rahmen.y1 = y;
    rahmen.x2 = x + 300;
    rahmen.y2 = y + 50;
    e.push_back(rahmen);
    LVSkizzenElement text;
    text.art = LVSkizzenElement::TEXT;
    text.x1 = x + 10;
    text.y1 = y + 10;
    text.text = (r->m_nArt == ART_AUFSTELLRAUM || r->m_nArt == ART_RAUM) ? r->m_strName + "(" + r->m_strPfad + ")"
                                                                         : r->m_strName;
    e.push_back(text);
    // The horizontal stub meets the box at half height, or ends at the door picture in front of
    // it. The vertical one reaches up to y - 25, the lower edge of the box drawn before, since
    // boxes are 50 high and 75 apart.
    if (!wurzel) {
      linie(x - 80, y + 25, r->m_nArt == ART_RAUM ? x - 50 : x, y + 25);
      linie(x - 80, y + 25, x - 80, y - 25);
    }
    y += 75;
    if (r->m_pKind != nullptr) r->m_pKind->Zeichne(e, x + 100, y, false);
    // The line down to the next room starts where this room began.
    if (r->m_pNaechster != nullptr) linie(x - 80, yEintritt, x - 80, y);
  }
}

std::vector<LVSkizzenElement> CLuftVerbund::ErzeugeSkizze(int x, int y) {
  std::vector<LVSkizzenElement> e;
  if (m_pWurzel == nullptr) return e;
  // Numbering comes first because Zeichne prints m_strPfad in the labels; the position codes held
  // there are replaced.
  m_pWurzel->Nummeriere();
  m_pWurzel->Zeichne(e, x, y, true);
  return e;
}
