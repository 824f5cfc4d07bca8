// The surface-temperature report: its print run, variables, result table and drawings.
#include "exchange/print_surface_temperature.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "calc/surface_temperature.h"
#include "document/calc_document.h"
#include "exchange/report_drawing.h"
#include "exchange/report_forms.h"
#include "exchange/report_print_job.h"
#include "exchange/report_variables.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/report/expression.h"

namespace rep = plat::report;

namespace {

// The shared header variables go straight into the job.
class JobKontext : public CDruckKontext {
 public:
  // Holds only a reference, so the job must outlive the context; both users create it as a local
  // beside the job.
  explicit JobKontext(rep::Job& job) : job_(job) {}
  void DefiniereVariable(const std::string& name, const std::string& inhalt, Art art) override {
    job_.DefineVariable(name, inhalt,
                        art == Art::JANEIN ? rep::ValueKind::Boolean
                        : art == Art::ZAHL ? rep::ValueKind::Number
                        : art == Art::RTF  ? rep::ValueKind::RichText
                                           : rep::ValueKind::Text);
  }
  // The kind is ignored here; fields go in with the job's default kind.
  void DefiniereFeld(const std::string& name, const std::string& inhalt, Art) override {
    job_.DefineField(name, inhalt);
  }

 private:
  rep::Job& job_;
};

}  // namespace

COFTDruck::COFTDruck(rep::OwnerWindow parent) : CDruckauftrag(parent) {}

COFTDruck::~COFTDruck() = default;

// Replaces the first occurrence of each placeholder, whatever its case. The search runs in an
// upper-case copy of equal length, so the position found also fits the original: in "Nr. @prjnr@"
// it is 4, and with number 17 the text becomes "Nr. 17". Placeholders passed to the helper must be
// in capitals.
void COFTDruck::ReplacePlatzhalter(std::string& text, CZenthorDoc& doc) {
  const CProjekt& p = doc.m_Projekt;
  auto ersetze = [&text](const std::string& platzhalter, const std::string& durch) {
    std::string gross = text;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes above 127 can be.
    for (char& c : gross) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t pos = gross.find(platzhalter);
    if (pos != std::string::npos) text.replace(pos, platzhalter.size(), durch);
  };
  ersetze("@PRJNR@", p.m_Nummer.m_strWert);
  // A salutation of "-" stands for none and is replaced by nothing.
  ersetze("@ANREDE@", p.m_Anrede.m_strWert == "-" ? std::string() : p.m_Anrede.m_strWert);
  ersetze("@ANREDENAME@", p.m_EAnsprech.m_strWert);
  std::replace(text.begin(), text.end(), '\r', ' ');
}

void COFTDruck::DefineKopfVariablen(CZenthorDoc& doc) {
  // Opens the variable definitions, so this method has to run before the other variables are
  // defined; OpenJob calls it first.
  m_pJob->DefineVariableStart();
  JobKontext k(*m_pJob);
  DefiniereKopfVariablen(k, doc);
}

int COFTDruck::OpenJob(std::string& projekt, CZenthorDoc& doc) {
  projekt = ZntFormularPfad(ZntFormular::Oberflaeche);
  const int formArt = ZntFormularArt();
  rep::Job& job = OeffneAuftrag(false);
  CZenthorDoc* dok = &doc;
  // The callback keeps the address of the member, not its value. It therefore sees the check set
  // by Drucken and null once that run has ended.
  const COberflTemp** check = &m_pCheck;
  job.SetCallback([dok, check](rep::Notice& n) { return NotifyCallback(n, *dok, *check); });

  DefineKopfVariablen(doc);
  JobKontext k(job);
  DefiniereProduktVariablen(k, doc);
  // Start values for the form. PrintZeilen later switches OberflaechenT and RaumLuftSeite1 to "1",
  // and Drucken switches Bemerk to "0" after the remark.
  job.DefineVariable("RaumLuft", "0");
  job.DefineVariable("OberflaechenT", "0");
  rep::Picture bild;
  bild.drawing = [](rep::Canvas& c, const rep::Rect& r) { ZeichneOberflaechenSkizze(c, r); };
  job.DefineVariable("BmpOFT", std::move(bild));
  job.DefineVariable("RaumLuftSeite1", "0");
  job.DefineVariable("Sauger", "0");

  DefiniereTabellenFelder(job);
  job.DefineVariable("FormArt", std::to_string(formArt), rep::ValueKind::Number);
  job.DefineVariable("FktNW", "0");
  job.DefineVariable("Bemerk", "1");
  return 0;
}

