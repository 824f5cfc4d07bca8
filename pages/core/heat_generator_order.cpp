/*
 * Prints the order form in one pass for three ways: printer, designer with preview, or PDF file.
 * The report job needs its fields and variables defined before the form is opened, and its target
 * and options set between PrintStart and the first page. Ten numbered lines follow, then the end
 * of the table, and for the designer the preview. A negative return code means failure throughout.
 */
#include "pages/core/heat_generator_order.h"

#include <string_view>

#include "platform/report/report.h"
#include "platform/text/text.h"

namespace waerme {

namespace rep = plat::report;

const Anschrift& DatenbankLieferant() {
  static const Anschrift lieferant{
      "Feuerdaten Service GmbH", "", "Am Kesselhaus 3", "34117 Talheim", "0561 7730-0", "0561 7730-99"};
  return lieferant;
}

namespace {

// Runs twice per job, before the start and again before the first page. Each run starts a new
// definition list, so the full set has to be given each time.
void Variablen(rep::Job& job, const BestellDaten& d) {
  const Anschrift& l = DatenbankLieferant();
  job.DefineVariableStart();
  const std::pair<std::string_view, std::string> werte[] = {
      {"Name1", d.anwender.name1}, {"Name2", d.anwender.name2},
      {"Str", d.anwender.strasse}, {"PLZOrt", d.anwender.plzOrt},
      {"TEL", d.anwender.tel},     {"FAX", d.anwender.fax},
      {"BestName1", l.name1},      {"BestStr", l.strasse},
      {"BestOrt", l.plzOrt},       {"BestFax", l.fax},
      {"Version", d.version},      {"VersionDB", std::to_string(d.dbVersion)},
      {"Prog", d.programm}};
  for (const auto& [name, wert] : werte) job.DefineVariable(name, wert);
}

void Felder(rep::Job& job, const std::string& x, const std::string& y, const std::string& z) {
  job.DefineFieldStart();
  job.DefineField("X", x);
  job.DefineField("Y", y);
  job.DefineField("Z", z);
}

}  // namespace

int DruckeBestellformular(const BestellDaten& d, BestellWeg weg, const std::string& pdf, std::string* meldung) {
  rep::Job job;
  job.ProhibitPreviewAction(rep::PreviewAction::SaveAs);
  job.ProhibitPreviewAction(rep::PreviewAction::SendMail);
  // These values are placeholders that make the field names known to the designer and the form;
  // the line loop below defines the real contents.
  Felder(job, "X", "Y", "Z");
  Variablen(job, d);
  // A designer failure is only reported in meldung; the job carries on to PrintStart, whose result
  // decides.
  if (weg == BestellWeg::Designer && job.DefineLayout("Designer", d.formular) < 0 && meldung != nullptr)
    *meldung = "Error by calling LlDefineLayout";
  if (weg == BestellWeg::Pdf) job.SetExportParameter("PDF", rep::kExportFile, pdf);
  // Printing goes through the print options, where the user may still choose a file instead.
  const rep::Destination ziel = weg == BestellWeg::Designer ? rep::Destination::Preview : rep::Destination::Export;
  int rc = job.PrintStart(d.formular, ziel);
  if (rc < 0) {
    if (meldung != nullptr)
      *meldung = plat::Format("Fehler bei %s: (nRet=%d, Zeile %d, Datei %s)", "LlPrintStart", rc, 116, "dblprint");
    return rc;
  }
  if (weg == BestellWeg::Pdf) job.SetTarget("PDF");
  if (weg == BestellWeg::Drucken) job.SetDefaultTarget("PRN");
  job.Options().offerCopies = false;
  job.Options().offerFirstPage = false;
  if (weg == BestellWeg::Drucken) {
    rc = job.PrintOptionsDialog(d.titel);
    if (rc < 0) return rc;  // cancelled: the job ends unprinted with this object
  }
  Variablen(job, d);
  job.Print();
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    // The line number goes into all three columns. On a full page the line has not been printed,
    // so a new page is begun and the same fields are tried again.
    Felder(job, n, n, n);
    while (job.PrintFields() == rep::kPageFull) job.Print();
  }
  // Finishing the table can itself overflow the page, so the call is repeated until it no longer
  // reports a full page.
  while (job.PrintFieldsEnd() == rep::kPageFull) {
  }
  rc = job.PrintEnd();
  if (rc < 0) {
    if (meldung != nullptr)
      *meldung = plat::Format("Fehler %d bei %s in %d Datei %s", rc, "LlPrintEnd", 179, "dblprint");
    return rc;
  }
  if (weg == BestellWeg::Designer) {
    rc = job.PreviewDisplay();
    if (rc < 0 && meldung != nullptr)
      *meldung = plat::Format("Fehler %d bei %s in %d Datei %s", rc, "LlPreviewDisplay", 179, "dblprint");
    // The preview files are removed even when showing them failed, but after the message was built
    // from rc.
    job.PreviewDeleteFiles();
  }
  // Positive codes of the report layer are folded to 0, so callers need to test for negative
  // values only.
  return rc < 0 ? rc : 0;
}

}  // namespace waerme
