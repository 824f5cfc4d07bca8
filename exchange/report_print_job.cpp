// The print run of the calculation report: opening the job, the order of the pages and tables,
// the printer choice by mode, and the table rows built from the result lines.
#include "exchange/report_print_job.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "calc/document_query.h"
#include "document/calc_document.h"
#include "exchange/internal_values.h"
#include "exchange/report_forms.h"
#include "exchange/report_variables.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"

namespace rep = plat::report;

namespace {

// The text kind stands behind the switch, so TEXT and a value outside the enumeration both end as
// plain text.
rep::ValueKind Kind(CDruckKontext::Art art) {
  switch (art) {
    case CDruckKontext::Art::ZAHL: return rep::ValueKind::Number;
    case CDruckKontext::Art::JANEIN: return rep::ValueKind::Boolean;
    case CDruckKontext::Art::RTF: return rep::ValueKind::RichText;
    case CDruckKontext::Art::TEXT: break;
  }
  return rep::ValueKind::Text;
}

// Program name as the printer definition files carry it: the executable's name without extension.
std::string ProgrammName() {
  std::string name = "qk13384";
  char buf[4096];
  // readlink does not terminate the buffer, so the string is built from the returned length. If
  // the call fails, the preset name stays and the printer definition files still get a usable
  // name. stem() drops just the last extension.
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n > 0) name = std::filesystem::path(std::string(buf, static_cast<std::size_t>(n))).stem().string();
  return name;
}

// String 195 "Es ist ein Fehler %ld bei %s (%ld, %s) aufgetreten !" filled in.
std::string Fehlertext195Impl(long code, const char* wo, long zeile, const char* quelle) {
  // The values go in by position, not by type: the first placeholder takes the code, the second
  // the place, the third the line, and each later one the source. A placeholder is "%", then any
  // run of "l" or digits, then "d" or "s"; for "%ld" the inner loop steps over "l" and stops at
  // "d". A "%" that does not fit this pattern is copied unchanged.
  std::string t = LoadString(195);
  std::string out;
  int feld = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '%' && i + 1 < t.size()) {
      std::size_t j = i + 1;
      while (j < t.size() && (t[j] == 'l' || std::isdigit(static_cast<unsigned char>(t[j])))) ++j;
      if (j < t.size() && (t[j] == 'd' || t[j] == 's')) {
        switch (feld++) {
          case 0: out += std::to_string(code); break;
          case 1: out += wo; break;
          case 2: out += std::to_string(zeile); break;
          default: out += quelle; break;
        }
        i = j;
        continue;
      }
    }
    out += t[i];
  }
  return out;
}

// The verdicts read the document's calculated flag as its views show it; while the print runs it
// is the state the document holds.
class BerechnetWaehrendDruck {
 public:
  // The old flag is saved in the initializer list, before the body overwrites it. The destructor
  // puts it back, so the early returns of Print restore it as well.
  explicit BerechnetWaehrendDruck(CZenthorDoc& doc) : doc_(doc), alt_(doc.GetBerechnet()) {
    doc.SetBerechnet(doc.m_bBerechnet);
  }
  ~BerechnetWaehrendDruck() { doc_.SetBerechnet(alt_); }
  BerechnetWaehrendDruck(const BerechnetWaehrendDruck&) = delete;
  BerechnetWaehrendDruck& operator=(const BerechnetWaehrendDruck&) = delete;

 private:
  CZenthorDoc& doc_;
  int alt_;
};

}  // namespace

// --- the frame of a print job ----------------------------------------------------------------------

CDruckauftrag::~CDruckauftrag() = default;

std::vector<std::string> CDruckauftrag::Ausgabedateien() const {
  return m_pJob ? m_pJob->OutputFiles() : std::vector<std::string>{};
}

int CDruckauftrag::Seitenzahl() const { return m_pJob ? m_pJob->PageCount() : 0; }

// The text is stored before the message is shown, and the code is handed back so that a caller can
// report and leave in one return statement.
int CDruckauftrag::Fehler(int code, const std::string& text) {
  m_strFehler = text;
  QMessageBox(text, {}, MB_OK | MB_ICONEXCLAMATION);
  return code;
}

