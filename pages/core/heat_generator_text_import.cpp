/*
 * Turns appliance text from outside into the fields of a CWaerme. BloeckeAusDatei cuts a file into
 * blocks, and ParseFeuerstaette takes one block and walks its lines, choosing the target fields by
 * the key at the line start. Values with a unit go through SetzeWertePaar and SetzeEinheiten, and
 * the manufacturer line goes through LeseZuordnung. Line order matters in places: the category has
 * to precede the fuel, and a later line overwrites the values of an earlier one with the same key.
 */
#include "pages/core/heat_generator_text_import.h"

#include <algorithm>

#include "calc/heat_generator.h"
#include "foundation/helpers.h"
#include "foundation/units.h"
#include "foundation/value_context.h"
#include "foundation/values.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace waerme {

namespace {

struct EinheitText {
  const char* text;
  std::uint16_t key;
};
// Mcal/h shares the key of kcal/h, so the key alone does not tell them apart; SetzeEinheiten
// applies the factor 1000 by looking at the unit text again.
constexpr EinheitText kEinheiten[] = {
    {"kW", EH_KW},     {"kcal/h", EH_KCAL_H}, {"Mcal/h", EH_KCAL_H}, {"kg/s", EH_KG_S}, {"kg/h", EH_KG_H},
    {"g/s", EH_G_S},   {"°C", EH_GRAD_C},     {"K", EH_KELVIN},      {"Pa", EH_PA},     {"mbar", EH_MBAR},
    {"mmWS", EH_MMWS}, {"m", EH_M},           {"cm", EH_CM},         {"mm", EH_MM},
};

// Fuel-list positions by the fuel name of a block.
int BrennstoffPosition(const std::string& name, bool atmosphaerisch, int bisher) {
  // This name also contains "gas", so it has to be tested before the general search below, which
  // would otherwise give it position 1 or 0. That search is case-sensitive and matches names such
  // as "Erdgas".
  if (name == "Flüssiggas") return atmosphaerisch ? 3 : 2;
  if (name.find("gas") != std::string::npos) return atmosphaerisch ? 1 : 0;
  static const std::pair<const char*, int> feste[] = {
      {"Heizöl EL", 4}, {"Rapsöl", 4},   {"Schweröl 4 % S", 6}, {"Schweröl 2 % S", 7}, {"Schweröl 1 % S", 8},
      {"Holz", 9},      {"Pellets", 11}, {"Koks", 12},          {"Steinkohle", 13},    {"Braunkohle", 14}};
  for (const auto& [text, pos] : feste)
    if (name == text) return pos;
  // An unknown name keeps the position the module already had.
  return bisher;
}

std::vector<std::string> Woerter(const std::string& text) {
  std::vector<std::string> w;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t a = i;
    while (i < text.size() && text[i] != ' ') ++i;
    // A run of blanks yields no empty word, so words can be counted and joined again with single
    // blanks.
    if (i > a) w.push_back(text.substr(a, i - a));
  }
  return w;
}

std::string Verbunden(const std::vector<std::string>& w, std::size_t von, std::size_t bis) {
  std::string s;
  for (std::size_t i = von; i < bis; ++i) s += (i > von ? " " : "") + w[i];
  return s;
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t a = 0;
  while (a <= text.size()) {
    std::size_t e = text.find('\n', a);
    if (e == std::string::npos) e = text.size();
    std::string zeile = text.substr(a, e - a);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    // An empty line inside the text is kept, because it ends a block for ParseFeuerstaette; only
    // the empty rest after a final line feed is dropped. "A\n\nB" gives "A", "" and "B", while
    // "A\n" gives just "A".
    if (e < text.size() || !zeile.empty()) z.push_back(zeile);
    a = e + 1;
  }
  return z;
}

}  // namespace

std::string TextAlsUtf8(std::string_view bytes) {
  // UTF-8 is tested first because it is the stricter form: an "ü" in Windows-1252 is the byte FC,
  // which UTF-8 does not allow. Plain ASCII reads the same either way. A block already decoded by
  // BloeckeAusDatei passes through here unchanged.
  return plat::IsValidUtf8(bytes) ? std::string(bytes) : plat::Cp1252ToUtf8(std::string(bytes));
}

std::string TextNachTrenner(const std::string& text, char trenner) {
  const std::size_t pos = text.find(trenner);
  return pos == std::string::npos ? text : text.substr(pos + 1);
}

