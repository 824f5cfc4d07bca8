// Builds the bundled sample calculation at build time: the installation of a partner-mode request
// (samples/Beispiel.anfrage) is set up, calculated and stored through the document's own code.
// The stored file therefore always has the current file layout, whatever changes in it.
//
//   mksample --prog <program folder> --request <request file> --out <document.JX1>
//            [--system <product system of chimney and connecting piece> --diameter <[m]>]
//
// With a product system, the chimney and the connecting piece are built of that system with that
// diameter, and the companion file (the tag text the tender program takes over) is written beside
// the document.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/application.h"
#include "document/calc_document.h"
#include "exchange/batch_run.h"
#include "exchange/companion_file.h"
#include "exchange/exchange_modes.h"
#include "exchange/module_setup.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"

namespace {

void SetzeText(CWString& wert, const char* text) {
  wert.SetText(text);
  wert.m_nStatus = CWerte::STATUS_BENUTZER;
}

}  // namespace

int main(int argc, char** argv) {
  std::string prog, anfrage, ziel;
  int system = 0;
  double durchmesser = 0.0;  // [m]
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--prog") prog = argv[i + 1];
    else if (opt == "--request") anfrage = argv[i + 1];
    else if (opt == "--out") ziel = argv[i + 1];
    else if (opt == "--system")
      system = std::atoi(argv[i + 1]);
    else if (opt == "--diameter")
      durchmesser = std::atof(argv[i + 1]);
  }
  if (prog.empty() || anfrage.empty() || ziel.empty()) {
    std::fputs("usage: mksample --prog FOLDER --request FILE --out DOCUMENT\n", stderr);
    return 2;
  }
  try {
    plat::SetProgramFolder(prog);
    CZenthorApp app;
    app.SetProfileFile();
    app.OeffneDatenbank();
    app.LadeBrennstoffe();

    // The request is only read here; warnings of a faulty request go to a file of our own.
    CAustauschModus& modus = AustauschModus();
    modus.partner = 1;
    modus.partnerEin = anfrage;
    modus.partnerAus = ziel + ".warnungen.txt";
    std::remove(modus.partnerAus.c_str());

    CZenthorDoc* doc = app.OnFileNew();
    // The planner accepts the basic data as preset (site values then come from the request).
    doc->GetGrunddaten().m_nEingabeStatus = 1;
    if (!RunBatch(*doc)) {
      std::string warnungen;
      plat::ReadFile(modus.partnerAus, warnungen);
      std::fprintf(stderr, "mksample: the request %s does not build an installation:\n%s\n", anfrage.c_str(),
                   warnungen.c_str());
      return 1;
    }
    if (system != 0) {
      CRohr* verb = doc->m_arrVerb.GetSize() > 0 ? doc->m_arrVerb.Get(0) : nullptr;
      CRohr* schorn = doc->m_arrSchorn.GetSize() > 0 ? doc->m_arrSchorn.Get(0) : nullptr;
      for (CRohr* r : {verb, schorn}) {
        if (!r) continue;
        SetzeRohrSchicht(*r, system);
        if (durchmesser > 0.0) r->m_Dh.m_dWert = durchmesser;
        BerechneRohrGeometrie(*r);
      }
    }
    SetzeText(doc->m_Projekt.m_Nummer, "Beispiel 2026-01");
    SetzeText(doc->m_Projekt.m_Bearbeiter, "Musterplanung");
    SetzeText(doc->m_Projekt.m_Datum, "01.12.2026");
    SetzeText(doc->m_Projekt.m_SName1, "Einfamilienhaus Muster");
    SetzeText(doc->m_Projekt.m_SStrasse, "Lindenweg 4");
    SetzeText(doc->m_Projekt.m_SPlz, "79098");
    SetzeText(doc->m_Projekt.m_SOrt, "Freiburg");
    doc->OnBerechnung();
    if (!doc->m_bBerechnet) {
      std::fprintf(stderr, "mksample: the sample installation did not calculate\n");
      return 1;
    }
    doc->OnSaveDocument(ziel);
    std::string fehler;
    if (system != 0 && !SchreibeBegleitdatei(*doc, ziel, &fehler)) {
      std::fprintf(stderr, "mksample: %s\n", fehler.c_str());
      return 1;
    }
    std::printf("mksample: %s calculated and stored\n", ziel.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mksample: %s\n", e.what());
    return 1;
  }
  return 0;
}
