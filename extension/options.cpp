// Option derivation, the option lines and the entry GetOptionen.
#include "extension/options.h"

#include <cmath>
#include <string_view>

#include "extension/velkqk.h"
#include "platform/text/text.h"
#include "tagtext/tag_parser.h"

namespace {

// The 4 m in this text is typed by hand, so it must be changed together with kTorvelHoechstLaenge.
constexpr const char* kTorvelZuLang =
    "Die Gesamtlänge ist gem. unserer Zulassung überschritten,\n bitte geben Sie ein Maß bis 4 m an.";

// Reads up to the first ABSCHNITT with POS=1 and stops there. An AUFBAU tag counts only if it
// comes before that section, because its SCHACHT value is carried along in a local. If no section
// has POS=1, flags stays 0 and GetOptionen ends without asking the chooser.
void AusInstallation(const std::string& text, COptionenAbleitung& a) {
  a.brandschutzFest = true;
  CTagParser tag;
  bool schacht = false;
  int pos = 0;
  while (tag.ReadTag(text, pos)) {
    if (tag.IsEndTag()) continue;
    const std::string name = tag.GetName();
    if (name == "AUFBAU") {
      std::string wert = "NEIN";
      tag.GetOption("SCHACHT", wert);
      schacht = wert == "JA";
    } else if (name == "ABSCHNITT") {
      const int position = tag.GetIntOption("POS", -1);
      const int system = tag.GetIntOption("SYSTEM", -1);
      // Metres become millimetres here: DURCHM=0.15 gives 150, a missing DURCHM gives 800. The
      // assignment precedes the position test, so earlier sections write it too and the section at
      // position 1 overwrites them.
      a.durchm = tag.GetNumOption("DURCHM", 0.8) * 1000.0;
      if (position != 1) continue;
      // This assignment starts the set and the tests below only add to it, so it has to stay
      // first. System 21 without a shaft ends with 0x008 | 0x010 | 0x020 = 0x038.
      a.flags = system == 23 || system == 24 ? optionen::kTerminal : optionen::kPruefoeffnung;
      if ((system == 21 || system == 52402) && !schacht) a.flags |= optionen::kDachdurchf | optionen::kWandabstand;
      if (system == 27 || system == 52405) {
        a.flags |= optionen::kZiroPlus;
        a.brandschutzVorgabe = 0;
      }
      if (system == 28 || system == 52409) {
        a.flags |= optionen::kZiroPlus;
        a.brandschutzVorgabe = 1;
      }
      // 0xa0 is kDorvikDach | kWandabstand; together with kPruefoeffnung from above the set
      // becomes 0x0a8.
      if (system == 29 || system == 52406) a.flags |= 0xa0;
      if (system == 52411 || system == 52412) a.flags |= 0x208;
      if (system == 52413) a.flags |= 0x428;
      return;
    }
  }
}

// The loop does not stop at a match, so the last SCHORN tag decides. Without one, system stays -1
// and the default case selects the chimney build-up.
void AusVorlage(const std::string& text, COptionenAbleitung& a) {
  a.brandschutzFest = false;
  CTagParser tag;
  int system = -1;
  double laenge = optionen::kSchornLaengeVorgabe;
  int pos = 0;
  while (tag.ReadTag(text, pos)) {
    if (tag.IsEndTag() || tag.GetName() != "SCHORN") continue;
    system = tag.GetIntOption("SYSTEM", -1);
    laenge = tag.GetNumOption("LAENGE", optionen::kSchornLaengeVorgabe);
    a.durchm = tag.GetNumOption("DURCHM", 0.8);
  }
  switch (system) {
    case 60:
      a.flags = 0x005;
      // Exactly 4 m passes. A SCHORN without LAENGE counts as 500 m and is therefore refused.
      if (laenge > optionen::kTorvelHoechstLaenge) {
        a.ok = 0;
        a.meldung = kTorvelZuLang;
      }
      break;
    case 80: a.flags = 0x032; break;
    case 180: a.flags = 0x040; break;
    case 185:
    case 190: a.flags = 0x010; break;
    // 0x1a0 is kDorvikEintritt | kDorvikDach | kWandabstand.
    case 200: a.flags = 0x1a0; break;
    case 300:
    case 310: a.flags = 0x208; break;
    case 320: a.flags = 0x428; break;
    default: a.flags = 0x002; break;
  }
}

// Ranges of the numbers of an installation text, by key (any tag); keys without one need only be
// finite. Lengths in m, diameters in m.
struct Bereich {
  const char* key;
  double min, max;
};
// Both bounds are inclusive. The diameter limit is divided by 1000 because the text gives metres:
// 10000 mm becomes 10, which matches the later check in OptionenAbleiten.
constexpr Bereich kBereiche[] = {
    {"ANZAHL", 0.0, optionen::kHoechstAnzahl},
    {"GESTRECKT", 0.0, optionen::kHoechstLaenge},
    {"HGES", 0.0, optionen::kHoechstLaenge},
    {"LAENGE", 0.0, optionen::kHoechstLaenge},
    {"DURCHM", 0.0, optionen::kHoechstDurchmesser / 1000.0},
    {"DURCHM2", 0.0, optionen::kHoechstDurchmesser / 1000.0},
};

// "nan", "inf" (the whole value) and numbers beyond the double range: the C runtime reads them as
// numbers that are none, the tag reader as missing, which would put a default in their place.
bool NichtEndlich(const std::string& wert) {
  const std::string t = plat::ToLower(plat::Trim(wert));
  std::string_view v(t);
  // One sign is removed so that "-inf" and "+nan" are caught by the same comparison.
  if (!v.empty() && (v[0] == '+' || v[0] == '-')) v.remove_prefix(1);
  if (v == "nan" || v == "inf" || v == "infinity") return true;
  // A number too large for a double; a text that does not start like a number is not one.
  return !std::isfinite(plat::AtoF(t));
}

}  // namespace

