// The print job of the calculation report: print, preview, export and layout designer.
//
// One CZntPrint is made for each print command. It is the print context the modules' print pass
// fills (CDruckKontext: the result lines and report variables), opens a report-layer job on the
// document's form, declares the report's variables and table fields, and prints the report in the
// order the forms expect: the first page with letterhead and remark, the function-proof page, the
// result-line table, then the room-air and fan tables. The report layer announces the form's drawn
// objects to NotifyCallback, which draws the sketches, the footer and the watermark.
//
// Failures are shown through QMessageBox (headless: standard error) with the program's texts, and
// Print answers them as a negative code with LetzterFehler() so that unattended callers can
// report them too.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/print_context.h"
#include "platform/report/report.h"

class CZenthorDoc;
class CRohr;

// The frame both report print jobs (the calculation report and the surface-temperature report)
// are built on: the job while it runs with its preview folder, the steps every run takes the same
// way, the last error and what the run produced.
class CDruckauftrag {
 public:
  explicit CDruckauftrag(plat::report::OwnerWindow owner) : m_hOwner(owner) {}
  virtual ~CDruckauftrag();
  CDruckauftrag(const CDruckauftrag&) = delete;
  CDruckauftrag& operator=(const CDruckauftrag&) = delete;

  plat::report::Job* GetJob() { return m_pJob.get(); }
  const std::string& LetzterFehler() const { return m_strFehler; }
  // Files written by the last export and the page count of the last print.
  std::vector<std::string> Ausgabedateien() const;
  int Seitenzahl() const;

 protected:
  // Opens a new job whose preview lives in the private temporary folder. Saving and mailing from
  // the preview stay with the program; with `alleVorschauAktionen` every other action is offered.
  plat::report::Job& OeffneAuftrag(bool alleVorschauAktionen);
  // The fields of the result table the forms print row by row.
  static void DefiniereTabellenFelder(plat::report::Job& job);
  // The export parameters for the target named `format` (file, folder, quiet; a PDF embeds its
  // fonts, a JPEG keeps 24 bits so that grey headings stay). `format` becomes the target's own
  // name; false when no target has that name.
  static bool SetzeExport(plat::report::Job& job, std::string& format, const std::string& datei,
                          const std::string& ordner);
  // Starts the print of `formular` into `ziel` (with `designer` the form designer is offered
  // first): into the export target `format`, or, without one, offering the targets `angebot` with
  // RTF first. A failure ends the job and is reported with the place `zeile`, `quelle` in its
  // text; the answer is then negative.
  int StarteDruck(const std::string& formular, plat::report::Destination ziel, const std::string& format, bool designer,
                  const char* angebot, long zeile, const char* quelle);
  // The printer of print mode `modus` (CZntPrint::Modus): the saved definition of printer 1 or 2,
  // the named printer left as it is, else the default printer unless a PDF is exported.
  void WaehleDrucker(int modus, const std::string& format);
  // The print-options dialog titled with the project number; false (and the job ended) when the
  // user cancels it.
  bool OptionenBestaetigt(const std::string& projektNummer);
  // Shows the preview after a preview print (a failure reported with `zeile`, `quelle`), then
  // gives the printer back to its default.
  void BeendeAusgabe(plat::report::Destination ziel, long zeile, const char* quelle);
  // Keeps `text` as the run's error, tells the user and answers `code`.
  int Fehler(int code, const std::string& text);

  plat::report::OwnerWindow m_hOwner;
  std::string m_strTempPfad;
  std::unique_ptr<plat::report::Job> m_pJob;
  std::string m_strFehler;
};

class CZntPrint : public CDruckKontext, public CDruckauftrag {
 public:
  // Print modes (the first argument of Print).
  enum Modus : int {
    MODUS_EXPORT = 0,           // unattended export with the caller's parameters
    MODUS_DRUCKER1 = 1,         // printer of the printer-1 definition file
    MODUS_DRUCKER2 = 2,         // printer of the printer-2 definition file
    MODUS_STANDARDDRUCKER = 3,  // default printer, no dialog
    MODUS_OPTIONEN = 4,         // print-options dialog (every value not listed here, too)
    MODUS_VORSCHAU = 5,         // preview
    MODUS_DRUCKERNAME = 6,      // the printer named in the format argument
    MODUS_EMAIL = 7,            // export for the e-mail command
  };
  // Answers of Print besides plat::report's codes.
  static constexpr int FEHLER_JOB = -1;       // the job could not be opened
  static constexpr int FEHLER_DOKUMENT = -2;  // the document is not calculated