// Runs the whole report: open the job, choose the target, start, print the remark, then the result
// table, then end the job. Returns 0 on success and also when the user cancels the options dialog;
// errors are negative or go through Fehler.
int COFTDruck::Drucken(int modus, CZenthorDoc& doc, COberflTemp& check, const std::string& formatArg,
                       const std::string& dateiArg, const std::string& ordnerArg) {
  m_strFehler.clear();
  m_pCheck = &check;
  // Clears m_pCheck on every way out, early returns included, so that the callback is not left
  // with a pointer to the caller's check object.
  struct Ende {
    const COberflTemp*& p;
    ~Ende() { p = nullptr; }
  } ende{m_pCheck};
  // Working copies, because mode 6 empties them.
  std::string format = formatArg, datei = dateiArg, ordner = ordnerArg;
  const int designer = plat::GetProfileInt("LuL", "Designer", 0);
  std::string projekt;
  if (OpenJob(projekt, doc) < 0 || !m_pJob) return Fehler(CZntPrint::FEHLER_JOB, LoadString(10091));
  rep::Job& job = *m_pJob;

  rep::Destination ziel = rep::Destination::Export;
  bool dialog = false;
  switch (modus) {
    case 0:
    case 7: break;
    case 1:
    case 2:
    case 3: ziel = rep::Destination::Printer; break;
    case 5: ziel = rep::Destination::Preview; break;
    case 6: {
      ziel = rep::Destination::Printer;
      CZntPrint::SetPrinter(job, projekt, format);
      format.clear();
      datei.clear();
      ordner.clear();
      break;
    }
    // Modes not listed above, such as 4, keep Export as target and ask the user for the options
    // once the job has started.
    default: dialog = true; break;
  }
  // An empty format skips the export set-up; mode 6 relies on this after the printer choice.
  if (!format.empty() && !SetzeExport(job, format, datei, ordner))
    return Fehler(rep::kErrTarget, CZntPrint::FehlerText(rep::kErrTarget, "Export", 0, format.c_str()));
  int ergebnis = StarteDruck(projekt, ziel, format, designer != 0, "PRN;FILE;HTML;RTF;PDF", 151, "OFTprint");
  if (ergebnis < 0) return ergebnis;
  WaehleDrucker(modus, format);
  if (dialog && !OptionenBestaetigt(doc.m_Projekt.m_Nummer.m_strWert)) return 0;

  std::string bemerkung = doc.m_Bemerkung.m_strWert;
  ReplacePlatzhalter(bemerkung, doc);
  int r = job.Print();
  job.DefineField("Bemerkung", bemerkung, rep::ValueKind::RichText);
  // A full page is answered with a new page and another try at the same record. The upper limit
  // keeps a record that never fits from looping forever.
  for (int n = 0; n < 10000 && (r = job.PrintFields()) == rep::kPageFull; ++n) job.Print();
  job.DefineVariable("Kopfdruck", "0");
  job.DefineVariable("Bemerk", "0");
  r = PrintZeilen(check);
  // The job is ended even if the table failed, and only then are both results examined, the
  // table's first. A page still reported full after the retries does not count as an error.
  ergebnis = job.PrintEnd();
  BeendeAusgabe(ziel, 231, "OFTprint");
  if (r < 0 && r != rep::kPageFull) return Fehler(r, job.LastError());
  if (ergebnis < 0) return Fehler(ergebnis, job.LastError());
  return 0;
}