rep::Job& CDruckauftrag::OeffneAuftrag(bool alleVorschauAktionen) {
  try {
    m_strTempPfad = plat::PrivateTempFolder();
  } catch (const std::exception&) {
    // Without a private folder the job still opens; it is then given an empty preview folder
    // instead of failing the whole print.
    m_strTempPfad.clear();
  }
  // Assigning the new job destroys an earlier one, so references obtained from it end here.
  m_pJob = std::make_unique<rep::Job>(m_hOwner);
  rep::Job& job = *m_pJob;
  job.SetPreviewFolder(m_strTempPfad);
  if (alleVorschauAktionen) job.AllowAllPreviewActions();
  // These two come after the general permission, so saving and mailing stay blocked whichever way
  // the flag was set.
  job.ProhibitPreviewAction(rep::PreviewAction::SaveAs);
  job.ProhibitPreviewAction(rep::PreviewAction::SendMail);
  return job;
}

// Each text field is declared with its own name as first content. These are declarations for the
// form; DruckeZeilen replaces the contents row by row before it prints. InfoFlag is a number
// because it tells the form which row layout to use.
void CDruckauftrag::DefiniereTabellenFelder(rep::Job& job) {
  job.DefineFieldStart();
  for (const char* feld : {"Info1", "Info2", "LineNummer", "Bezeichnung", "Einheit", "Wert1", "Wert2", "Wert3", "Wert4",
                           "Wert5", "Header"}) {
    job.DefineField(feld, feld);
  }
  job.DefineField("InfoFlag", "1", rep::ValueKind::Number);
  job.DefineField("Bemerkung", "", rep::ValueKind::RichText);
}

bool CDruckauftrag::SetzeExport(rep::Job& job, std::string& format, const std::string& datei,
                                const std::string& ordner) {
  rep::Target t;
  // An unknown name leaves before any parameter is set, and `format` keeps the caller's spelling
  // for the error text.
  if (!rep::ParseTargetName(format, t)) return false;
  // The target's own name must replace the caller's spelling, because StarteDruck passes it to
  // SetTarget and WaehleDrucker compares it with "PDF".
  format = std::string(rep::TargetName(t));
  job.SetExportParameter(format, rep::kExportFile, datei);
  job.SetExportParameter(format, rep::kExportPath, ordner);
  job.SetExportParameter(format, rep::kExportQuiet, "1");
  if (t == rep::Target::Pdf) {
    job.SetExportParameter(format, rep::kPdfFontMode, "1");
  } else if (t == rep::Target::Jpeg) {
    // a planner's report keeps its grey table headings; black and white would drop them
    job.SetExportParameter(format, rep::kPictureBitsPerPixel, "24");
  }
  return true;
}

int CDruckauftrag::StarteDruck(const std::string& formular, rep::Destination ziel, const std::string& format,
                               bool designer, const char* angebot, long zeile, const char* quelle) {
  rep::Job& job = *m_pJob;
  // A designer that cannot be opened is reported but does not stop the run; the print goes on with
  // the form as it is.
  if (designer && job.DefineLayout("Designer", formular) < 0)
    QMessageBox("Der Formular-Designer konnte nicht aufgerufen werden.", {}, MB_OK | MB_ICONEXCLAMATION);
  int ergebnis = job.PrintStart(formular, ziel);
  if (ergebnis >= 0) {
    if (!format.empty()) {
      // The result of choosing the target replaces that of PrintStart, so a refused target takes
      // the same failure path below as a failed start.
      ergebnis = job.SetTarget(format);
    } else {
      job.SetOfferedTargets(angebot);
      job.SetDefaultTarget("RTF");
    }
  }
  if (ergebnis < 0) {
    std::string text = Fehlertext195Impl(ergebnis, "LlPrintStart", zeile, quelle);
    // The job's own message has to be read before the reset, which destroys the job. Afterwards
    // GetJob answers null and the list of output files is empty.
    if (!job.LastError().empty()) text += "\n" + job.LastError();
    m_pJob.reset();
    return Fehler(ergebnis, text);
  }
  return ergebnis;
}

// A printer set by name must not be overwritten, so that mode falls through both branches. An RTF
// export with mode 0 goes to the default printer, while a PDF export leaves the printer alone.
// This expects `format` in the spelling SetzeExport gave it.
void CDruckauftrag::WaehleDrucker(int modus, const std::string& format) {
  if (modus == CZntPrint::MODUS_DRUCKER1 || modus == CZntPrint::MODUS_DRUCKER2) {
    m_pJob->RestorePrinterConfiguration(CZntPrint::DruckerDatei(modus == CZntPrint::MODUS_DRUCKER1 ? 1 : 2));
  } else if (modus != CZntPrint::MODUS_DRUCKERNAME && format != "PDF") {
    m_pJob->SetPrinterToDefault();
  }
}

