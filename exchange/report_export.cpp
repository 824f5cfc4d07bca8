// Unattended export of the calculation report.
#include "exchange/report_export.h"

#include <filesystem>
#include <utility>

#include "document/calc_document.h"
#include "exchange/report_print_job.h"
#include "foundation/ui_hooks.h"

int ExportiereBericht(CZenthorDoc& doc, const std::string& format, const std::string& datei, std::string* fehler,
                      std::vector<std::string>* dateien) {
  if (doc.m_bBerechnet == 0) {
    if (fehler) *fehler = "Das Dokument ist nicht berechnet; ein Bericht braucht eine Berechnung.";
    return CZntPrint::FEHLER_DOKUMENT;
  }
  if (datei.empty()) {
    if (fehler) *fehler = "Keine Ausgabedatei für den Bericht angegeben.";
    return plat::report::kErrArgument;
  }
  // The caller reports failures itself; the print job's message boxes are collected instead.
  std::string meldungen;
  // The handler holds a reference to the local `meldungen`, so it must not stay installed after
  // this function ends.
  MessageBoxHandler alt =
      SetMessageBoxHandler([&meldungen](const std::string& text, const std::string&, unsigned type) {
        if (!meldungen.empty()) meldungen += "\n";
        meldungen += text;
        return DefaultMessageBoxAnswer(type);
      });
  // Puts the old handler back on every way out, exceptions included. It is declared after
  // `meldungen` and `alt` and thus destroyed before them.
  struct Zurueck {
    MessageBoxHandler& h;
    ~Zurueck() { SetMessageBoxHandler(std::move(h)); }
  } zurueck{alt};

  const std::filesystem::path pfad(datei);
  // "out/a.pdf" splits into "out" and "a.pdf"; a bare file name gives an empty folder.
  const std::string ordner = pfad.parent_path().string(), name = pfad.filename().string();
  CZntPrint druck;
  const int r = druck.Print(CZntPrint::MODUS_EXPORT, doc, format, name, ordner);
  // The list is handed over even after a failure; the collected messages serve only when the job
  // has no error text.
  if (dateien) *dateien = druck.Ausgabedateien();
  if (r < 0 && fehler) *fehler = druck.LetzterFehler().empty() ? meldungen : druck.LetzterFehler();
  return r;
}
