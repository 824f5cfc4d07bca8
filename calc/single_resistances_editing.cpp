// Editing of a resistance list from presets, from another list, from definition texts and the
// product table, and its archive record.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "calc/document_query.h"
#include "calc/single_resistances.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/tab_texts.h"
#include "foundation/ui_hooks.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// A text of the string table, or the built-in German text when the table lacks it.
ZetaTabellenQuelle& Tabelle() {
  // Created on first use and handed out by reference, so SetZetaTabellenQuelle can replace the
  // source through the same function.
  static ZetaTabellenQuelle q = DatenbankZetaTabellenQuelle();
  return q;
}

// ζ per piece preset for the breeches pieces after the guideline.
double HosenZeta(int typ) { return typ == 30 ? 2.6 : 0.6; }

// The fields of a definition text; a run of separators counts as one.
std::vector<std::string> Felder(const std::string& text) {
  std::vector<std::string> f;
  std::string cur;
  // Set by the first character of a field and reset by a separator, so empty fields are never
  // stored and later ones move up: "A;;3" gives "A" and "3". A text that must skip a field
  // therefore cannot leave it empty.
  bool inFeld = false;
  for (char ch : text) {
    if (ch == ';') {
      if (inFeld) f.push_back(cur);
      cur.clear();
      inFeld = false;
    } else {
      cur += ch;
      inFeld = true;
    }
  }
  // The last field needs no closing separator.
  if (inFeld) f.push_back(cur);
  return f;
}

// Leading integer of a text (C conversion: leading blanks, sign, digits; 0 when none).
int Ganzzahl(const std::string& t, std::size_t pos = 0) {
  // A position past the end is pulled back to the terminating zero, where strtol finds no digits
  // and gives 0.
  return static_cast<int>(std::strtol(t.c_str() + std::min(pos, t.size()), nullptr, 10));
}

}  // namespace

// --- editing from presets, other lists and the product table -----------------------------------

void CZeta::LoescheEintragNachTyp(int typ, int marker) {
  // Stops after one hit; a second entry of the same type and marker needs another call.
  for (int i = 0; i < ANZ_FREI; ++i) {
    if (m_Eintrag[i].m_nTyp == typ && m_Eintrag[i].m_bAutomatisch == marker) {
      LoescheEintrag(i);
      return;
    }
  }
}

void CZeta::LoescheHose() {
  for (int i = 0; i < ANZ_FREI; ++i) {
    // Breeches pieces with another marker stay, even when their type matches.
    const int t = m_Eintrag[i].m_nTyp;
    if ((t == 14 || t == 29 || t == 30) && m_Eintrag[i].m_bAutomatisch == 1) LoescheEintrag(i);
  }
}

bool CZeta::SetHoseVorgabe(bool nachRichtlinie, int variante) {
  const int typ = nachRichtlinie ? (variante == 1 ? 29 : 30) : 14;
  // With the preset switched off in the profile nothing is inserted, yet the result is true,
  // because false stands for a full list.
  if (plat::GetProfileInt("ZETAVorEin", "Hose", 1) == 0) return true;
  // A breeches piece already in the list is overwritten whatever its marker, so repeated calls do
  // not fill the list with further ones. Only without one does the second loop look for a free
  // entry, recognised by count 0.
  int ziel = -1;
  for (int i = 0; i < ANZ_FREI && ziel < 0; ++i) {
    const int t = m_Eintrag[i].m_nTyp;
    if (t == 14 || t == 29 || t == 30) ziel = i;
  }
  for (int i = 0; i < ANZ_FREI && ziel < 0; ++i)
    if (m_Eintrag[i].m_Anzahl.m_nWert == 0) ziel = i;
  if (ziel < 0) {
    Dokument().MeldeBenutzer(
        LoadStringOr(10365,
                     "In dem Abschnitt vor dem Hosenstück ist kein Platz mehr bei den Einzelwiderständen.\n"
                     "Fassen Sie Einzwelwiderstandszahlen zusammen und fügen Sie das Hosenstück als "
                     "Einzelwiderstand ein."));
    return false;
  }
  CEinzelWiderstand& e = m_Eintrag[ziel];
  // Type 14 keeps its angle range in values A and B; the guideline pieces keep their ζ per piece
  // in value A so that a recalculation reproduces the preset.
  e.m_dZetaStueck = typ == 14 ? 10.0 : HosenZeta(typ);
  // For type 14 this is the upper end of the angle range 10 to 90°, with the preset angle of 45°
  // inside it.
  e.m_dParameter2 = 90.0;
  e.m_Winkel.m_dWert = 45.0;
  e.m_Anzahl.m_nWert = 1;
  e.m_nTyp = static_cast<std::int16_t>(typ);
  e.m_bHosenstueck = typ == 14 ? 1 : 0;
  e.m_Zeta.m_dWert = typ == 14 ? 0.7 : HosenZeta(typ);
  e.m_Zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
  e.m_Bezeichnung.m_strWert = typ == 14   ? LoadStringOr(10359, "Hosenstück")
                              : typ == 29 ? LoadStringOr(10582, "Hosenstück nach ZVH (einfach)")
                                          : LoadStringOr(10581, "Hosenstück nach ZVH (mit Abzweige)");
  // This marker is what LoescheHose looks for when it removes the piece again.
  e.m_bAutomatisch = 1;
  return true;
}

