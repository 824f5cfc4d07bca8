// Builds the bundled sample calculation at build time: the installation of a partner-mode request
// (samples/Beispiel.anfrage) is set up, calculated and stored through the document's own code.
// The stored file therefore always has the current file layout, whatever changes in it.
//
//   mksample --prog <program folder> --request <request file> --out <document.JX1>
//            [--system <product system of chimney and connecting piece> --diameter <[m]>]
//            [--connector-system <product system of the connecting piece>]
//            [--fitting <designation of the resistance table>]...
//
// With a product system, the chimney and the connecting piece are built of that system with that
// diameter (the connecting piece of its own system when one is named), and the connecting piece
// gets one of each fitting named, taken from the resistance table by its designation. Every
// sample is saved as a user's save is: its companion file (the tag text the tender program takes
// over) is written beside it.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/application.h"
#include "document/calc_document.h"
#include "exchange/batch_run.h"
#include "exchange/document_save.h"
#include "exchange/exchange_modes.h"
#include "exchange/module_setup.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "samples/run_installations.h"

namespace {

void SetzeText(CWString& wert, const char* text) {
  wert.SetText(text);
  wert.m_nStatus = CWerte::STATUS_BENUTZER;
}

// Saves the calculated sample as every save of a calculation does: the document, then its
// companion file beside it.
int Speichere(CZenthorDoc& doc, const std::string& ziel) {
  std::string fehler;
  if (SpeichereBerechnung(doc, ziel, false, &fehler) != SpeicherErgebnis::Gespeichert) {
    std::fprintf(stderr, "mksample: %s\n", fehler.c_str());
    return 1;
  }
  std::printf("mksample: %s calculated and stored\n", ziel.c_str());
  return 0;
}

// A multiple occupancy from a request of lines "I<TAB>KEY<TAB>VALUE": each BELEGUNG line adds an
// occupancy with that many heat generators; HERSTELLER and TYP name the heat generators.
int MehrfachBeispiel(CZenthorApp& app, const std::string& anfrage, const std::string& ziel) {
  std::string text;
  if (!plat::ReadFile(anfrage, text)) {
    std::fprintf(stderr, "mksample: cannot read %s\n", anfrage.c_str());
    return 1;
  }
  std::vector<int> belegungen;
  std::string hersteller = "Calorix", typ = "GT";
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t ende = text.find('\n', pos);
    if (ende == std::string::npos) ende = text.size();
    const std::string zeile = plat::Trim(text.substr(pos, ende - pos));
    pos = ende + 1;
    const std::size_t t1 = zeile.find('\t'), t2 = zeile.find('\t', t1 == std::string::npos ? t1 : t1 + 1);
    if (zeile.empty() || zeile[0] != 'I' || t1 == std::string::npos || t2 == std::string::npos) continue;
    const std::string schluessel = zeile.substr(t1 + 1, t2 - t1 - 1), wert = zeile.substr(t2 + 1);
    if (schluessel == "BELEGUNG") {
      const int n = std::atoi(wert.c_str());
      if (n < 0 || n > CAufBauE::MAX_PLAETZE) {
        std::fprintf(stderr, "mksample: %s: BELEGUNG %s outside 0..%d\n", anfrage.c_str(), wert.c_str(),
                     CAufBauE::MAX_PLAETZE);
        return 1;
      }
      belegungen.push_back(n);
    } else if (schluessel == "HERSTELLER") {
      hersteller = wert;
    } else if (schluessel == "TYP") {
      typ = wert;
    }
  }
  if (belegungen.empty() || belegungen.size() > std::size_t(CAufBauE::MAX_BELEGUNGEN)) {
    std::fprintf(stderr, "mksample: %s names no occupancies or too many\n", anfrage.c_str());
    return 1;
  }
  auto doc = run_support::BaueMehrfachBelegt(belegungen);
  for (int i = 0; i < doc->m_arrWaerme.GetSize(); ++i) {
    CWaerme* w = doc->m_arrWaerme.Get(i);
    SetzeText(w->m_Hersteller, hersteller.c_str());
    SetzeText(w->m_Typ, plat::Format("%s %d", typ.c_str(), 11 + i).c_str());
  }
  SetzeText(doc->m_Projekt.m_Nummer, "Beispiel 2026-02");
  SetzeText(doc->m_Projekt.m_Bearbeiter, "Musterplanung");
  SetzeText(doc->m_Projekt.m_SName1, "Mehrfamilienhaus Muster");
  SetzeText(doc->m_Projekt.m_SOrt, "Freiburg");
  (void)app;
  doc->OnBerechnung();
  if (!doc->m_bBerechnet) {
    std::fprintf(stderr, "mksample: the multiple-occupancy sample did not calculate\n");
    return 1;
  }
  return Speichere(*doc, ziel);
}

}  // namespace

int main(int argc, char** argv) {
  std::string prog, anfrage, ziel;
  int system = 0, verbSystem = 0;
  double durchmesser = 0.0;  // [m]
  std::vector<std::string> formstuecke;
  bool mehrfach = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--prog")
      prog = argv[i + 1];
    else if (opt == "--request")
      anfrage = argv[i + 1];
    else if (opt == "--out")
      ziel = argv[i + 1];
    else if (opt == "--system")
      system = std::atoi(argv[i + 1]);
    else if (opt == "--connector-system")
      verbSystem = std::atoi(argv[i + 1]);
    else if (opt == "--fitting")
      formstuecke.emplace_back(argv[i + 1]);
    else if (opt == "--kind")
      mehrfach = std::string(argv[i + 1]) == "multiple";
    else if (opt == "--diameter")
      durchmesser = std::atof(argv[i + 1]);
  }
  if (prog.empty() || anfrage.empty() || ziel.empty()) {
    std::fputs("usage: mksample --prog FOLDER --request FILE --out DOCUMENT [--kind multiple]\n", stderr);
    return 2;
  }
  try {
    plat::SetProgramFolder(prog);
    CZenthorApp app;
    app.SetProfileFile();
    app.OeffneDatenbank();
    app.LadeBrennstoffe();
    if (mehrfach) return MehrfachBeispiel(app, anfrage, ziel);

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
        SetzeRohrSchicht(*r, r == verb && verbSystem != 0 ? verbSystem : system);
        if (durchmesser > 0.0) r->m_Dh.m_dWert = durchmesser;
        BerechneRohrGeometrie(*r);
      }
    }
    for (const std::string& name : formstuecke) {
      CRohr* verb = doc->m_arrVerb.GetSize() > 0 ? doc->m_arrVerb.Get(0) : nullptr;
      if (verb == nullptr || verb->m_Zeta.AddAusZetaTabelle(0, 0.0, 0, 0xFFFF, 1, 0, 0.0, name) < 0) {
        std::fprintf(stderr, "mksample: no connecting piece or no fitting \"%s\" in the resistance table\n",
                     name.c_str());
        return 1;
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
    return Speichere(*doc, ziel);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mksample: %s\n", e.what());
    return 1;
  }
  return 0;
}
