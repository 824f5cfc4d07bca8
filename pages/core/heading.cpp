/*
 * Builds the heading of an input page from plain facts. HeadingFactsOf copies what matters out of
 * the document and the module, and HeadingText turns a module key and those facts into a text,
 * handing the chimney case to SchornsteinText. The order of the checks decides there, because the
 * first match wins. The colours take a separate path: ReadHeadingColours fetches two settings
 * texts and ParseHeadingColours reads both into one shared set of numbers.
 */
#include "pages/core/heading.h"

#include <algorithm>
#include <charconv>

#include "calc/chimney_section.h"
#include "calc/module.h"
#include "document/calc_document.h"
#include "pages/core/page_texts.h"
#include "platform/profile/profile.h"

namespace pages {

namespace {

// Both overloads bring their own leading blank, so callers append them directly: Nummer(3) gives "
// (3)" and Nummer(2, 3) gives " (2.3)".
std::string Nummer(int n) { return " (" + std::to_string(n) + ")"; }
std::string Nummer(int a, int b) { return " (" + std::to_string(a) + "." + std::to_string(b) + ")"; }

std::string SchornsteinText(const HeadingFacts& f) {
  const std::string senkrecht = kTxtAbgasanlageSenkrecht.Lade();
  // This check comes first because the two section flags tested next describe the current section
  // and mean nothing without one.
  if (f.aktSchorn < 0 || f.aktSchorn >= f.schornAnzahl) return senkrecht;
  if (f.schornUeberstroem) return senkrecht + " (" + kTxtUeberstroemoeffnung.Lade() + ")";
  if (f.schornAufsatz) return kTxtAufsatz.Lade();
  // The stored pair is turned back into one choice. With hosenstueck 2 and belegung 1, the flag
  // decides: unset leaves wahl at 2 and gives the horizontal text, set makes it 3 and gives the
  // vertical one.
  const int wahl = (f.hosenstueck == 2 && f.hosenDritteArt) ? 3 : f.hosenstueck;
  if (wahl == 2 || wahl == 3)
    return (f.belegung == 1 && wahl == 2) ? kTxtWaagrechtVorHose.Lade() : kTxtSenkrechtNachHose.Lade();
  // Two sections with aufsatz 1 do not pass here; they get a number from the position, and only if
  // absSchorn is above 0. Three sections with belegung 2 end in " (2)".
  if (f.schornAnzahl > 2 || (f.schornAnzahl == 2 && f.aufsatz == 0)) return senkrecht + Nummer(f.belegung);
  if (f.absSchorn > 0) return senkrecht + Nummer(f.position);
  return senkrecht;
}

}  // namespace

HeadingFacts HeadingFactsOf(const CZenthorDoc& doc, const CModul* modul) {
  HeadingFacts f;
  const CAufBauE& a = doc.m_AufBau;
  f.mehrfach = doc.IsMehrfach();
  if (modul != nullptr) {
    f.belegung = modul->m_nBelegung;
    f.position = modul->m_nPosition;
  }
  f.hosenstueck = a.m_Hosenstueck.m_nWert;
  f.hosenDritteArt = a.m_HosenMarker.m_nWert == 1;
  f.absVerb = a.m_AbsVerb.m_nWert;
  f.aufsatz = a.m_Aufsatz.m_nWert;
  f.absSchorn = a.m_AbsSchorn.m_nWert;
  f.schornAnzahl = doc.m_arrSchorn.GetSize();
  f.aktSchorn = doc.m_nAktSchorn;
  // With an index out of range or a null section both flags stay false, so SchornsteinText can
  // read them without a check of its own.
  if (f.aktSchorn >= 0 && f.aktSchorn < f.schornAnzahl) {
    if (const CSchorn* s = doc.m_arrSchorn.Get(f.aktSchorn)) {
      f.schornUeberstroem = s->m_bUeberStroem != 0;
      f.schornAufsatz = s->m_bAufsatz != 0;
    }
  }
  return f;
}

std::string HeadingText(std::string_view key, const HeadingFacts& f) {
  // The curve page is the heat generator's second page and carries its heading.
  if (key == "WRZ" || key == "WRZKennlinie") {
    std::string text = kTxtFeuerstaette.Lade();
    if (f.mehrfach) text += Nummer(f.belegung, f.position);
    return text;
  }
  if (key == "VERB") {
    // Here the position picks the wording instead of becoming a number: 1 is the piece before the
    // trouser piece, any other value one after it.
    if (f.hosenstueck == 1) return f.position == 1 ? kTxtVerbVorHose.Lade() : kTxtVerbNachHose.Lade();
    std::string text = kTxtVerbindungsstueck.Lade();
    if (f.mehrfach)
      text += Nummer(f.belegung, f.position);
    else if (f.absVerb > 0)
      text += Nummer(f.position);
    return text;
  }
  if (key == "SCHORN") return SchornsteinText(f);
  struct Fest {
    std::string_view key;
    const Text& text;
  };
  // The table holds references to the texts, not loaded strings, so Lade runs at each call even
  // though the table itself is built once.
  static const Fest feste[] = {
      {"MUENDUNG", kTxtMuendung},
      {"PROJEKT", kTxtProjektdaten},
      {"INIT-EINFACH", kTxtAufbauFeuerungsanlage},
      {"Grunddaten", kTxtGrunddaten},
      {"AufRaum", kTxtAufstellraum},
      {"WTAUSCHER", kTxtWaermetauscher},
      {"Nebenluft", kTxtNebenluftvorrichtung},
      {"ABGASABL", kTxtAbluftoeffnung},
      {"SKOPF", kTxtSchornsteinkopf},
  };
  for (const Fest& e : feste)
    if (e.key == key) return e.text.Lade();
  return {};
}

HeadingColours ParseHeadingColours(std::string_view hintergrund, std::string_view schrift) {
  int rgb[3] = {0, 0, 0};
  auto lies = [&rgb](std::string_view text) {
    // Up to three whole numbers separated by blanks; the first thing that is no number ends the
    // reading, as a formatted read does.
    const char* p = text.data();
    const char* ende = p + text.size();
    for (int& wert : rgb) {
      while (p < ende && (*p == ' ' || *p == '\t')) ++p;
      // std::from_chars accepts a minus sign but no plus sign, so a leading "+" is skipped by
      // hand.
      if (p < ende && *p == '+') ++p;
      long long zahl = 0;
      const auto [weiter, fehler] = std::from_chars(p, ende, zahl);
      if (fehler == std::errc::result_out_of_range) {
        wert = zahl < 0 ? 0 : 255;
        p = weiter;
        continue;
      }
      if (fehler != std::errc()) return;
      // Clamping keeps the later cast to eight bits from wrapping: "300 -5 12" becomes 255, 0, 12.
      wert = static_cast<int>(std::clamp<long long>(zahl, 0, 255));
      p = weiter;
    }
  };
  auto farbe = [&rgb] {
    return plat::report::Colour{static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                static_cast<std::uint8_t>(rgb[2]), 255};
  };
  HeadingColours c;
  // The background has to be read and copied out before the font text, which overwrites the same
  // numbers. With "10 20 30" and then "7" the font colour is 7, 20, 30.
  lies(hintergrund);
  c.hintergrund = farbe();
  lies(schrift);
  c.schrift = farbe();
  return c;
}

HeadingColours ReadHeadingColours(std::string_view key) {
  if (key.empty()) return {};
  return ParseHeadingColours(plat::GetProfileString(key, "CLHEADER", "255 255 128"),
                             plat::GetProfileString(key, "CLFONT", "0 0 0"));
}

}  // namespace pages