// Prints the picture record first and then the lines produced by the check, grouped by the first
// two characters of their number. Returns the last print result; a real error stops the table at
// once and leaves PrintEnd to Drucken.
int COFTDruck::PrintZeilen(COberflTemp& check) {
  rep::Job& job = *m_pJob;
  job.DefineVariable("OberflaechenT", "1");
  job.DefineVariable("OberflaechentSeite1", "0");
  job.Print();
  // the sketch and the check's diagram are the first record; the callback draws them
  job.DefineField("InfoFlag", "6", rep::ValueKind::Number);
  job.DefineField("Header", "");
  for (int n = 0; n < 10 && job.PrintFields() == rep::kPageFull; ++n) job.Print();
  // The list is a member, so lines of an earlier run are removed before the check adds its own.
  m_arrZeilen.DeleteAll();
  int zeile = 0;
  check.Ausgabe(zeile, m_arrZeilen);
  std::string gruppe;
  bool erste = true;
  int r = rep::kOk;
  for (CObject* o : m_arrZeilen) {
    auto* z = dynamic_cast<CAusgabeZeile*>(o);
    if (z == nullptr) continue;
    // Numbers "1.", "1.1" and "2." give the keys "1.", "1." and "2.": the first and third line
    // become headers, the second is printed under the first.
    const std::string schluessel = z->m_strNummer.substr(0, 2);
    // The extra flag is needed because the group starts empty and would match a first line without
    // a number.
    if (erste || schluessel != gruppe) {
      erste = false;
      job.DefineField("Header", z->m_strText);
      job.DefineField("LineNummer", z->m_strNummer);
      gruppe = schluessel;
      // A header line only sets fields for the lines that follow; it does not print a record
      // itself.
      continue;
    }
    const int level = z->m_nLevel;
    // InfoFlag tells the form which kind of line to print. Levels 2 to 4 pass through as their own
    // flag with one text, level 0 is a full row with unit and five values, and other levels become
    // flag 1 with two texts.
    if (level == 2 || level == 3 || level == 4) {
      job.DefineField("Info1", z->m_strText);
      job.DefineField("InfoFlag", std::to_string(level), rep::ValueKind::Number);
    } else if (level != 0) {
      job.DefineField("Info1", z->m_strText);
      job.DefineField("Info2", z->m_strWert1);
      job.DefineField("InfoFlag", "1", rep::ValueKind::Number);
    } else {
      job.DefineField("InfoFlag", "0", rep::ValueKind::Number);
      job.DefineField("Bezeichnung", z->m_strText);
      job.DefineField("Einheit", z->m_strEinheit);
      job.DefineField("Wert1", z->m_strWert1);
      job.DefineField("Wert2", z->m_strWert2);
      job.DefineField("Wert3", z->m_strWert3);
      job.DefineField("Wert4", z->m_strWert4);
      job.DefineField("Wert5", z->m_strWert5);
    }
    for (int n = 0; n < 1000 && (r = job.PrintFields()) == rep::kPageFull; ++n) {
      // Set before the new page is begun, so the form can tell a continuation page from the first
      // one.
      job.DefineVariable("RaumLuftSeite1", "1");
      job.Print();
    }
    if (r < 0 && r != rep::kPageFull) return r;
  }
  for (int n = 0; n < 1000 && (r = job.PrintFieldsEnd()) == rep::kPageFull; ++n) {
  }
  return r;
}

// Draws what the form leaves to the program. The table-line branch returns in all cases, so the
// second test for "OFTDruck" further down concerns only a form object of that name.
rep::NoticeAnswer COFTDruck::NotifyCallback(rep::Notice& n, CZenthorDoc& doc, const COberflTemp* check) {
  if (n.kind == rep::NoticeKind::TableLine) {
    if (n.name != "OFTDruck" || n.canvas == nullptr) return rep::NoticeAnswer::Default;
    // Tested before anything is drawn: top 2000 with height 700 and limit 2600 gives 2700, so the
    // record is refused for this page.
    if (n.rect.top + n.usedHeight > n.bottomLimit) return rep::NoticeAnswer::NoRoom;
    const double luecke = 40;  // [logical units] between the two pictures
    // A width of 1640 gives two frames of 800, the left from 0 to 800 and the right from 840 to
    // 1640.
    const double halb = (n.rect.Width() - luecke) / 2;
    const rep::Rect links{n.rect.left, n.rect.top, n.rect.left + halb, n.rect.top + n.usedHeight - 20};
    const rep::Rect rechts{links.right + luecke, links.top, n.rect.right, links.bottom};
    n.canvas->Save();
    n.canvas->SetPen({{150, 150, 150, 255}, 2, rep::LineStyle::Solid});
    n.canvas->DrawRectangle(links);
    n.canvas->DrawRectangle(rechts);
    n.canvas->Restore();
    // The sketch is inset by 20 units to stay off the frame; the diagram gets the full frame
    // because it keeps margins of its own.
    ZeichneOberflaechenSkizze(*n.canvas, {links.left + 20, links.top + 20, links.right - 20, links.bottom - 20});
    if (check != nullptr) ZeichneOberflaechenDiagramm(*check, *n.canvas, rechts);
    return rep::NoticeAnswer::Handled;
  }
  const bool vorher = n.phase == rep::Phase::Before;
  if (n.name == "FunktionSkizzeMF") {
    if (!vorher) return rep::NoticeAnswer::Default;
    const CReportZeichner& z = GetReportZeichner();
    // The drawing hook may be unset; the object then stays empty but still counts as handled.
    if (z.schemaMehrfach && n.canvas) z.schemaMehrfach(doc, *n.canvas, n.rect, doc.m_SKopf.GetHauptErgebnisIndex());
    return rep::NoticeAnswer::Handled;
  }
  if (n.name == "OFTDruck") {
    // Drawn in the phase after the object, so the diagram lies on top of the object's own output.
    if (vorher || check == nullptr || n.canvas == nullptr) return rep::NoticeAnswer::Default;
    ZeichneOberflaechenDiagramm(*check, *n.canvas, n.rect);
    return rep::NoticeAnswer::Default;
  }
  if (n.name == "FUSS" || n.name == "Watermark") return CZntPrint::NotifyCallback(n, doc);
  return rep::NoticeAnswer::Default;
}

