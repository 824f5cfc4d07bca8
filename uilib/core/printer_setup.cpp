/*
 * Checks the printer chosen in the dialog, writes its definition file and then records its name,
 * and turns the option values of a print server into readable offers. DefiniereDrucker keeps the
 * order check, file, profile entry and leaves at the first step that fails, so a new name is
 * stored only after its file was written. DruckerAngebotAus sends the raw paper and sides values
 * through PapierAnzeige and SeitenAnzeige, keeps each raw value beside its text and looks up the
 * preselected index by the raw value.
 */
#include "uilib/core/printer_setup.h"

#include <filesystem>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace rep = plat::report;

std::string DruckerAnzeigeName(std::string_view name) { return plat::FitColumn(name, kDruckerNameLaenge, false); }

// Every number other than 2 means the first printer, so 0 or 3 also gives "Drucker1".
std::string DruckerSchluessel(int n) { return n == 2 ? "Drucker2" : "Drucker1"; }

std::string GespeicherterDruckerName(int n) {
  return plat::GetProfileString("LuL", DruckerSchluessel(n), n == 2 ? "Drucker 2" : "Drucker 1");
}

std::vector<std::string> VerfuegbareDrucker(std::string* fehler) { return rep::ListPrinters(fehler); }

bool DefiniereDrucker(int n, const std::string& datei, const rep::PrinterSettings& wahl, std::string* angezeigt,
                      const DruckerPruefung& pruefung) {
  const std::string anzeige = DruckerAnzeigeName(wahl.name);
  rep::Job job;
  bool bekannt = false;
  // A check given by the caller replaces the question to the print server. An empty name is not
  // looked up at all and counts as unknown.
  if (!wahl.name.empty()) bekannt = pruefung ? pruefung(wahl.name) : job.SetPrinter(wahl.name);
  if (!bekannt) {
    std::string grund = "kein Drucker gewählt";
    if (!wahl.name.empty()) {
      std::string serverFehler;
      // The list is fetched only for its error text: an error becomes the reason shown, an empty
      // one means the server answered but does not know the name. With the caller's own check the
      // server was not asked, so its state is no reason.
      if (!pruefung) rep::ListPrinters(&serverFehler);
      grund = serverFehler.empty() ? "der Druckserver kennt ihn nicht" : serverFehler;
    }
    QMessageBox(FormatString(19004, {anzeige, grund}), {}, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  job.SetPrinterSettings(wahl);
  std::error_code ec;
  // With an error code the call does not throw on a file system error; a folder that could not be
  // made shows up as a failed save in the next step.
  if (!datei.empty()) std::filesystem::create_directories(std::filesystem::path(datei).parent_path(), ec);
  if (datei.empty() || !job.SavePrinterConfiguration(datei)) {
    QMessageBox(FormatString(19005, {datei}), {}, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (!plat::WriteProfileString("LuL", DruckerSchluessel(n).c_str(), anzeige.c_str())) {
    QMessageBox(FormatString(19011, {plat::GetProfileFile(), "[LuL]"}), {}, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (angezeigt) *angezeigt = anzeige;
  return true;
}

namespace {

struct Bekannt {
  const char* wert;
  const char* anzeige;
};

constexpr Bekannt kPapiere[] = {{"A4", "A4"},
                                {"A3", "A3"},
                                {"A5", "A5"},
                                {"Letter", "Letter"},
                                {"Legal", "Legal"},
                                {"iso_a4_210x297mm", "A4 (210 × 297 mm)"},
                                {"iso_a3_297x420mm", "A3 (297 × 420 mm)"},
                                {"iso_a5_148x210mm", "A5 (148 × 210 mm)"},
                                {"na_letter_8.5x11in", "Letter (8,5 × 11 Zoll)"},
                                {"na_legal_8.5x14in", "Legal (8,5 × 14 Zoll)"}};
constexpr Bekannt kSeiten[] = {{"one-sided", "einseitig"},
                               {"two-sided-long-edge", "beidseitig, Wenden an der langen Kante"},
                               {"two-sided-short-edge", "beidseitig, Wenden an der kurzen Kante"}};

std::vector<DruckOption> Angebote(const std::vector<std::string>& werte, std::string (*anzeige)(const std::string&)) {
  std::vector<DruckOption> liste;
  for (const std::string& w : werte) liste.push_back({w, anzeige(w)});
  return liste;
}

// A value that is not in the list gives 0, so a default the printer does not offer preselects the
// first entry.
int Index(const std::vector<DruckOption>& liste, const std::string& wert) {
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].wert == wert) return static_cast<int>(i);
  return 0;
}

}  // namespace

std::string PapierAnzeige(const std::string& wert) {
  for (const Bekannt& b : kPapiere)
    if (wert == b.wert) return b.anzeige;
  // A self-describing paper name "class_name_size" shows its name and its size.
  const std::size_t erster = wert.find('_');
  const std::size_t letzter = wert.rfind('_');
  // Needs two separate underscores with text between them and after the last:
  // "om_small-photo_100x150mm" has them at 2 and 14 and becomes "small-photo (100x150mm)", while
  // "a_b" is returned unchanged.
  if (erster != std::string::npos && letzter > erster + 1 && letzter + 1 < wert.size())
    return wert.substr(erster + 1, letzter - erster - 1) + " (" + wert.substr(letzter + 1) + ")";
  return wert;
}

std::string SeitenAnzeige(const std::string& wert) {
  for (const Bekannt& b : kSeiten)
    if (wert == b.wert) return b.anzeige;
  return wert;
}

DruckerAngebot DruckerAngebotAus(const rep::PrinterChoices& choices) {
  DruckerAngebot a;
  std::vector<std::string> papier = choices.media;
  if (papier.empty()) papier = {"A4", "A3", "Letter"};
  std::vector<std::string> seiten = choices.sides;
  if (seiten.empty()) seiten = {"one-sided", "two-sided-long-edge", "two-sided-short-edge"};
  a.papier = Angebote(papier, &PapierAnzeige);
  a.seiten = Angebote(seiten, &SeitenAnzeige);
  // The server's default counts only when the server also named the choices; for the built-in list
  // the default is fixed to match it. Paper and sides fall back independently of each other.
  a.papierStandard = Index(a.papier, choices.media.empty() ? "A4" : choices.defaultMedia);
  a.seitenStandard = Index(a.seiten, choices.sides.empty() ? "one-sided" : choices.defaultSides);
  return a;
}