bool CDruckauftrag::OptionenBestaetigt(const std::string& projektNummer) {
  if (m_pJob->PrintOptionsDialog(LoadString(10625) + " " + projektNummer) >= 0) return true;
  // The print has already been started when the dialog appears, so a cancel must end it before the
  // job is dropped. The caller gets no error text, since cancelling is not a failure.
  m_pJob->PrintEnd();
  m_pJob.reset();
  return false;
}

// Expects PrintEnd to have run. A preview that cannot be shown is reported here but does not
// change the answer of Print. The preview files are removed after the display call has returned,
// and the printer is reset for each destination, not just for previews.
void CDruckauftrag::BeendeAusgabe(rep::Destination ziel, long zeile, const char* quelle) {
  rep::Job& job = *m_pJob;
  if (ziel == rep::Destination::Preview) {
    const int v = job.PreviewDisplay();
    if (v != 0) QMessageBox(Fehlertext195Impl(v, "LlPreviewDisplay", zeile, quelle), {}, MB_OK | MB_ICONEXCLAMATION);
    job.PreviewDeleteFiles();
  }
  job.SetPrinterToDefault();
}

// --- the calculation report ------------------------------------------------------------------------

std::string CZntPrint::FehlerText(long code, const char* wo, long zeile, const char* quelle) {
  return Fehlertext195Impl(code, wo, zeile, quelle);
}

// Any number other than 1 selects the second file.
std::string CZntPrint::DruckerDatei(int n) {
  // Per user: the program folder of an installation is not the user's to write.
  return plat::UserConfigFolder() + "/" + ProgrammName() + (n == 1 ? "_PRT_1.prt" : "_PRT_2.prt");
}

CZntPrint::CZntPrint(rep::OwnerWindow owner) : CDruckauftrag(owner) {}

CZntPrint::~CZntPrint() = default;

void CZntPrint::DefiniereVariable(const std::string& name, const std::string& inhalt, Art art) {
  if (m_pJob) m_pJob->DefineVariable(name, inhalt, Kind(art));
}

void CZntPrint::DefiniereFeld(const std::string& name, const std::string& inhalt, Art art) {
  if (m_pJob) m_pJob->DefineField(name, inhalt, Kind(art));
}

int CZntPrint::OpenJob(std::string& formular, CZenthorDoc& doc) {
  // The chimney top's result texts are enumerated once before the print variables (its own rule).
  {
    int* cursor = nullptr;
    std::string label, wert, einheit;
    // A negative main result index is raised to 0, so the enumeration starts from a valid lower
    // bound.
    const int index = std::max(0, doc.m_SKopf.GetHauptErgebnisIndex());
    // The texts are thrown away; the calls are made for their effect on the chimney top. The null
    // cursor starts the enumeration, a zero answer ends it, and the bound of 1000 stops one that
    // does not end.
    for (int n = 0; n < 1000 && doc.m_SKopf.GetWerteZeile(cursor, label, wert, einheit, index, 0) != 0; ++n) {
    }
  }
  formular = ZntFormularPfad(doc.IsMehrfach());
  const int formArt = ZntFormularArt();

  rep::Job& job = OeffneAuftrag(true);
  // The callback keeps a pointer to the document and not a copy, so the document must outlive the
  // job.
  CZenthorDoc* dok = &doc;
  job.SetCallback([dok](rep::Notice& n) { return NotifyCallback(n, *dok); });

  // This has to be the first declaration, because it also begins the variable list of the job;
  // variables declared earlier would precede that start.
  DefineKopfVariablen(doc);
  DefineProduktVariablen(doc);
  // The switches of the extra tables begin at 0. DefineRaumLuft and DefineSauger raise them when
  // their own pages start, so the earlier pages do not show those objects.
  DefiniereVariable("RaumLuft", "0", Art::JANEIN);
  DefiniereVariable("RaumLuftSeite1", "0", Art::JANEIN);
  DefiniereVariable("Sauger", "0", Art::JANEIN);
  // These three describe a single installation with one function result, so a multiple occupancy
  // leaves their variables undeclared here.
  if (!doc.IsMehrfach()) {
    DefineFunktionOK(doc);
    DefineNebenluft(doc);
    DefineWaermeerzeuger(doc);
  }

  DefiniereTabellenFelder(job);
  job.DefineVariable("SkizzeMETA", rep::Picture{});
  job.DefineVariable("SkizzeBMP", rep::Picture{});
  DefiniereVariable("FormArt", std::to_string(formArt), Art::ZAHL);
  // FktNW 0 and Bemerk 1 describe the first page. Print reverses both before it starts the
  // function-proof page.
  DefiniereVariable("FktNW", "0");
  DefiniereVariable("Bemerk", "1", Art::JANEIN);
  DefiniereVariable("MehrfachBelegung", doc.IsMehrfach() ? "1" : "0", Art::JANEIN);
  // the forms keep the schematic's box off the page while no drawer is registered
  const CReportZeichner& zeichner = GetReportZeichner();
  DefiniereVariable("SkizzeVorhanden",
                    (doc.IsMehrfach() ? bool(zeichner.schemaMehrfach) : bool(zeichner.schema)) ? "1" : "0",
                    Art::JANEIN);
  return 0;
}

