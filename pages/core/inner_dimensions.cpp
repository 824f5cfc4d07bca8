/*
 * Reads, checks and formats cross-section dimensions and roughness entries as text.
 * LiesInnentabListe parses each file entry with LiesInnenmass and renders it with
 * InnenmassListenText; SchreibeInnentabListe turns such list texts back into file form with
 * InnenmassDateiText. The count of keys read should be handed to the writer as `alteAnzahl`, so
 * that leftover keys are emptied. The new cross-section functions work on plain numbers and do not
 * touch the file.
 */
#include "pages/core/inner_dimensions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace pages {

namespace {

constexpr std::string_view kSektion = "INNENTAB";

// A decimal number with a point or a comma; empty when the text holds nothing else but blanks.
std::optional<double> Zahl(std::string_view text) {
  std::string t = plat::Trim(text);
  if (t.empty()) return std::nullopt;
  std::replace(t.begin(), t.end(), ',', '.');
  std::size_t i = 0;
  if (t[i] == '+') ++i;
  bool ziffer = false;
  for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) != 0); ++i) ziffer = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    for (; i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) != 0); ++i) ziffer = true;
  }
  // The whole text has to be digits with at most one point, so "1e3", "-1" and "0.2 m" are
  // refused, while ".5" and "5." pass.
  if (!ziffer || i != t.size()) return std::nullopt;
  const double x = plat::AtoF(t);
  // A very long row of digits can overflow to infinity, which is no usable dimension.
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

}  // namespace

std::string InnentabPraefix(int form) {
  switch (form) {
    case kFormRund: return "R";
    case kFormQuadrat: return "Q";
    default: return "O";
  }
}

bool ZweiMasse(int form) { return form == kFormRechteck || form == kFormOval; }

std::optional<CInnenmass> LiesInnenmass(std::string_view text) {
  CInnenmass m;
  const std::size_t x = text.find_first_of("xX");
  const std::optional<double> a = Zahl(text.substr(0, x));
  if (!a || *a <= 0.0) return std::nullopt;
  m.a = *a;
  if (x != std::string_view::npos) {
    // Everything after the first x must be one number, so "0.14x" and "1x2x3" give no dimension at
    // all instead of just the first one.
    const std::optional<double> b = Zahl(text.substr(x + 1));
    if (!b || *b <= 0.0) return std::nullopt;
    m.b = *b;
    m.zwei = true;
  }
  return m;
}

std::string InnenmassListenText(const CInnenmass& m) {
  return m.zwei ? plat::Format("%0.3f\tx\t%0.3f", m.a, m.b) : plat::Format("%0.3f", m.a);
}

std::string InnenmassDateiText(std::string_view listenText) {
  std::string t;
  for (char c : listenText)
    if (c != '\t') t += c == ',' ? '.' : c;
  return plat::Trim(t);
}

std::vector<std::string> LiesInnentabListe(const std::string& datei, const std::string& praefix, int* gelesen) {
  std::vector<std::string> liste;
  int n = 0;
  // One state of the file for the whole list: a file changed moments ago is otherwise read again
  // for every entry, and another program's write cannot split the list.
  const plat::ProfileSnapshot einmalGelesen;
  for (int i = 1;; ++i) {
    const std::string wert = plat::GetPrivateProfileString(kSektion, praefix + std::to_string(i), "", datei);
    if (plat::Trim(wert).empty()) break;
    // Counts entries that cannot be parsed as well, because their keys exist in the file and must
    // be covered when a shorter list is written back.
    ++n;
    if (const std::optional<CInnenmass> m = LiesInnenmass(wert.substr(0, 80))) liste.push_back(InnenmassListenText(*m));
  }
  if (gelesen != nullptr) *gelesen = n;
  return liste;
}