// Stops at the first problem and returns its text; an empty string means the installation text may
// be used. End tags are skipped, so a section is not counted twice.
std::string PruefeAnlagenText(const std::string& text) {
  CTagParser tag;
  int pos = 0;
  int abschnitte = 0;
  while (tag.ReadTag(text, pos)) {
    if (tag.IsEndTag()) continue;
    const std::string name = tag.GetName();
    // The three tag names share one counter, which rises only when a name matches. The 500th
    // element passes and the 501st refuses the text.
    if ((name == "ABSCHNITT" || name == "VERBSTUECK" || name == "WRZ") && ++abschnitte > optionen::kHoechstAbschnitte)
      return plat::Format("Die Übernahme beschreibt mehr als %d Abschnitte und wird nicht übernommen.",
                          optionen::kHoechstAbschnitte);
    for (const auto& [schluessel, wert] : tag.GetOptions()) {
      const std::string key = plat::ToUpper(schluessel);
      // Applies to every option of every tag, whether or not its key has a range in kBereiche.
      if (NichtEndlich(wert))
        return plat::Format("Die Übernahme enthält bei %s %s=%s keine endliche Zahl und wird nicht übernommen.",
                            name.c_str(), key.c_str(), wert.c_str());
      for (const Bereich& b : kBereiche) {
        double v = 0.0;
        if (key == b.key && ScanTagNumber(wert, v) && (v < b.min || v > b.max))
          return plat::Format(
              "Die Übernahme enthält bei %s %s=%s einen Wert außerhalb von %g bis %g und wird nicht übernommen.",
              name.c_str(), key.c_str(), wert.c_str(), b.min, b.max);
      }
    }
  }
  return {};
}

int COptionenWahl::Waehlen(unsigned, int, int, COptionenWerte&) { return 1; }

// Runs the checks and the derivation for the given modus. A modus other than 0 or 2 returns the
// defaults: no groups, ok 1 and an empty message.
COptionenAbleitung OptionenAbleiten(int modus, const std::string& text) {
  COptionenAbleitung a;
  if (modus == 0) {
    // Refused before anything is derived or built.
    a.meldung = PruefeAnlagenText(text);
    if (!a.meldung.empty()) {
      a.ok = 0;
      return a;
    }
    AusInstallation(text, a);
  } else if (modus == 2)
    AusVorlage(text, a);
  // Skipped after an earlier refusal, so that its message survives, and when there are no groups
  // to choose. The isfinite test is needed because NaN compares false with both limits and would
  // slip through.
  if (a.ok != 0 && a.flags != 0 &&
      (!std::isfinite(a.durchm) || a.durchm < 0.0 || a.durchm > optionen::kHoechstDurchmesser)) {
    a.ok = 0;
    a.meldung = plat::Format("Der Durchmesser (DURCHM) %g mm ist nicht plausibel; erlaubt sind 0 bis %.0f mm.",
                             a.durchm, optionen::kHoechstDurchmesser);
  }
  return a;
}

// Has to run before OptionsZeilen, which writes both boiler values unchanged into its KESSEL
// lines.
void KesselCodesSetzen(COptionenWerte& w) {
  if (w.kessel == 0) w.kessel = 3;
  if (w.lasKessel == 0) w.lasKessel = 3;
}