// Entries are copied one at a time, without a check beforehand whether all fit. With three entries
// used here and two in the other list, the first is taken over and stays, and the second brings
// the message and false.
bool CZeta::FuegeEintraegeHinzu(const CZeta& andere) {
  for (int i = 0; i < ANZ_FREI; ++i) {
    const CEinzelWiderstand& q = andere.m_Eintrag[i];
    if (q.m_Anzahl.m_nWert == 0) continue;
    int ziel = -1;
    for (int j = 0; j < ANZ_FREI && ziel < 0; ++j)
      if (m_Eintrag[j].m_Anzahl.m_nWert == 0) ziel = j;
    if (ziel < 0) {
      Dokument().MeldeBenutzer(LoadStringOr(10370,
                                            "Zusammenführung der Abschnitte fehlgeschlagen!\nEs können nicht alle "
                                            "Einzelwiderstände zusammengefasst werden."));
      return false;
    }
    CEinzelWiderstand& e = m_Eintrag[ziel];
    e.m_nTyp = q.m_nTyp;
    // The count, non-zero here, also marks the entry as used, so the search for the next source
    // entry passes over it.
    e.m_Anzahl.m_nWert = q.m_Anzahl.m_nWert;
    e.m_Bezeichnung.m_strWert = q.m_Bezeichnung.m_strWert;
    e.m_nReserviert = q.m_nReserviert;
    e.m_Winkel.m_dWert = q.m_Winkel.m_dWert;
    e.m_Zeta.m_dWert = q.m_Zeta.m_dWert;
    e.m_Zeta.m_nStatus = q.m_Zeta.m_nStatus;
    e.m_bHosenstueck = q.m_bHosenstueck;
    e.m_dZetaStueck = q.m_dZetaStueck;
    e.m_dParameter2 = q.m_dParameter2;
  }
  return true;
}