void SetzeEinheiten(const std::string& text, CWDouble& wert) {
  const std::string t = plat::Trim(text);
  const std::size_t blank = t.find(' ');
  // The first blank separates number and unit, so "12 kW" gives "12" and "kW". Without a blank the
  // whole text is taken as the number and the unit stays empty.
  std::string zahl = blank == std::string::npos ? t : t.substr(0, blank);
  const std::string einheit = blank == std::string::npos ? std::string() : plat::Trim(t.substr(blank + 1));
  // The unit has to be set before SetText, which reads the number in the value's display unit. A
  // unit that is not in the table leaves the present one in force.
  for (const EinheitText& e : kEinheiten)
    if (einheit == e.text) wert.m_nEinheit = e.key;
  std::replace(zahl.begin(), zahl.end(), ',', '.');
  // The value reads the text as the user types it (the separator may be a comma).
  wert.SetText(MitDezimaltrenner(zahl));
  // SetText has read the number as kcal/h, so both the value and its displayed number are scaled:
  // "2 Mcal/h" ends as 2000 kcal/h.
  if (einheit == "Mcal/h") {
    wert.m_dWert *= 1000.0;
    wert.m_dAnzeige *= 1000.0;
  }
  wert.m_nStatus = 0;
}

void SetzeWertePaar(const std::string& text, CWDouble& voll, CWDouble& teil) {
  const std::size_t tab = text.find('\t');
  // Without a tab there is no part-load text, and `teil` keeps what it had; the same holds when
  // only blanks follow the tab.
  if (tab == std::string::npos) {
    SetzeEinheiten(text, voll);
    return;
  }
  SetzeEinheiten(text.substr(0, tab), voll);
  const std::string rest = text.substr(tab + 1);
  if (!plat::Trim(rest).empty()) SetzeEinheiten(rest, teil);
}

void LeseZuordnung(const std::string& text, const ZuordnungsQuellen& q, std::string& hersteller, std::string& typ) {
  hersteller.clear();
  typ.clear();
  const std::vector<std::string> w = Woerter(text);
  if (w.empty()) return;
  // Goes from the longest run of words to the shortest, so a manufacturer name of several words
  // wins over a shorter one that is also known. For "A B C 10" the candidates are "A B C 10", "A B
  // C", "A B" and "A"; a hit on "A B" leaves "C 10" as the type.
  for (std::size_t n = w.size(); n >= 1; --n) {
    const std::string kandidat = Verbunden(w, 0, n);
    std::string name;
    if (q.istHersteller && q.istHersteller(kandidat)) {
      name = kandidat;
    } else if (!q.datei.empty()) {
      // The candidate serves as section name, and the mapped name replaces it as manufacturer. The
      // type is still cut from the words of the text, after the candidate's last word.
      name = plat::Trim(plat::GetPrivateProfileString(kandidat, "Hersteller", "", q.datei));
    }
    if (!name.empty()) {
      hersteller = name;
      typ = Verbunden(w, n, w.size());
      return;
    }
  }
  hersteller = w[0];
  typ = Verbunden(w, 1, w.size());
}