// Each group bit adds its own lines independently of the others, while boiler, fuel and flue-gas
// temperature follow for every set. With flags 0x005 the result has two KESSEL lines, first
// lasKessel and then kessel.
std::string OptionsZeilen(unsigned flags, const COptionenWerte& w) {
  using plat::Format;
  std::string z;
  if (flags & optionen::kTerminal) z += Format("\n<TERMINAL FARBE=%d>", w.terminalFarbe);
  if (flags & optionen::kLas) {
    z += Format("\n<DACH FORM=%d AUFLAGE=%d FARBE=%d>", w.dachForm, w.dachAuflage, w.dachFarbe);
    z += Format("\n<UMLENK B45=%d PW=%d PWM=%d>", w.bogen45, w.pw, w.pwm);
    z += Format("\n<KESSEL ART=%d>", w.lasKessel);
    z += "\n<NURTORVEL TORVEL=1>";
  }
  if (flags & optionen::kPruefoeffnung) z += Format("\n<SCHORN ZWEITE_PRUEFOEFFNUNG=\"%d\">", w.zweitePruef);
  if (flags & optionen::kZiroPlus) {
    z += Format("\n<DDFARBE FARBE=%d>", w.ziroFarbe);
    z += Format("\n<DECKE MATERIAL=%d>", w.decke);
    z += Format("\n<L30L90 L=%d>", w.l30l90);
  }
  if (flags & optionen::kSchornstein)
    z += Format("\n<SCHORN ERWPAKET=\"%s\" ZWEITE_PRUEFOEFFNUNG=\"%d\" SCHLEIFUNG=\"%d\">",
                w.erwPaket == 1 ? "DD" : "FU", w.zweitePruefSchorn, w.schleifung);
  if (flags & optionen::kDachdurchf) {
    z += Format("\n<DACHDURCHFUEHRUNG ART=%d>", w.ddArt);
    z += Format("\n<DDFARBE FARBE=%d>", w.ddFarbe);
  }
  if (flags & optionen::kDorvikDach) z += Format("\n<DACHDURCHFUEHRUNG ART=%d>", w.dorvikDdArt);
  if (flags & optionen::kDorvikEintritt) z += Format("\n<DORVIK_EINTRITT ART=%d>", w.dorvikEintritt);
  if (flags & optionen::kWandabstand) z += Format("\n<WANDABSTAND ABSTAND=%d>", w.wandabstand);
  if (flags & optionen::kSlvAbdeckung) z += Format("\n<SLV_ABDECKUNG AUSFUEHRUNG=%d>", w.slvAbdeckung);
  // slvUeberSchacht is a list index, not a length: 1 is written as 1000, any other value as 400.
  if (flags & optionen::kSlvKonzentrisch)
    z += Format(
        "\n<SLV_KONZENTRICH FARBEMUENDUNG=%d FARBEDURCHFUEHRUNG=%d ARTDACHDURCHFUEHRUNG=%d UEBERSCHACHT=%d "
        "OBERFLAESCHE=%d>",
        w.slvFarbeMuendung, w.slvFarbeDurchf, w.slvDdArt, w.slvUeberSchacht == 1 ? 1000 : 400, w.slvOberflaeche);
  z += Format("\n<KESSEL ART=%d>", w.kessel);
  z += Format("\n<BRENNSTOFF ART=%d>", w.brennstoff);
  z += w.abgasTemp == 1 ? "\n<ABGTEMP TW=250>" : "\n<ABGTEMP TW=190>";
  return z;
}

// Derives, asks the chooser and writes the lines. The result is 1 for confirmed and 2 for
// cancelled or refused. When no options are needed, ergebnis is not written, so the caller must
// set it beforehand; it may also be null.
extern "C" void GetOptionen(int schornSys, int verbSys, int modus, const std::string& text, std::string& optionen,
                            int* ergebnis) {
  CVelkqkApp& lib = CVelkqkApp::Get();
  lib.m_nOptionFlags = 0;
  optionen.clear();
  const COptionenAbleitung a = OptionenAbleiten(modus, text);
  // Stored before the refusal test, so the library object holds the derived groups even when the
  // text is refused.
  lib.m_nOptionFlags = a.flags;
  lib.m_bBrandschutzFest = a.brandschutzFest;
  // -1 leaves the value of an earlier call in place, and that value becomes the start value of
  // l30l90 below.
  if (a.brandschutzVorgabe >= 0) lib.m_nBrandschutzVorgabe = a.brandschutzVorgabe;
  if (a.ok == 0) {
    lib.Meldungen().Meldung(a.meldung);
    if (ergebnis) *ergebnis = 2;
    return;
  }
  if (a.flags == 0) return;
  COptionenWerte werte;
  werte.l30l90 = lib.m_nBrandschutzVorgabe;
  werte.l30l90Fest = lib.m_bBrandschutzFest;
  // The cast drops fractions of a millimetre; the range check in OptionenAbleiten has already
  // ruled out NaN and values too large for an int.
  const int wahl = lib.OptionenWahl().Waehlen(a.flags, schornSys, static_cast<int>(a.durchm), werte);
  KesselCodesSetzen(werte);
  if (ergebnis) *ergebnis = wahl == 1 ? 1 : 2;
  // Lines are also written after a cancelled choice, so the caller has to look at ergebnis and not
  // at whether the text is empty.
  optionen = OptionsZeilen(a.flags, werte);
}
