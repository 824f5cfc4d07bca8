/*
 * Asks where the tender is to go and, for a file, under which path, and fills the request with the
 * answer. Only the targets the request offers are listed, in the order of kZiele. Cancelling
 * either dialog returns kErrCancelled; the target is already set when the path is asked for, so
 * the caller has to go by the return value.
 */
#include "tender/ui/print_options_standin.h"

#include <wx/choicdlg.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile/profile.h"
#include "tender/model/tender_document.h"
#include "uilib/file_dialog.h"

namespace {

// The German name of a target and the file filter of a file target.
struct ZielText {
  plat::report::Target ziel;
  const char* name;
  // Null for a target that needs no file; DruckOptionen then skips the path dialog.
  const char* filter;
  const char* endung;
};
constexpr ZielText kZiele[] = {
    {plat::report::Target::Printer, "Drucker", nullptr, nullptr},
    {plat::report::Target::Preview, "Vorschau", nullptr, nullptr},
    {plat::report::Target::Pdf, "PDF-Datei", "PDF (*.pdf)|*.pdf", "pdf"},
    {plat::report::Target::Rtf, "RTF-Datei", "RTF (*.rtf)|*.rtf", "rtf"},
    {plat::report::Target::Html, "HTML-Datei", "HTML (*.htm;*.html)|*.htm;*.html", "htm"},
    {plat::report::Target::Jpeg, "JPEG-Bild", "JPEG (*.jpg)|*.jpg", "jpg"},
};

}  // namespace

int DruckOptionen(wxWindow* parent, plat::report::PrintOptionsRequest& request, CVELKDoc& doc) {
  // Runs parallel to namen, so the index chosen in the dialog leads back to the entry.
  std::vector<const ZielText*> angeboten;
  wxArrayString namen;
  int vorwahl = 0;
  for (const ZielText& z : kZiele) {
    if (std::find(request.offered.begin(), request.offered.end(), z.ziel) == request.offered.end()) continue;
    // With printer and PDF offered and PDF requested, the preselection is 1; a requested target
    // that is not offered leaves the first entry selected.
    if (z.ziel == request.target) vorwahl = static_cast<int>(angeboten.size());
    angeboten.push_back(&z);
    namen.Add(wxString::FromUTF8(z.name));
  }
  if (angeboten.empty()) return plat::report::kErrCancelled;
  wxSingleChoiceDialog wahl(parent, wxString::FromUTF8("Wohin soll das Angebot ausgegeben werden?"),
                            wxString::FromUTF8("Drucken"), namen);
  wahl.SetSelection(vorwahl);
  if (wahl.ShowModal() != wxID_OK) return plat::report::kErrCancelled;
  const ZielText& ziel = *angeboten[static_cast<std::size_t>(wahl.GetSelection())];
  request.target = ziel.ziel;
  if (ziel.filter == nullptr) return plat::report::kOk;
  // A file target: the path, proposed in the data folder with the tender's title.
  std::string ordner = plat::GetProfileString("Global", "DatPfad", "");
  // stem drops a folder and the last extension: "Haus.abc" is proposed as "Haus", an untitled
  // tender as "Angebot".
  std::string name = std::filesystem::path(doc.GetTitle().empty() ? std::string("Angebot") : doc.GetTitle()).stem();
  CDateiWahl wahl_;
  wahl_.speichern = true;
  wahl_.titel = "Ausgabe speichern unter";
  wahl_.ordner = ordner;
  wahl_.dateiname = name;
  wahl_.filter = ziel.filter;
  wahl_.endung = ziel.endung;
  const std::optional<std::string> gewaehlt = WaehleDatei(parent, wahl_);
  if (!gewaehlt) return plat::report::kErrCancelled;
  const std::filesystem::path pfad(*gewaehlt);
  // The request takes name and folder separately: "/a/b.pdf" becomes "b.pdf" and "/a".
  request.exportFile = pfad.filename().string();
  request.exportPath = pfad.parent_path().string();
  return plat::report::kOk;
}