bool CZntPrint::SetPrinter(rep::Job& job, const std::string& /*formular*/, const std::string& drucker) {
  return job.SetPrinter(drucker);
}

int CZntPrint::Print(int modus, CZenthorDoc& doc, const std::string& formatArg, const std::string& dateiArg,
                     const std::string& ordnerArg) {
  m_strFehler.clear();
  // One state of the settings for the whole job: the report's variables read the same settings
  // hundreds of times, and each read would otherwise ask the file system whether a file changed.
  const plat::ProfileSnapshot einstellungenFest;
  BerechnetWaehrendDruck berechnet(doc);
  // Working copies, because the run rewrites them: SetzeExport normalizes the format, and the
  // named-printer mode clears all three.
  std::string format = formatArg, datei = dateiArg, ordner = ordnerArg;
  const int designer = plat::GetProfileInt("LuL", "Designer", 0);
  const int detail = plat::GetProfileInt("LuL", "Detail", 0);
  const int formArt = ZntFormularArt();

  std::string formular;
  if (OpenJob(formular, doc) < 0 || !m_pJob) return Fehler(FEHLER_JOB, LoadString(10091));
  rep::Job& job = *m_pJob;

  rep::Destination ziel = rep::Destination::Export;
  switch (modus) {
    case MODUS_EXPORT:
    case MODUS_EMAIL: ziel = rep::Destination::Export; break;
    case MODUS_DRUCKER1:
    case MODUS_DRUCKER2:
    case MODUS_STANDARDDRUCKER: ziel = rep::Destination::Printer; break;
    case MODUS_VORSCHAU: ziel = rep::Destination::Preview; break;
    case MODUS_DRUCKERNAME: {
      ziel = rep::Destination::Printer;
      // In this mode the format argument is a printer name. It is moved out and cleared, since
      // otherwise SetzeExport would look for an export target of that name and the run would end
      // with a target error.
      const std::string drucker = format;
      format.clear();
      datei.clear();
      ordner.clear();
      SetPrinter(job, formular, drucker);
      break;
    }
    // The options dialog mode ends here too: it starts as an export, and StarteDruck offers the
    // list of targets because no format is given.
    default: ziel = rep::Destination::Export; break;
  }
  if (!format.empty() && !SetzeExport(job, format, datei, ordner))
    return Fehler(rep::kErrTarget, FehlerText(rep::kErrTarget, "Export", 0, format.c_str()));

  // The lines are collected before the print starts, and DruckeZeilen later reads them from the
  // context's list. DefineRaumLuft and DefineSauger empty that list, so the result table has to be
  // printed before them.
  SammleErgebnisZeilen(doc, detail);

  // The number and name at the end go into the error text as the place of the failure and have no
  // effect on the print.
  int ergebnis =
      StarteDruck(formular, ziel, format, designer != 0, "PRN;FILE;HTML;RTF;PICTURE_JPEG;PDF", 426, "zntprint");
  if (ergebnis < 0) return ergebnis;
  WaehleDrucker(modus, format);
  // True for mode 4, for modes above 7 and for negative ones. Modes 0 to 3 and 5 to 7 run without
  // a question.
  const bool dialog = modus == MODUS_OPTIONEN || modus > MODUS_EMAIL || modus < 0;
  if (dialog && !OptionenBestaetigt(doc.m_Projekt.m_Nummer.m_strWert)) return 0;

  // The placeholders are filled in a copy, so the document keeps its remark with the placeholders
  // in it.
  std::string bemerkung = doc.m_Bemerkung.m_strWert;
  ReplacePlatzhalter(bemerkung, doc);

  // first page: letterhead and remark (the remark continues on further pages when long)
  int r = job.Print();
  while (r == rep::kPageFull) r = job.Print();
  job.DefineField("Bemerkung", bemerkung, rep::ValueKind::RichText);
  // A full page means the remark is not finished: a new page is started and the same record is
  // tried again until it fits. The bound ends the loop if a form never has room.
  for (int n = 0; n < 10000 && (r = job.PrintFields()) == rep::kPageFull; ++n) job.Print();

  // function-proof page
  DefiniereVariable("Kopfdruck", "0", Art::JANEIN);
  DefiniereVariable("Bemerk", "0", Art::JANEIN);
  DefiniereVariable("FktNW", "1");
  job.Print();

  // A short print (form kind 0) of a single occupancy skips the result table. A multiple occupancy
  // gets it whatever the settings say.
  if (formArt != 0 || doc.IsMehrfach()) {
    DefiniereVariable("FktNW", "0");
    job.Print();
    r = DruckeZeilen(Tabelle::ERGEBNIS);
    // A page-full answer is not treated as a failure here; it means that a repeat bound was used
    // up.
    if (r < 0 && r != rep::kPageFull) return Fehler(r, job.LastError());
  }
  // the extra tables print without the function-proof page objects also after a short print
  DefiniereVariable("FktNW", "0");
  // The room-air table needs a root room with at least one child, a single occupancy and the
  // supply-air kind ZULUFT_VERBUND. If one of these is missing, there is no such page.
  if (doc.m_LuftVerbund.m_pWurzel != nullptr && doc.m_LuftVerbund.m_pWurzel->m_pKind != nullptr && !doc.IsMehrfach() &&
      doc.m_AufRaum.m_ZuluftArt.m_nWert == CAufRaum::ZULUFT_VERBUND) {
    DefineRaumLuft(doc);
  }
  if (HatAktivenSauger(doc)) {
    // The room-air switch may still be 1 from the table before, and the fan pages must not carry
    // its objects.
    DefiniereVariable("RaumLuft", "0", Art::JANEIN);
    DefineSauger(doc);
  }
  ergebnis = job.PrintEnd();
  // Runs before the result of PrintEnd is examined, so that a failed end also removes its preview
  // files and resets the printer.
  BeendeAusgabe(ziel, 625, "zntprint");
  if (ergebnis < 0) return Fehler(ergebnis, job.LastError());
  return 0;
}