bool ParseFeuerstaette(const std::string& roh, CWaerme& w, const ZuordnungsQuellen& quellen) {
  const std::string text = TextAlsUtf8(roh);
  const std::vector<std::string> zeilen = Zeilen(text);
  // Checked before anything is written to `w`, so a rejected text leaves the module as it was.
  if (zeilen.empty() || zeilen[0] != kBlockAnfang) return false;
  bool atmosphaerisch = false;
  bool feuerung = false;
  auto beginnt = [](const std::string& z, const char* key) { return z.rfind(key, 0) == 0; };
  for (std::size_t i = 1; i < zeilen.size(); ++i) {
    std::string zeile = zeilen[i];
    if (zeile.empty()) break;
    const std::string wert = TextNachTrenner(zeile, '\t');
    if (beginnt(zeile, "Kategorie")) {
      // Remembered for the fuel line, where it selects between two list positions of a gas. It has
      // no effect on a fuel line that came earlier.
      if (wert.find("Atmosphärisch") != std::string::npos) atmosphaerisch = true;
      zeile = wert;
    }
    if (beginnt(zeile, "Hersteller"))
      LeseZuordnung(plat::Trim(wert), quellen, w.m_Hersteller.m_strWert, w.m_Typ.m_strWert);
    if (beginnt(zeile, "Brennstoff")) {
      w.m_Brennstoff.m_nWert = BrennstoffPosition(plat::Trim(wert), atmosphaerisch, w.m_Brennstoff.m_nWert);
      zeile = wert;
    }
    // Looks anywhere in the line, not just at its start, so a mention in a value sets the
    // part-load flag too.
    if (zeile.find("Teillast") != std::string::npos) w.m_Teillast.m_nWert = 1;
    if (beginnt(zeile, "Nennwärmeleistung")) SetzeWertePaar(wert, w.m_QnVL, w.m_QnTL);
    if (beginnt(zeile, "Feuerungswärmeleistung")) {
      SetzeWertePaar(wert, w.m_QfVL, w.m_QfTL);
      feuerung = true;
    }
    if (beginnt(zeile, "CO2-Gehalt")) SetzeWertePaar(wert, w.m_CO2VL, w.m_CO2TL);
    if (beginnt(zeile, "Abgasmassenstrom")) SetzeWertePaar(wert, w.m_MVL, w.m_MTL);
    if (beginnt(zeile, "Abgastemperatur")) SetzeWertePaar(wert, w.m_TwVL, w.m_TwTL);
    if (beginnt(zeile, "Notwendiger Förderdruck")) {
      SetzeWertePaar(wert, w.m_PwVL, w.m_PwTL);
      // The two pressure fields hold the same quantity with opposite sign, so each line fills
      // both: a required draught of 12 Pa gives 12 in m_PwVL and -12 in m_PwuVL. The
      // maximum-draught line below does the reverse and also sets m_PwuFlag.
      w.m_PwuVL.m_dWert = -w.m_PwVL.m_dWert;
      w.m_PwuTL.m_dWert = -w.m_PwTL.m_dWert;
      w.m_PwuVL.m_nEinheit = w.m_PwuTL.m_nEinheit = w.m_PwVL.m_nEinheit;
    }
    if (beginnt(zeile, "Maximaler Förderdruck")) {
      SetzeWertePaar(wert, w.m_PwuVL, w.m_PwuTL);
      w.m_PwVL.m_dWert = -w.m_PwuVL.m_dWert;
      w.m_PwTL.m_dWert = -w.m_PwuTL.m_dWert;
      w.m_PwVL.m_nEinheit = w.m_PwTL.m_nEinheit = w.m_PwuVL.m_nEinheit;
      w.m_PwuFlag = 1;
    }
    if (beginnt(zeile, "Abgasstutzen")) {
      zeile = wert;
      const std::string v = plat::Trim(wert);
      const std::size_t blank = v.find(' ');
      const std::string form = v.substr(0, blank);
      const std::string mass = blank == std::string::npos ? std::string() : plat::Trim(v.substr(blank + 1));
      // A shape word that matches none of the three becomes 3 and is then read with two sides,
      // like 2.
      w.m_QForm.m_nWert = form == "Rund" ? 0 : form == "Quadratisch" ? 1 : form == "Rechteckig" ? 2 : 3;
      if (w.m_QForm.m_nWert <= 1) {
        SetzeEinheiten(mass, w.m_Dh);
      } else {
        const std::size_t x = mass.find('x');
        const std::string a = plat::Trim(mass.substr(0, x));
        const std::string b = x == std::string::npos ? std::string() : plat::Trim(mass.substr(x + 1));
        const std::size_t bBlank = b.find(' ');
        // The unit stands once, after the second side, and is lent to the first. It keeps its
        // leading blank, which SetzeEinheiten needs as separator: "140 x 200 mm" gives "140 mm"
        // and "200 mm".
        const std::string einheit = bBlank == std::string::npos ? std::string() : b.substr(bBlank);
        SetzeEinheiten(a + einheit, w.m_Seite1);
        SetzeEinheiten(b, w.m_Seite2);
      }
    }
    if (beginnt(zeile, "Luftbedarf (Faktor Beta)")) SetzeEinheiten(wert, w.m_LuftVerhaeltnis);
  }
  // At the end, so that a rated output given after the heat input counts.
  if (feuerung) {
    // A heat input of 0 would divide by zero, so the efficiency value is then left alone. An
    // output of 18 against an input of 20 gives 90 percent.
    if (w.m_QfVL.m_dWert != 0.0) w.m_EtaVL.m_dWert = RoundTo(w.m_QnVL.m_dWert / w.m_QfVL.m_dWert * 100.0, 10.0);
    if (w.m_QfTL.m_dWert != 0.0) w.m_EtaTL.m_dWert = RoundTo(w.m_QnTL.m_dWert / w.m_QfTL.m_dWert * 100.0, 10.0);
    w.m_EtaVL.m_nStatus = w.m_EtaTL.m_nStatus = 0;
  }
  return true;
}

std::vector<std::string> BloeckeAusDatei(std::string_view bytes) {
  const std::string text = TextAlsUtf8(bytes);
  std::vector<std::string> bloecke;
  std::string block;
  bool inBlock = false;
  std::size_t a = 0;
  while (a < text.size()) {
    std::size_t e = text.find('\n', a);
    const std::size_t ende = e == std::string::npos ? text.size() : e + 1;
    const std::string zeile = text.substr(a, ende - a);
    // Only this copy loses its line end for the comparison; the block keeps the line as it stands,
    // and Zeilen splits it later.
    std::string kern = zeile;
    while (!kern.empty() && (kern.back() == '\n' || kern.back() == '\r')) kern.pop_back();
    if (kern == kBlockAnfang) {
      // A new start line closes the block before it. The last block has no successor and is stored
      // after the loop.
      if (inBlock) bloecke.push_back(block);
      block.clear();
      inBlock = true;
    }
    if (inBlock) block += zeile;
    a = ende;
  }
  if (inBlock) bloecke.push_back(block);
  return bloecke;
}

}  // namespace waerme