void ZeichneOberflaechenSkizze(rep::Canvas& c, const rep::Rect& r) {
  // The sketch fills the box at a width-to-height ratio of about 1.38: building component below,
  // insulation on it, the flue standing in the corner.
  const double w = r.Width(), h = r.Height();
  // Positions are fractions of the box, so the sketch scales with it: with left edge 100 and width
  // 1000, X(0.25) is 350.
  auto X = [&](double f) { return r.left + f * w; };
  auto Y = [&](double f) { return r.top + f * h; };
  c.Save();
  c.ClipTo(r);
  c.SetPen({{40, 40, 40, 255}, std::max(1.0, w / 300), rep::LineStyle::Solid});
  // (3) building component: a wall on the left and a floor
  c.SetBrush({{200, 200, 200, 255}, false});
  c.DrawRectangle({X(0.05), Y(0.05), X(0.17), Y(0.9)});
  // (2) insulating layer
  c.SetBrush({{250, 230, 150, 255}, false});
  c.DrawRectangle({X(0.17), Y(0.05), X(0.25), Y(0.9)});
  // (1) the flue, with its wall
  c.SetBrush({{170, 170, 180, 255}, false});
  c.DrawRectangle({X(0.25), Y(0.15), X(0.7), Y(0.9)});
  c.SetBrush({{255, 255, 255, 255}, false});
  // The white interior is painted over the grey flue, and what remains visible around it is the
  // wall. Swapping the two rectangles would hide the interior.
  c.DrawRectangle({X(0.31), Y(0.23), X(0.64), Y(0.84)});
  // (4) the point of the surface temperature
  c.SetBrush({{200, 40, 40, 255}, false});
  // Taken from the shorter side so that the mark stays a circle in a box of any shape: 1000 by 500
  // gives a radius of 12.5. It is centred on the border between component and insulation and must
  // be drawn after both.
  const double d = std::min(w, h) * 0.025;
  c.DrawEllipse({X(0.17) - d, Y(0.5) - d, X(0.17) + d, Y(0.5) + d});
  rep::Font f;
  f.height = std::max(20.0, h * 0.06);
  c.SetFont(f);
  c.SetTextColour({0, 0, 0, 255});
  c.DrawText("te", {X(0.475), Y(0.53)}, rep::kAlignCenter | rep::kAlignMiddle);
  c.DrawText("(1)", {X(0.8), Y(0.3)}, rep::kAlignLeft | rep::kAlignMiddle);
  c.DrawLine({X(0.79), Y(0.3)}, {X(0.67), Y(0.3)});
  c.DrawText("(2)", {X(0.21), Y(0.02)}, rep::kAlignCenter | rep::kAlignTop);
  c.DrawText("(3)", {X(0.11), Y(0.02)}, rep::kAlignCenter | rep::kAlignTop);
  c.DrawText("(4)", {X(0.8), Y(0.5)}, rep::kAlignLeft | rep::kAlignMiddle);
  c.SetPen({{200, 40, 40, 255}, std::max(1.0, w / 400), rep::LineStyle::Dash});
  // The leader ends at the right edge of the mark, not at its centre.
  c.DrawLine({X(0.79), Y(0.5)}, {X(0.17) + d, Y(0.5)});
  c.Restore();
}

