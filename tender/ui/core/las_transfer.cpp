/*
 * Takes a tagged text apart into a record per occupancy, lets a dialog change the records, and
 * writes them out again as a new tagged text for conversion. LasUebernahme runs these steps in
 * order: LeseLasTransfer checks and reads, the project tags are applied, the dialog edits,
 * GetAbgasanlageText builds. Reading collects everything in its output object, so a refused text
 * does not reach the tender. Occupancies count from 1 in the tags and from 0 in the record list.
 */
#include "tender/ui/core/las_transfer.h"

#include <cmath>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "tender/model/tender_document.h"

namespace velkui {

namespace {

// Numbered texts of the refusals.
constexpr unsigned kKeinAufbau = 30880;
constexpr unsigned kVorAufbau = 30881;
constexpr unsigned kPositionFremd = 30882;
constexpr unsigned kBelegungenFalsch = 30883;
constexpr unsigned kUnlesbar = 30884;
constexpr unsigned kAufbauDoppelt = 30885;
constexpr unsigned kDurchmFalsch = 30886;
constexpr unsigned kVerbstueckOhneWrz = 30887;

constexpr double kDurchmMaxM = 100.0;  // [m] a diameter beyond this is no diameter

// The value of a text option; empty when absent.
std::string Text(const CTagParser& tag, const char* name) {
  std::string v;
  tag.GetOption(name, v);
  return v;
}

// A value in quotes as the tag writer writes it.
std::string Q(const std::string& s) { return TagValueText(s); }

}  // namespace

// Clearing before resizing gives all records their default values; resizing alone would keep the
// data of earlier ones. A count of zero or less gives an empty list.
void CLasBelegung::CreateWrzListe(int n) {
  Waermeerzeuger.clear();
  Waermeerzeuger.resize(static_cast<std::size_t>(n > 0 ? n : 0));
  for (int i = 0; i < Belegungen(); ++i) Waermeerzeuger[static_cast<std::size_t>(i)].Index = i;
}

// Spreads the connection data of record `von` to the others. What describes the appliance itself,
// such as type, fuel and rated output, stays with each record. An index outside the list changes
// nothing.
void CLasBelegung::UebernehmeVerbindung(int von) {
  if (von < 0 || von >= Belegungen()) return;
  const CLasWrzDaten quelle = Waermeerzeuger[static_cast<std::size_t>(von)];
  const int letzter = Belegungen() - 1;
  for (auto& r : Waermeerzeuger) {
    if (r.Index == von) continue;
    r.AnzahlB45 = quelle.AnzahlB45;
    r.AnzahlPW = quelle.AnzahlPW;
    r.AnzahlPWM = quelle.AnzahlPWM;
    r.DurchmAnschluss = quelle.DurchmAnschluss;
    r.GestrLaenge = quelle.GestrLaenge;
    r.VerbSystem = quelle.VerbSystem;
    // The last record keeps its distance, because it is the topmost one and its section takes its
    // length from HoeheOben.
    if (r.Index != letzter) r.Abstand = quelle.Abstand;
  }
}

// AUFBAU must come exactly once and before ABSCHNITT, WRZ and VERBSTUECK, since it creates the
// records they fill; PROJEKT may stand anywhere. Tags with other names are passed over. After a
// refusal `out` can hold what was read up to then, so it counts only when the result is true.
bool LeseLasTransfer(std::string_view text, CLasTransfer& out, std::string& fehler) {
  out = CLasTransfer{};
  fehler.clear();
  CLasBelegung& b = out.Belegung;
  bool aufbau = false;
  int aktuell = -1;  // index of the record the last ABSCHNITT or WRZ chose
  // The working diameter holds if no section gives one; with several sections the last one read
  // decides.
  double durchm = kLasArbeitsDurchm;
  CTagParser tag;
  int pos = 0;
  // The record a POS or BELEGUNG option names; -1 after setting the refusal.
  auto datensatz = [&](const char* option) {
    const int nr = tag.GetIntOption(option, 1);
    if (nr < 1 || nr > b.Belegungen()) {
      fehler = FormatString(kPositionFremd, {tag.GetName(), option, nr, b.Belegungen()});
      return -1;
    }
    return nr - 1;
  };
  for (;;) {
    if (!tag.ReadTag(text, pos)) {
      // The text ends, or a zero byte ends it as it ends a C string; anything else is a broken tag.
      if (tag.GetError() != TagError::NoTag && tag.GetError() != TagError::ControlCharacter) {
        // Positions are reported counting from 1.
        fehler = FormatString(kUnlesbar, {tag.GetErrorPos() + 1});
        return false;
      }
      // An error position at or beyond the text's size also counts as the end; only a non-zero
      // byte inside the text is refused.
      if (tag.GetError() == TagError::ControlCharacter && static_cast<std::size_t>(tag.GetErrorPos()) < text.size() &&
          text[static_cast<std::size_t>(tag.GetErrorPos())] != '\0') {
        fehler = FormatString(kUnlesbar, {tag.GetErrorPos() + 1});
        return false;
      }
      break;
    }
    // End tags do not reset `aktuell`, so a VERBSTUECK belongs to the record chosen last, whether
    // that was by ABSCHNITT or by WRZ.
    if (tag.IsEndTag()) continue;
    const std::string name = tag.GetName();
    if (name == "AUFBAU") {
      if (aufbau) {
        fehler = LoadString(kAufbauDoppelt);
        return false;
      }
      const int n = tag.GetIntOption("BELEGUNGEN", 1);
      // Checked before the list is made, so the text cannot ask for more than kLasBelegungenMax
      // records.
      if (n < 1 || n > kLasBelegungenMax) {
        fehler = FormatString(kBelegungenFalsch, {n, kLasBelegungenMax});
        return false;
      }
      b.CreateWrzListe(n);
      aufbau = true;
    } else if (name == "PROJEKT") {
      // Only kept here; LasUebernahme applies the project tags once the whole text has been
      // accepted.
      out.Projekte.push_back(tag);
    } else if (name == "ABSCHNITT" || name == "WRZ" || name == "VERBSTUECK") {
      if (!aufbau) {
        fehler = FormatString(kVorAufbau, {name});
        return false;
      }
      if (name == "ABSCHNITT") {
        const int i = datensatz("POS");
        if (i < 0) return false;
        const double d = tag.GetNumOption("DURCHM", 0.18);
        // The negated form also refuses a value that is not a number, for which both comparisons
        // are false.
        if (!(d >= 0.0 && d <= kDurchmMaxM)) {
          // The message quotes the option as it stands in the text, not the number read from it.
          fehler = FormatString(kDurchmFalsch, {name, Text(tag, "DURCHM")});
          return false;
        }
        b.GesamtHoehe = tag.GetNumOption("WIRKSAM", 1.0);
        durchm = d;
        const double gestreckt = tag.GetNumOption("GESTRECKT", 1.0);
        b.Waermeerzeuger[static_cast<std::size_t>(i)].Abstand = gestreckt;
        // The highest position also sets the top height: with three occupancies that is POS=3,
        // where i is 2.
        if (i + 1 == b.Belegungen()) b.HoeheOben = gestreckt;
        aktuell = i;
      } else if (name == "VERBSTUECK") {
        if (aktuell < 0) {
          fehler = LoadString(kVerbstueckOhneWrz);
          return false;
        }
        b.Waermeerzeuger[static_cast<std::size_t>(aktuell)].GestrLaenge = tag.GetNumOption("GESTRECKT", 1.0);
      } else {
        const int i = datensatz("BELEGUNG");
        if (i < 0) return false;
        CLasWrzDaten& r = b.Waermeerzeuger[static_cast<std::size_t>(i)];
        tag.GetOption("TYP", r.Typ);
        tag.GetOption("HERSTELL", r.Hersteller);
        tag.GetOption("BRENNSTOFF", r.Brennstoff);
        tag.GetOption("BAUJAHR", r.Baujahr);
        tag.GetOption("PWU", r.PWU);
        r.DurchmAnschluss = tag.GetNumOption("DURCHM", 0.18);
        r.NennWL = tag.GetNumOption("NENNWL", 0.0);
        r.TW = tag.GetNumOption("TW", 0.0);
        aktuell = i;
      }
    }
  }
  if (!aufbau) {
    fehler = LoadString(kKeinAufbau);
    return false;
  }
  // Rounded, not cut: 0.18 is stored a hair below its value and would lose a millimetre.
  b.Durchm = static_cast<int>(std::lround(durchm * 1000.0));
  return true;
}

// The three numbers listed have codes of their own; any other system is written as 999.
int LasSystemCode(int systemNr) {
  switch (systemNr) {
    case 80: return 21;
    case 76: return 20;
    case 60: return 22;
    default: return 999;
  }
}

// Writes the project, then the build-up, then one section per occupancy with its connecting piece
// and its appliance nested inside. Texts that come from the project or the records go through Q
// before they are placed between quotes.
std::string GetAbgasanlageText(const CLasBelegung& b, const velk::CProjekt& p) {
  const int n = b.Belegungen();
  // The diameter is kept in whole millimetres and written in metres: 180 becomes 0.18.
  const double d = b.Durchm / 1000.0;
  std::string t = "<ABGASANLAGE FORMAT=1 ERZEUGER=\"ZEDIVO\">";
  t += FormatText(
      "<PROJEKT NUMMER=\"%s\" BEARBEITER=\"%s\" DATUM=\"%s\" KDNR=\"%s\" MATCHCODE=\"%s\" VERTNR=\"%s\" RABATT=\"%s\" ",
      {Q(p.ProjektNr.m_strWert), Q(p.Bearbeiter.m_strWert), Q(p.Datum.m_strWert), Q(p.EKdNr.m_strWert),
       Q(p.EMatchcode.m_strWert), Q(p.VertNr.m_strWert), Q(p.ERabattgruppe.m_strWert)});
  t += FormatText("ENAME1=\"%s\" ENAME2=\"%s\" ESTR=\"%s\" EPLZ=\"%s\" EORT=\"%s\" ",
                  {Q(p.EName1.m_strWert), Q(p.EName2.m_strWert), Q(p.EStrasse.m_strWert), Q(p.EPlz.m_strWert),
                   Q(p.EOrt.m_strWert)});
  t += FormatText("SNAME1=\"%s\" SNAME2=\"%s\" SSTR=\"%s\" SPLZ=\"%s\" SORT=\"%s\">",
                  {Q(p.SName1.m_strWert), Q(p.SName2.m_strWert), Q(p.SStrasse.m_strWert), Q(p.SPlz.m_strWert),
                   Q(p.SOrt.m_strWert)});
  t += FormatText(
      "<AUFBAU BELEGUNGEN=%d ABSCHNITTE=%d TYP=\"AL\" LAS=\"JA\" AUSSEN=0 SCHACHT=\"JA\" SANIERUNG=\"NEIN\" "
      "HINTERLUFT=\"NEIN\" AUFSATZ=0 NLV=0 NLVORT=0 DHZ=0>",
      {n, n});
  for (int i = 1; i <= n; ++i) t += FormatText("<BELEGUNG POS=%d ANZAHL=1>", {i});
  t += "</AUFBAU>";
  // Sections are written from the top down, so three occupancies appear as 3, 2, 1.
  for (int pnr = n; pnr >= 1; --pnr) {
    const CLasWrzDaten& r = b.Waermeerzeuger[static_cast<std::size_t>(pnr - 1)];
    // The topmost section takes its length from HoeheOben, the others from the distance in their
    // own record.
    const double laenge = pnr == n ? b.HoeheOben : r.Abstand;
    t += FormatText(
        "<ABSCHNITT POS=%d SYSTEM=%d SYSTEM_S=0 GESTRECKT=%f WIRKSAM=%f LUES=0.00 QFORM=\"RUND\" DURCHM=%f "
        "DURCHM2=0.000 ISOLIERUNG=\"NEIN\" WA=0.000000>",
        {pnr, LasSystemCode(b.SystemNr), laenge, b.GesamtHoehe, d});
    t += "<WIDERSTAND ANZAHL=1 TYP=\"ABZWEIGE\" BEZEICHNUNG=\"\" WINKEL=87.0 DURCHM=0>";
    // A concentric connecting piece gets the fixed diameter; the WRZ tag below still carries the
    // record's own connection diameter.
    const double verbDurchm = r.VerbSystem == kLasVerbSystemKonzentrisch ? kLasKonzentrischDurchm : r.DurchmAnschluss;
    t += FormatText(
        "<VERBSTUECK BELEGUNG=%d POS=1 SYSTEM=%d GESTRECKT=%f WIRKSAM=%f QFORM=\"RUND\" DURCHM=%f DURCHM2=0.000 "
        "ISOLIERUNG=\"???\" PWU=\"JA\" WA=0.000000>",
        {pnr, LasSystemCode(r.VerbSystem), r.GestrLaenge, r.GestrLaenge, verbDurchm});
    // Resistances with a count of zero are left out rather than written with ANZAHL=0.
    if (r.AnzahlB45 > 0)
      t += FormatText("<WIDERSTAND ANZAHL=%d TYP=\"BOGEN\" BEZEICHNUNG=\"Bogen 45°\" WINKEL=45.0 DURCHM=0>",
                      {r.AnzahlB45});
    if (r.AnzahlPW > 0)
      t += FormatText("<WIDERSTAND ANZAHL=%d TYP=\"KNICK\" BEZEICHNUNG=\"PW\" WINKEL=87.0 DURCHM=0>", {r.AnzahlPW});
    if (r.AnzahlPWM > 0)
      t += FormatText("<WIDERSTAND ANZAHL=%d TYP=\"KNICK\" BEZEICHNUNG=\"PWM\" WINKEL=87.0 DURCHM=0>", {r.AnzahlPWM});
    t += "</VERBSTUECK>";
    t += FormatText(
        "<WRZ BELEGUNG=%d POS=1 QFORM=\"RUND\" DURCHM=%f DURCHM2=0.000 TYP=\"%s\" HERSTELL=\"%s\" BRENNSTOFF=\"%s\" "
        "BAUJAHR=\"%s\" FEUERRAUM=0.0000 NENNWL=%f PWU=\"%s\" TW=%f>",
        {pnr, r.DurchmAnschluss, Q(r.Typ), Q(r.Hersteller), Q(r.Brennstoff), Q(r.Baujahr), r.NennWL, Q(r.PWU), r.TW});
    t += "</ABSCHNITT>";
  }
  t += "</ABGASANLAGE>";
  return t;
}

// Each way out stores its outcome in m_nLetzteUebernahme as well as returning it, so the two
// agree.
velk::Uebernahme LasUebernahme(CVelkProgramm& app, const std::string& text, const LasDialog& dialog) {
  CLasTransfer transfer;
  std::string fehler;
  if (!LeseLasTransfer(text, transfer, fehler)) {
    app.Melde(fehler, MB_OK | MB_ICONEXCLAMATION);
    return app.m_nLetzteUebernahme = velk::Uebernahme::Verweigert;
  }
  // The project data stay in the tender also when the user cancels afterwards.
  for (const CTagParser& projekt : transfer.Projekte) velk::LeseProjektTag(app, projekt);
  // A missing dialog counts as cancelled, so nothing is converted without the user's choice.
  if (!dialog || !dialog(transfer.Belegung)) return app.m_nLetzteUebernahme = velk::Uebernahme::Abgebrochen;
  // The options are derived from the text that is converted: the user may have chosen another
  // system than the transfer's.
  const std::string gebaut = GetAbgasanlageText(transfer.Belegung, app.Dokument().Projekt);
  app.Ansicht().ZurListe();
  return app.m_nLetzteUebernahme = app.Konvertiere(gebaut, 0);
}

}  // namespace velkui