  explicit CZntPrint(plat::report::OwnerWindow owner = nullptr);
  ~CZntPrint() override;

  // --- CDruckKontext: declarations go to the open job (ignored while none is open) ---
  void DefiniereVariable(const std::string& name, const std::string& inhalt, Art art = Art::TEXT) override;
  void DefiniereFeld(const std::string& name, const std::string& inhalt, Art art = Art::TEXT) override;

  // Sets `formular` to the document's form and opens and prepares the job: FEHLER_JOB when no job
  // could be opened (the form path is set even then), else 0.
  int OpenJob(std::string& formular, CZenthorDoc& doc);
  // The whole print run. `format` is an export format ("PDF", "HTML", "RTF", "PICTURE_JPEG"/"JPEG")
  // or empty; in MODUS_DRUCKERNAME it carries the printer name. `datei` and `ordner` name the export
  // file (a relative file name is taken from the folder). 0 when the run ended normally (also after
  // a cancelled options dialog), a negative code after a failure.
  int Print(int modus, CZenthorDoc& doc, const std::string& format, const std::string& datei,
            const std::string& ordner);
  // Puts the named printer into the job; false and no change when the print server does not know it.
  static bool SetPrinter(plat::report::Job& job, const std::string& formular, const std::string& drucker);
  // The printer definition file of printer 1 or 2: the user's configuration folder + program name +
  // "_PRT_<n>.prt".
  static std::string DruckerDatei(int n);
  // String 195 "Es ist ein Fehler %ld bei %s (%ld, %s) aufgetreten !" filled in.
  static std::string FehlerText(long code, const char* wo, long zeile, const char* quelle);

  // --- variables and fields (report_variables.cpp) ---
  // 196 + n: "rund", "quadratisch", "rechteckig", "oval"; empty for another n.
  static std::string GetText(int n);
  // "0,2 m (rund)" or "0,2 * 0,3 m (rechteckig)"; empty for an unknown shape.
  static std::string GetQuerschnittText(CRohr& rohr);
  void DefineKopfVariablen(CZenthorDoc& doc);
  void DefineProduktVariablen(CZenthorDoc& doc);
  void DefineFunktionOK(CZenthorDoc& doc);
  void DefineNebenluft(CZenthorDoc& doc);
  void DefineWaermeerzeuger(CZenthorDoc& doc);
  // The room-air and the fan table; both start a new page.
  int DefineRaumLuft(CZenthorDoc& doc);
  int DefineSauger(CZenthorDoc& doc);
  // Fills "@PRJNR@", "@ANREDE@", "@ANREDENAME@", "@BEGRUESSUNG@" and "@BEARBEITER@" (first
  // occurrence each, any letter case); carriage returns become blanks.
  static void ReplacePlatzhalter(std::string& text, CZenthorDoc& doc);

  // Collects the result lines of the print pass (step "result lines" of the print run).
  void SammleErgebnisZeilen(CZenthorDoc& doc, int detail);

  // --- drawing callback (report_drawing.cpp) ---
  static plat::report::NoticeAnswer NotifyCallback(plat::report::Notice& notice, CZenthorDoc& doc);

 private:
  enum class Tabelle { ERGEBNIS, RAUMLUFT, SAUGER };
  // Prints the line list as table rows by the grouping rule and ends the table.
  int DruckeZeilen(Tabelle art);
};

// Hooks the GUI registers: the installation schematic comes with the navigator, the fan diagram
// with the fan page. Until then the callback leaves those objects empty.
struct CReportZeichner {
  // Single-occupancy schematic / schematic as a picture / multiple-occupancy schematic, drawn into
  // `rect` for result index `index`.
  std::function<void(CZenthorDoc& doc, plat::report::Canvas& canvas, const plat::report::Rect& rect, int index)> schema;
  std::function<void(CZenthorDoc& doc, plat::report::Canvas& canvas, const plat::report::Rect& rect, int index)>
      schemaMehrfach;
  std::function<void(CZenthorDoc& doc, plat::report::Canvas& canvas, const plat::report::Rect& rect)> sauger;
  // What the report variable "SkizzeMETA" holds: a picture kept in memory and drawn on demand.
  std::function<void(CZenthorDoc& doc, plat::report::Canvas& canvas, const plat::report::Rect& rect, int index)>
      metafile;
};
// Registers the drawers; returns the previous set so that a test can restore it.
CReportZeichner SetReportZeichner(CReportZeichner zeichner);

const CReportZeichner& GetReportZeichner();
