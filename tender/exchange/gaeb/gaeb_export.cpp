/*
 * Turns a tender into the text of a GAEB 90 file and saves it. Export maps the phase index, has
 * Erzeuge build the complete text and only then settles the target and writes. Erzeuge walks the
 * sections and their articles and calls the Satz builders in record order; these format fields
 * with Zeichen, Zahl and Ordnungszahl and append through Satz, which pads and numbers a record.
 * Text, counters and current position are members that Erzeuge resets first, so the builders
 * depend on its run. A number that does not fit leaves Zahl as GaebFehler, which Export shows as a
 * message.
 */
#include "tender/exchange/gaeb/gaeb_export.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/rtf/rtf.h"
#include "platform/text/text.h"
#include "tender/model/application.h"
#include "tender/model/money.h"
#include "tender/model/tender_document.h"

namespace velk {
namespace {

GaebDateiDialog& DateiDialog() {
  // Created on first use, so the GUI can register its dialog at any point of the start without
  // depending on the order of static initialisation.
  static GaebDateiDialog dialog;
  return dialog;
}

constexpr int kMaxSaetze = 999999;
constexpr std::size_t kBreite = 72;  // columns 3-74 of a record
constexpr std::size_t kKurztext = 70;
constexpr std::size_t kLangtext = 55;

// Brings a field to its exact width in both directions: resize pads a short text with blanks and
// cuts a long one. It counts bytes, so the text must already be in the single-byte target
// character set.
std::string Fuellen(std::string text, std::size_t breite) {
  text.resize(breite, ' ');
  return text;
}

// `text` cut into pieces of `breite` characters; none for an empty text.
std::vector<std::string> Stuecke(const std::string& text, std::size_t breite) {
  std::vector<std::string> stuecke;
  for (std::size_t i = 0; i < text.size(); i += breite) stuecke.push_back(text.substr(i, breite));
  return stuecke;
}

// value x factor, rounded to the nearest whole number; a value that is no number is refused as -1.
long long Gerundet(double wert, double faktor) {
  const double x = wert * faktor;
  // Up to this limit a double still holds whole numbers exactly and llround cannot overflow. The
  // -1 needs no check by the caller, because Zahl refuses negative values.
  if (!std::isfinite(x) || std::fabs(x) > 9.0e15) return -1;
  return std::llround(x);
}

// An amount [currency] in whole cents, rounded as every amount of the tender; one that is no
// number is refused as -1.
long long Cent(double betrag) {
  // The limit is a hundredth of the one in Gerundet, since the amount grows by the factor 100 when
  // it becomes cents.
  if (!std::isfinite(betrag) || std::fabs(betrag) > 9.0e13) return -1;
  return Geld::AusBetrag(betrag).Cent();
}

}  // namespace

int GaebPhase(int phasenIndex) {
  switch (phasenIndex) {
    case 0: return 81;
    case 1: return 83;
    case 2: return 84;
    default: return 0;
  }
}

void SetGaebDateiDialog(GaebDateiDialog dialog) { DateiDialog() = std::move(dialog); }

}  // namespace velk

using velk::GaebFehler;