int CZeta::SetEintragAusText(const std::string& text, int maske, int index, double wert) {
  if (index < 0) {
    for (int i = 0; i < ANZ_FREI && index < 0; ++i)
      if (m_Eintrag[i].m_Anzahl.m_nWert == 0) index = i;
    if (index < 0) return -1;
  }
  // A given index may also address entries 4 to 6; only the search above is limited to the user's
  // entries.
  if (index >= ANZ_EINTRAEGE) return -1;
  CEinzelWiderstand& e = m_Eintrag[index];
  const std::vector<std::string> f = Felder(text);
  auto feld = [&f](std::size_t i) -> const std::string* { return i < f.size() ? &f[i] : nullptr; };
  if (feld(0)) e.m_Bezeichnung.m_strWert = plat::Trim(*feld(0));
  const int textMaske = feld(1) ? Ganzzahl(*feld(1)) : 0;
  if (feld(2)) e.m_nTyp = static_cast<std::int16_t>(Ganzzahl(*feld(2)));
  if (feld(3)) e.m_bHosenstueck = Ganzzahl(*feld(3));
  const double w1 = feld(4) ? plat::AtoF(*feld(4)) : e.m_dZetaStueck;
  // Without the angle flag, value is the ζ per piece and value2 a fixed angle. With it, the two
  // are the lower and upper limit of the angle the user may enter.
  if (e.m_bHosenstueck == 0) {
    if (feld(4)) {
      e.m_dZetaStueck = w1;
      // Uses the count the entry has now: 0.6 with count 2 gives 1.2, but a free entry still has
      // count 0 and gets 0 until its count is set and the ζ recomputed.
      e.m_Zeta.m_dWert = w1 * e.m_Anzahl.m_nWert;
    }
    if (feld(5)) e.m_Winkel.m_dWert = plat::AtoF(*feld(5));
  } else {
    if (feld(4)) e.m_dZetaStueck = w1;
    if (feld(5)) e.m_dParameter2 = plat::AtoF(*feld(5));
    e.m_Winkel.m_dMin = e.m_dZetaStueck;
    e.m_Winkel.m_dMax = e.m_dParameter2;
    // For types 1 and 2 the caller's value replaces the upper angle limit from the text, if mask
    // bit 2 is requested and the row's own mask is not exactly 4. AddAusZetaTabelle passes 0, so
    // its entries keep the limit of the text.
    if (textMaske != 4 && (maske & 2) != 0 && wert >= 1 && (e.m_nTyp == 1 || e.m_nTyp == 2)) e.m_Winkel.m_dMax = wert;
  }
  return index;
}

bool CZeta::PruefeEintragText(const std::string& text, int art, double wert) {
  // The "$" list is looked at only for kinds 20 to 23; for other kinds, or without a list, it
  // excludes nothing.
  if (art >= 20 && art <= 23) {
    const std::size_t dollar = text.find('$');
    if (dollar != std::string::npos) {
      bool gefunden = false;
      std::size_t pos = dollar + 1;
      while (pos <= text.size()) {
        // The number ends at its first non-digit, so a following "#" part does no harm. With
        // "$20,22#100-200", kind 22 is found after one comma, while 21 runs out of commas and is
        // refused.
        if (Ganzzahl(text, pos) == art) {
          gefunden = true;
          break;
        }
        const std::size_t komma = text.find(',', pos);
        if (komma == std::string::npos) break;
        pos = komma + 1;
      }
      if (!gefunden) return false;
    }
  }
  const std::size_t raute = text.find('#');
  if (raute != std::string::npos) {
    // "#lower" or "#lower-upper": the lower bound ends where its digits end.
    std::size_t p = raute + 1;
    while (p < text.size() && text[p] == ' ') ++p;
    const std::size_t anfang = p;
    // A sign directly before the lower bound belongs to the number, so "#-5-10" reads as -5 to 10.
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
    while (p < text.size() && ((text[p] >= '0' && text[p] <= '9') || text[p] == '.')) ++p;
    const double unten = plat::AtoF(text.substr(anfang, p - anfang));
    while (p < text.size() && text[p] == ' ') ++p;
    double oben = 9999999.9;
    if (p < text.size() && text[p] == '-') oben = plat::AtoF(text.substr(p + 1));
    // Both bounds are inclusive: "#100-200" accepts 200 and refuses 200.1. Without an upper bound
    // the large default applies.
    if (wert < unten || wert > oben) return false;
  }
  return true;
}

// An empty function puts the rows of the program's table back.
void CZeta::SetZetaTabellenQuelle(ZetaTabellenQuelle quelle) {
  // The source is shared by all lists and queried anew on each insertion, so a change takes effect
  // with the next AddAusZetaTabelle.
  Tabelle() = quelle ? std::move(quelle) : DatenbankZetaTabellenQuelle();
}