void ZeichneOberflaechenDiagramm(const COberflTemp& check, rep::Canvas& c, const rep::Rect& r) {
  // Temperatures at the layer boundaries from the heat flow through the series of resistances.
  const double rs[3] = {check.m_dR1, check.m_dR2, check.m_dR3};
  // A coefficient of 0 or less counts as no surface resistance, which avoids the division by zero.
  const double ri = check.m_dAlphaI > 0 ? 1.0 / check.m_dAlphaI : 0.0;
  const double ra = check.m_dAlphaA > 0 ? 1.0 / check.m_dAlphaA : 0.0;
  const double summe = ri + rs[0] + rs[1] + rs[2] + ra;
  std::vector<double> t{check.m_dTe};
  if (summe > 0 && std::isfinite(summe)) {
    // Each layer lowers the temperature by heat flow times resistance. With 200 inside, 20
    // outside, both coefficients 10 and layers of 1, 0.5 and 0.1, the sum is 1.8 and q is 100,
    // giving 200, 190, 90, 40, 30 and 20. Without a usable sum only the two end temperatures
    // remain.
    const double q = (check.m_dTe - check.m_dTu) / summe;  // [W/m²]
    double tt = check.m_dTe - q * ri;
    t.push_back(tt);
    for (double x : rs) {
      tt -= q * x;
      t.push_back(tt);
    }
  }
  t.push_back(check.m_dTu);
  double tmin = *std::min_element(t.begin(), t.end()), tmax = *std::max_element(t.begin(), t.end());
  for (double x : t) {
    // Leaves before Save, so there is no canvas state to restore; the minimum and maximum found
    // above are not used in that case.
    if (!std::isfinite(x)) return;
  }
  // Keeps the scale at least one degree high, since Y divides by this span.
  if (tmax - tmin < 1) tmax = tmin + 1;
  const double links = r.left + 120, unten = r.bottom - 60, oben = r.top + 40, rechts = r.right - 20;
  // The margins take 140 units of width and 100 of height; a smaller box gets no diagram.
  if (rechts <= links || unten <= oben) return;
  c.Save();
  c.ClipTo(r);
  rep::Font f;
  f.height = 30;
  c.SetFont(f);
  c.SetPen({{0, 0, 0, 255}, 2, rep::LineStyle::Solid});
  c.DrawLine({links, oben}, {links, unten});
  c.DrawLine({links, unten}, {rechts, unten});
  // The lowest temperature lands on the bottom axis and the highest at the top, because y grows
  // downwards.
  auto Y = [&](double x) { return unten - (x - tmin) / (tmax - tmin) * (unten - oben); };
  c.DrawText(plat::report::FormatNumber(std::round(tmax)) + " °C", {links - 10, oben},
             rep::kAlignRight | rep::kAlignMiddle);
  c.DrawText(plat::report::FormatNumber(std::round(tmin)) + " °C", {links - 10, unten},
             rep::kAlignRight | rep::kAlignMiddle);
  std::vector<rep::Point> punkte;
  // The list holds at least the two end temperatures, so the divisor is 1 or more. Points are
  // evenly spaced, whatever the resistance of the layers: six points divide the width into fifths.
  const double schritt = (rechts - links) / double(t.size() - 1);
  for (std::size_t i = 0; i < t.size(); ++i) punkte.push_back({links + schritt * double(i), Y(t[i])});
  c.SetPen({{190, 30, 30, 255}, 4, rep::LineStyle::Solid});
  c.DrawPolyline(punkte);
  c.SetPen({{120, 120, 120, 255}, 1, rep::LineStyle::Dot});
  // Marks the inner boundaries only; with just the two end points no line is drawn.
  for (std::size_t i = 1; i + 1 < t.size(); ++i) c.DrawLine({punkte[i].x, oben}, {punkte[i].x, unten});
  c.DrawText("te", {punkte.front().x, unten + 10}, rep::kAlignCenter | rep::kAlignTop);
  c.DrawText("tu", {punkte.back().x, unten + 10}, rep::kAlignCenter | rep::kAlignTop);
  c.Restore();
}