bool SchreibeInnentabListe(const std::string& datei, const std::string& praefix,
                           const std::vector<std::string>& listenTexte, int alteAnzahl) {
  std::vector<std::pair<std::string, std::string>> werte;
  const int neu = static_cast<int>(listenTexte.size());
  for (int i = 0; i < neu; ++i)
    werte.emplace_back(praefix + std::to_string(i + 1), InnenmassDateiText(listenTexte[static_cast<std::size_t>(i)]));
  // With 5 old and 3 new entries, keys 4 and 5 are emptied; with 2 old and 3 new, key 4 is emptied
  // as the end mark.
  for (int i = neu + 1; i <= std::max(alteAnzahl, neu + 1); ++i) werte.emplace_back(praefix + std::to_string(i), "");
  return plat::WritePrivateProfileStrings(kSektion, werte, datei);
}

std::string QuerschnittListenText(int form, bool schacht, double weite1, double weite2, double w1s, double w2s) {
  // The first shaft width alone decides whether the shaft is shown, even for the square shape,
  // which then prints the second.
  const bool mitSchacht = schacht && w1s != 0.0;
  if (form == kFormRund) return plat::Format("%0.3f", mitSchacht ? w1s : weite1);
  if (form == kFormQuadrat) return plat::Format("%0.3f", mitSchacht ? w2s : weite1);
  return mitSchacht ? plat::Format("%0.3f\tx\t%0.3f", w1s, w2s) : plat::Format("%0.3f\tx\t%0.3f", weite1, weite2);
}

std::string RauhigkeitEintrag(std::string_view bezeichnung, std::size_t feldLaenge, std::string_view werte) {
  std::string text(bezeichnung);
  // The designation fills its field, so that the values of all entries start in one column.
  std::size_t zeichen = 0;
  // Counts characters, not bytes: the continuation bytes of UTF-8 are skipped, so an "ü" takes one
  // column. A designation longer than the field is not cut.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++zeichen;
  if (zeichen < feldLaenge) text.append(feldLaenge - zeichen, ' ');
  for (char c : werte) text += c == '@' ? '\t' : c;
  return text;
}

CRauhigkeitWahl RauhigkeitAusEintrag(std::string_view eintrag) {
  const std::size_t r = eintrag.find("r=");
  if (r == std::string_view::npos) return {true, 0.0};
  std::string rest(eintrag.substr(r + 2));
  // The text after "r=" may carry a decimal comma, so "r=0,001" is read as 0.001.
  if (const std::size_t komma = rest.find(','); komma != std::string::npos) rest[komma] = '.';
  const double wert = plat::AtoF(rest);
  return {wert != 0.0 && std::isfinite(wert), wert};
}

CNeuFehler PruefeNeuenQuerschnitt(char modus, double a, double b, double dicke) {
  // Both limits are allowed values, and a NaN fails the comparison and is reported as an error.
  auto innen = [](double x) { return x >= kNeuMin && x <= kNeuMax; };
  if (!innen(a)) return CNeuFehler::A;
  if (modus == 'O' && !innen(b)) return CNeuFehler::B;
  if (dicke != 0.0 && (dicke < kDickeMin || dicke > kDickeMax)) return CNeuFehler::Dicke;
  return CNeuFehler::Keiner;
}

std::string KurzeZahl(double x) {
  // The format always writes four decimals, so stripping zeros stops at the point and cannot
  // shorten the whole part: 20 goes from "20.0000" through "20." to "20".
  std::string t = plat::Format("%.4f", x);
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  // A tiny negative such as -0.00001 rounds to "-0.0000" and would otherwise show as "-0".
  if (t == "-0") t = "0";
  return t;
}

std::string NeuerQuerschnittText(char modus, double a, double b, double dicke, bool mitX) {
  std::string text = KurzeZahl(a);
  // Mode 'O' with 0.14, 0.2 and thickness 0.002 gives "0.14 x 0.2 * 0.002" when `mitX` is set.
  if (modus == 'O') text += (mitX ? " x " : "\tx\t") + KurzeZahl(b);
  if (dicke != 0.0) text += " * " + KurzeZahl(dicke);
  return text;
}

}  // namespace pages