int CZeta::AddAusZetaTabelle(int typ, double winkel, int marker, int maske, int anzahl, int art, double wert,
                             const std::string& bezeichnung) {
  if (anzahl == 0 || !Tabelle()) return -1;
  const std::string gesucht = plat::Trim(bezeichnung);
  std::string gewaehlt;
  bool gefunden = false;
  for (const auto& [bez, werte] : Tabelle()()) {
    const std::vector<std::string> f = Felder(werte);
    // WERTE lacks the designation, so the mask is field 0 and the type field 1 here, one less than
    // in the joined text that SetEintragAusText reads.
    const int zeilenMaske = f.empty() ? 0 : Ganzzahl(f[0]);
    const std::string text = bez + werte;
    if ((zeilenMaske & maske) == 0 || !PruefeEintragText(text, art, wert)) continue;
    // A given designation decides alone and the type is not compared; without one, the first
    // suitable row of the type wins.
    if (!gesucht.empty() ? plat::Trim(bez) == gesucht : (f.size() > 1 && Ganzzahl(f[1]) == typ)) {
      gewaehlt = text;
      gefunden = true;
      break;
    }
  }
  if (!gefunden) return -1;
  const int index = SetEintragAusText(gewaehlt, maske, -1, 0);
  if (index < 0) return -1;
  CEinzelWiderstand& e = m_Eintrag[index];
  e.m_bAutomatisch = marker;
  // The entry was free and had count 0 while its text was read, so the count has to be set before
  // BerechneZeta.
  e.m_Anzahl.m_nWert = anzahl;
  // These types take the caller's angle in place of any from the row, and their ζ is marked as a
  // proposal; others keep what the row set.
  if ((typ >= 1 && typ <= 8) || typ == 12 || typ == 14) {
    e.m_Winkel.m_dWert = winkel;
    e.m_Zeta.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  BerechneZeta(index);
  return index;
}

// --- archive -------------------------------------------------------------------------------------

void CZeta::Serialize(plat::Archive& ar) {
  for (CEinzelWiderstand& e : m_Eintrag) {
    e.m_Anzahl.Serialize(ar);
    e.m_Bezeichnung.Serialize(ar);
    e.m_Winkel.Serialize(ar);
    e.m_Zeta.Serialize(ar);
    if (ar.IsStoring()) {
      // The order is the record format and must match the reading branch. The list's warning word
      // is written with each entry, and on reading the last one stands.
      ar << static_cast<std::int32_t>(e.m_nTyp) << e.m_bHosenstueck << e.m_dZetaStueck << e.m_dParameter2
         << e.m_nReserviert << m_nWarnung << e.m_bAutomatisch;
    } else {
      // The record holds the type in 32 bits, the member in 16, hence the detour through a local.
      std::int32_t typ = 0;
      ar >> typ >> e.m_bHosenstueck >> e.m_dZetaStueck >> e.m_dParameter2 >> e.m_nReserviert;
      e.m_nTyp = static_cast<std::int16_t>(typ);
      if (DokumentVersionAb(ar, 2)) ar >> m_nWarnung;
      if (DokumentVersionAb(ar, 16)) ar >> e.m_bAutomatisch;
    }
  }
  m_SchalldBezeichnung.Serialize(ar);
  m_SchalldDruck.Serialize(ar);
  if (DokumentVersionAb(ar, 19)) {
    m_SchalldZeta.Serialize(ar);
    if (ar.IsStoring())
      ar << m_bSchalldDruck;
    else
      ar >> m_bSchalldDruck;
    m_SchalldArt.Serialize(ar);
  } else {
    // Older records hold neither flag nor text, so both are set explicitly; otherwise a list read
    // into again would keep its earlier values.
    m_bSchalldDruck = 1;
    m_SchalldArt.m_strWert.clear();
  }
  m_VerengungModus.Serialize(ar);
  m_VerengungZeta.Serialize(ar);
  m_VerengungWinkel.Serialize(ar);
  m_ErweiterungModus.Serialize(ar);
  m_ErweiterungZeta.Serialize(ar);
  // Sits in the middle of the record, so the version test also keeps the fields after it aligned
  // for older documents.
  if (DokumentVersionAb(ar, 2)) m_ErweiterungWinkel.Serialize(ar);
  if (ar.IsStoring())
    ar << m_nEingabeStatus;
  else
    ar >> m_nEingabeStatus;
  if (DokumentVersionAb(ar, 4)) {
    m_KlappeArt.Serialize(ar);
    m_ZetaKlappeAuf.Serialize(ar);
    m_ZetaKlappeZu.Serialize(ar);
  }
  if (DokumentVersionAb(ar, 47)) {
    m_KlappeText.Serialize(ar);
    m_KlappeText2.Serialize(ar);
  }
}