// The order of these calls is the order of the rows on paper, and DruckeZeilen takes its headings
// from that same order. A new block must therefore start with its own heading line. The list is
// emptied first, so a second call does not double the rows.
void CZntPrint::SammleErgebnisZeilen(CZenthorDoc& doc, int detail) {
  LeereZeilen();
  CSKopf& kopf = doc.m_SKopf;
  if (doc.IsMehrfach()) kopf.Drucken(this, 0, 0);
  kopf.DruckeAlle(this, 0, 0);
  kopf.m_Muendung.Ausgabe(Zeilen(), Zeile());
  // A single occupancy lists its installation room in any case, a multiple occupancy just in room
  // mode 1.
  if (!doc.IsMehrfach() || doc.m_nRaumModusMF == 1) doc.m_AufRaum.ErzeugeAusgabe(Zeile(), 0, Zeilen());
  doc.GetGrunddaten().Ausgabe(Zeile(), Zeilen());
  if (detail == 1) {
    if (doc.IsMehrfach())
      ErzeugeInterneWerte(doc, Zeilen(), Zeile());
    else
      kopf.AusgabeAlle(Zeilen(), Zeile());
  }
}

// The first two characters of a line's number form its group. The line that opens a group becomes
// the heading and is not printed as a row. With the numbers "1.", "1.1" and "2.", the first sets
// the heading, the second is a row of it, and the third sets the next heading. A line inside a
// group must carry the group's number, or it is taken for a heading itself.
int CZntPrint::DruckeZeilen(Tabelle art) {
  rep::Job& job = *m_pJob;
  std::string gruppe;
  bool erste = true;
  int r = rep::kOk;
  for (CObject* o : Zeilen()) {
    auto* z = dynamic_cast<CAusgabeZeile*>(o);
    if (z == nullptr) continue;
    const std::string schluessel = z->m_strNummer.substr(0, 2);
    // The flag is needed because a first line without a number has the same empty key as the
    // initial group and would otherwise be printed as a row.
    if (erste || schluessel != gruppe) {
      erste = false;
      gruppe = schluessel;
      DefiniereFeld("Header", z->m_strText);
      DefiniereFeld("LineNummer", z->m_strNummer);
      continue;
    }
    const int level = z->m_nLevel;
    if (level == 0) {
      DefiniereFeld("InfoFlag", "0", Art::ZAHL);
      DefiniereFeld("Bezeichnung", z->m_strText);
      DefiniereFeld("Einheit", z->m_strEinheit);
      DefiniereFeld("Wert1", z->m_strWert1);
      DefiniereFeld("Wert2", z->m_strWert2);
      DefiniereFeld("Wert3", z->m_strWert3);
      DefiniereFeld("Wert4", z->m_strWert4);
      DefiniereFeld("Wert5", z->m_strWert5);
    } else if (art != Tabelle::ERGEBNIS && (level == 2 || level == 3 || level == 4)) {
      DefiniereFeld("Info1", z->m_strText);
      DefiniereFeld("InfoFlag", std::to_string(level), Art::ZAHL);
      if (level == 2 && art == Tabelle::SAUGER) DefiniereFeld("Info2", "");
    } else if (art == Tabelle::ERGEBNIS && (level == 2 || level == 3)) {
      DefiniereFeld("Info1", z->m_strText);
      DefiniereFeld("Info2", "");
      DefiniereFeld("InfoFlag", std::to_string(level), Art::ZAHL);
    } else {
      DefiniereFeld("Info1", z->m_strText);
      DefiniereFeld("Info2", z->m_strWert1);
      DefiniereFeld("InfoFlag", "1", Art::ZAHL);
    }
    // a record is at most split over pages, so the repeat ends; the bound guards a broken form
    for (int n = 0; n < 1000 && (r = job.PrintFields()) == rep::kPageFull; ++n) {
      // From the first page break on, the extra tables mark their pages as continuation pages.
      // This must be set before the new page is started.
      if (art != Tabelle::ERGEBNIS) DefiniereVariable("RaumLuftSeite1", "1", Art::JANEIN);
      job.Print();
    }
    if (r < 0 && r != rep::kPageFull) return r;
  }
  // Closing the table can need further pages too, so it is repeated while the page is full.
  for (int n = 0; n < 1000 && (r = job.PrintFieldsEnd()) == rep::kPageFull; ++n) {
  }
  return r;
}