bool CGaebExport::Export(int phasenIndex, const std::string& datei, CVELKDoc& doc) {
  const int phase = velk::GaebPhase(phasenIndex);
  if (phase == 0) return false;
  std::string text;
  // The text is built before the user is asked for a file, so a refused export neither opens the
  // dialog nor touches an existing file.
  try {
    text = Erzeuge(phase, doc);
  } catch (const GaebFehler& e) {
    doc.Melde(e.what(), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  std::string ziel = datei;
  if (ziel.empty()) {
    const velk::GaebDateiDialog& dialog = velk::DateiDialog();
    if (!dialog) return false;
    // The phase gives the extension, for example d83 for phase 83; it serves both as filter and as
    // default extension.
    const std::string endung = plat::Format("d%d", phase);
    // The dialog starts in the data folder of the settings (the process's folder stays as it is).
    std::string vorschlag = velk::PlainFileName(doc.Projekt.ProjektNr.m_strWert);
    const std::string datPfad = plat::GetProfileString("Global", "DatPfad", "");
    if (!datPfad.empty()) vorschlag = plat::NormalizePath(datPfad) + "/" + vorschlag;
    ziel = dialog(plat::Format("GAEB (*.%s) | *.%s||", endung.c_str(), endung.c_str()), endung, vorschlag);
    if (ziel.empty()) return false;
  }
  if (!plat::WriteFileAtomic(ziel, text)) {
    doc.Melde("Datei kann nicht geöffnet werden.", MB_OK);
    return false;
  }
  return true;
}

std::string CGaebExport::Erzeuge(int phase, CVELKDoc& doc) {
  // Numbering and position count restart here, so one exporter object can produce several files in
  // turn.
  m_strText.clear();
  m_nSaetze = 0;
  m_nPositionen = 0;
  m_nPhase = phase;
  m_bPreise = phase != 81;
  m_nOrtAbschnitt = m_nOrtPosition = -1;
  // About eight records per line.
  std::size_t zeilen = 0;
  for (const auto& abschnitt : doc.Abschnitte) zeilen += abschnitt->Artikel.size();
  // A record takes 82 bytes: 2 for the type, 72 for the body, 6 for the number and 2 for CR LF.
  // The estimate only saves reallocations; a longer text still grows.
  m_strText.reserve((zeilen * 8 + 32) * 82);

  Satz00();
  Satz01();
  Satz02(doc);
  Satz03(doc);
  if (phase == 84) Satz04(doc);
  if (phase == 81) Satz07();
  Satz08(doc);
  if (!doc.Bemerkungen.m_strWert.empty()) {
    SatzText(doc.GetFeldText(plat::rtf::RTFinText(doc.Bemerkungen.m_strWert)), true);
  }
  for (const auto& abschnitt : doc.Abschnitte) {
    // A section left out here gives no records at all, neither its heading nor its closing record
    // 31.
    if (!abschnitt->MitMenge) continue;
    m_nOrtAbschnitt = abschnitt->Nummer.m_nWert;
    m_nOrtPosition = -1;
    Satz11(*abschnitt);
    Satz12(*abschnitt);
    if (abschnitt->MitText == 1) {
      const std::string& text = abschnitt->KurzText != 0 ? abschnitt->TextKurz : abschnitt->TextLang;
      SatzText(plat::rtf::RTFinText(text), false);
    }
    for (const auto& artikel : abschnitt->Artikel) {
      // Articles without a quantity are skipped before the count, so the total in record 99
      // matches the records 21 written.
      if (artikel->Menge.m_dWert == 0.0) continue;
      m_nOrtPosition = artikel->PosNr.m_nWert;
      ++m_nPositionen;
      Satz21(*abschnitt, *artikel);
      // The phase decides the records of a position: 81 has texts but no prices (25, 26), 83 has
      // both (23, 25, 26), and 84 has prices without the short text (23, 26).
      if (phase != 81) Satz23(*abschnitt, *artikel);
      if (phase != 84) Satz25(*artikel);
      Satz26(*artikel);
    }
    // The position is cleared before the closing record, and the section after the loop, so that a
    // refusal there does not name an article already finished.
    m_nOrtPosition = -1;
    Satz31(*abschnitt);
  }
  m_nOrtAbschnitt = -1;
  if (!doc.Fusstext.m_strWert.empty()) {
    SatzText(doc.GetFeldText(plat::rtf::RTFinText(doc.Fusstext.m_strWert)), true);
  }
  Satz99(doc);
  return std::move(m_strText);
}

// Converts before anything is cut: afterwards one byte is one character, and cutting at a column
// cannot split a UTF-8 sequence. Control characters become blanks because a stray line break would
// tear the record apart.
std::string CGaebExport::Zeichen(const std::string& utf8) const {
  std::string bytes = m_bOEM ? plat::Utf8ToCp437(utf8) : plat::Utf8ToCp1252(utf8);
  for (char& c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) c = ' ';
  }
  return bytes;
}

std::string CGaebExport::Zahl(long long wert, int stellen, const char* was) const {
  long long grenze = 1;
  for (int i = 0; i < stellen; ++i) grenze *= 10;
  // With stellen 3 the limit is 1000, so 999 passes and 1000 is refused. Negative values are
  // refused too, among them the -1 that Gerundet and Cent return for unusable numbers.
  if (wert < 0 || wert >= grenze) {
    std::string text = plat::Format("GAEB-Export nicht möglich: %s %lld passt nicht in %d Stellen", was, wert, stellen);
    if (m_nOrtAbschnitt >= 0) {
      text += plat::Format(" (Abschnitt %d", m_nOrtAbschnitt);
      if (m_nOrtPosition >= 0) text += plat::Format(", Position %d", m_nOrtPosition);
      text += ")";
    }
    throw GaebFehler(text + ".");
  }
  std::string ziffern(static_cast<std::size_t>(stellen), '0');
  // Fills from the right and stops once the value is used up; the zeros already in place stay as
  // leading ones, so 42 in 5 digits gives 00042.
  for (int i = stellen - 1; i >= 0 && wert > 0; --i, wert /= 10)
    ziffern[static_cast<std::size_t>(i)] = static_cast<char>('0' + wert % 10);
  return ziffern;
}

// Two digits for the section and three for the position, filled to 9 columns: section 3, position
// 12 gives "03012" and four blanks. Section numbers above 99 or positions above 999 refuse the
// export.
std::string CGaebExport::Ordnungszahl(const CVelkAbschnitt& abschnitt, const CVelkArtikel* artikel) const {
  std::string s = Zahl(abschnitt.Nummer.m_nWert, 2, "die Abschnittsnummer");
  if (artikel) s += Zahl(artikel->PosNr.m_nWert, 3, "die Positionsnummer");
  return velk::Fuellen(s, 9);
}

void CGaebExport::Satz(const char* typ, const std::string& inhalt) {
  // Checked before counting, so the running number always fits the six digits that Zahl is given
  // below.
  if (m_nSaetze >= velk::kMaxSaetze) {
    throw GaebFehler(plat::Format("GAEB-Export nicht möglich: mehr als %d Sätze.", velk::kMaxSaetze));
  }
  ++m_nSaetze;
  m_strText += typ;
  m_strText.append(inhalt, 0, std::min(inhalt.size(), velk::kBreite));
  if (inhalt.size() < velk::kBreite) m_strText.append(velk::kBreite - inhalt.size(), ' ');
  m_strText += Zahl(m_nSaetze, 6, "die Satznummer");
  m_strText += "\r\n";
}

// The phase is the only variable part; the blanks hold the fixed entries at their columns, so
// changing a filler shifts what follows.
void CGaebExport::Satz00() {
  Satz("00", std::string(8, ' ') + plat::Format("%d", m_nPhase) + "L" + std::string(49, ' ') + "11PPP0000" + "90");
}

void CGaebExport::Satz01() {
  std::string datum = m_strDatum;
  if (datum.empty()) {
    const std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    localtime_r(&jetzt, &tm);
    char puffer[16];
    std::strftime(puffer, sizeof puffer, "%d.%m.%y", &tm);
    datum = puffer;
  }
  // The last column used is the price mark: X in phases 83 and 84, blank in 81.
  Satz("01", velk::Fuellen(Zeichen("Datenaustausch aus VELK-Programm"), 40) + velk::Fuellen(Zeichen(datum), 8) +
                 std::string(21, ' ') + (m_bPreise ? "X" : " "));
}

void CGaebExport::Satz02(CVELKDoc& doc) { Satz("02", velk::Fuellen(Zeichen(doc.Projekt.ProjektNr.m_strWert), 60)); }

void CGaebExport::Satz03(CVELKDoc& doc) {
  const std::string& ort = doc.Projekt.SName1.m_strWert;
  Satz("03", velk::Fuellen(Zeichen(ort.empty() ? "nicht bekannt" : ort), 60));
}

void CGaebExport::Satz04(CVELKDoc& doc) {
  const std::string& bearbeiter = doc.Projekt.Bearbeiter.m_strWert;
  Satz("04", velk::Fuellen(Zeichen(bearbeiter.empty() ? "nicht bekannt" : bearbeiter), 60));
}

void CGaebExport::Satz07() { Satz("07", ""); }

void CGaebExport::Satz08(CVELKDoc& doc) {
  const std::string w = Zeichen(doc.Waehrung.m_strWert);
  // The same currency text fills a field of 6 columns and one of 50; the short field cuts a longer
  // name.
  Satz("08", velk::Fuellen(w, 6) + velk::Fuellen(w, 50));
}

void CGaebExport::Satz11(const CVelkAbschnitt& abschnitt) {
  Satz("11", Ordnungszahl(abschnitt, nullptr) + "N" + std::string(4, ' ') +
                 velk::Fuellen(Zeichen(FormatString(30375, {abschnitt.Nummer.m_nWert})), 14));
}

void CGaebExport::Satz12(const CVelkAbschnitt& abschnitt) {
  std::string bezeichnung = abschnitt.Bezeichnung.m_strWert;
  // An unnamed section gets the same numbered text as record 11, so the first record 12 is not
  // blank.
  if (bezeichnung.empty()) bezeichnung = FormatString(30375, {abschnitt.Nummer.m_nWert});
  Satz("12", velk::Fuellen(Zeichen(bezeichnung), 40));
  Satz("12", velk::Fuellen(Zeichen(abschnitt.SysText.m_strWert + " " + std::to_string(abschnitt.Durchm.m_nWert)), 40));
}

void CGaebExport::Satz20() { Satz("20", ""); }

void CGaebExport::Satz21(const CVelkAbschnitt& abschnitt, const CVelkArtikel& artikel) {
  // The quantity is written in thousandths: 2.5 pieces become 2500 and appear as 00000002500.
  Satz("21", Ordnungszahl(abschnitt, &artikel) + "N" + (artikel.Alternativ == 1 ? "M" : "N") + "N" +
                 std::string(9, ' ') + Zahl(velk::Gerundet(artikel.Menge.m_dWert, 1000.0), 11, "die Menge") + "St  ");
}

void CGaebExport::Satz23(const CVelkAbschnitt& abschnitt, const CVelkArtikel& artikel) {
  const std::string ep =
      m_bPreise ? Zahl(velk::Cent(artikel.EP.m_dWert), 10, "der Einheitspreis") : std::string(10, '0');
  const std::string gp =
      m_bPreise ? Zahl(velk::Cent(artikel.Listengesamt.m_dWert), 12, "der Gesamtpreis") : std::string(12, '0');
  // The discount as a fixed-point number: percent x 10000 in seven digits (12.5 % is 0125000).
  const std::string rabatt = Zahl(velk::Gerundet(artikel.Rabatt.m_dWert, 10000.0), 7, "der Rabatt");
  Satz("23", Ordnungszahl(abschnitt, &artikel) + " " + ep + "  " + gp + std::string(12, ' ') + rabatt);
}

void CGaebExport::Satz25(const CVelkArtikel& artikel) {
  std::string kopf = artikel.ArtNr.m_strWert;
  if (!artikel.Match.m_strWert.empty()) kopf += "    " + artikel.Match.m_strWert;
  Satz("25", velk::Fuellen(Zeichen(kopf), velk::kKurztext));
  for (const std::string* text : {&artikel.Bezeichnung1.m_strWert, &artikel.Bezeichnung2.m_strWert}) {
    // Pieces go out unpadded, as Satz fills the body. An empty description gives no piece and
    // therefore no record.
    for (const std::string& stueck : velk::Stuecke(Zeichen(*text), velk::kKurztext)) Satz("25", stueck);
  }
}

void CGaebExport::Satz26(const CVelkArtikel& artikel) {
  for (const std::string* text : {&artikel.Bezeichnung1.m_strWert, &artikel.Bezeichnung2.m_strWert}) {
    for (const std::string& stueck : velk::Stuecke(Zeichen(*text), velk::kLangtext)) Satz("26", "   " + stueck);
  }
  const std::string artNr = artikel.ArtNr.m_strWert.empty() ? "" : "Artikel Nr.: " + artikel.ArtNr.m_strWert;
  // Written even without an article number, then as a blank line, so a position has at least one
  // record 26.
  Satz("26", "   " + velk::Fuellen(Zeichen(artNr), velk::kLangtext));
}

void CGaebExport::Satz31(const CVelkAbschnitt& abschnitt) { Satz("31", Ordnungszahl(abschnitt, nullptr)); }

void CGaebExport::Satz99(CVELKDoc& doc) {
  // The position count comes from the loop in Erzeuge, so this record has to be built last.
  Satz("99", Zahl(velk::Cent(doc.NettoNachRabatt), 12, "die Nettosumme") + std::string(55, ' ') +
                 Zahl(m_nPositionen, 5, "die Zahl der Positionen"));
}

void CGaebExport::SatzText(const std::string& klartext, bool mindestensEine) {
  Satz20();
  // Lines end at CR LF (or a lone LF) or after 55 characters of the target character set.
  std::string rest = m_bOEM ? plat::Utf8ToCp437(klartext) : plat::Utf8ToCp1252(klartext);
  int zeilen = 0;
  std::size_t pos = 0;
  while (pos < rest.size()) {
    const std::size_t lf = rest.find('\n', pos);
    std::size_t ende = lf;
    // The test lf > pos keeps the look back inside the text when it opens with a line feed.
    if (lf != std::string::npos && lf > pos && rest[lf - 1] == '\r') ende = lf - 1;
    std::string zeile;
    if (lf != std::string::npos && ende - pos < velk::kLangtext) {
      zeile = rest.substr(pos, ende - pos);
      pos = lf + 1;
    } else {
      zeile = rest.substr(pos, velk::kLangtext);
      pos += zeile.size();
    }
    // Zeichen cannot be used for the whole text, as it would blank the line feeds the splitting
    // needs; control characters are replaced only now, line by line.
    for (char& c : zeile) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u == 0x7f) c = ' ';
    }
    Satz("26", "   " + velk::Fuellen(zeile, velk::kLangtext));
    ++zeilen;
  }
  if (zeilen == 0 && mindestensEine) Satz("26", "");
}