int CZntPrint::DefineRaumLuft(CZenthorDoc& doc) {
  rep::Job& job = *m_pJob;
  // The switch goes on before the page starts, since the new page already depends on it.
  // DefineSauger follows the same order.
  DefiniereVariable("RaumLuft", "1", Art::JANEIN);
  DefiniereVariable("RaumLuftSeite1", "0", Art::JANEIN);
  job.Print();
  LeereZeilen();
  doc.m_LuftVerbund.ErzeugeAusgabe(Zeile(), Zeilen());
  // the sketch of the rooms is the table's first record; the callback draws it
  DefiniereFeld("InfoFlag", "5", Art::ZAHL);
  DefiniereFeld("Header", "");
  int r = rep::kOk;
  for (int n = 0; n < 10 && (r = job.PrintFields()) == rep::kPageFull; ++n) job.Print();
  return DruckeZeilen(Tabelle::RAUMLUFT);
}

int CZntPrint::DefineSauger(CZenthorDoc& doc) {
  rep::Job& job = *m_pJob;
  DefiniereVariable("Sauger", "1", Art::JANEIN);
  job.Print();
  // The list still holds the rows of the previous table, which would otherwise be printed again
  // here.
  LeereZeilen();
  doc.m_Sauger.ErzeugeDatenblatt(Zeile(), Zeilen());
  return DruckeZeilen(Tabelle::SAUGER);
}
