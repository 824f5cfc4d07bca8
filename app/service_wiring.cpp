#include "app/service_wiring.h"

#include <sys/stat.h>

#include <exception>
#include <string>
#include <vector>

#include "app/application.h"
#include "document/calc_document.h"
#include "exchange/batch_run.h"
#include "exchange/exchange_modes.h"
#include "exchange/installation_tag_text.h"
#include "exchange/module_file_import.h"
#include "exchange/portal.h"
#include "exchange/project_database.h"
#include "exchange/report_export.h"
#include "exchange/report_print_job.h"
#include "foundation/ui_hooks.h"

namespace {

// The outside workflows read the command-line job from their own settings for the whole run.
void UebertrageAuftrag(const CKommandoAuftrag& a) {
  CAustauschModus& m = AustauschModus();
  m.projektDatenbank = a.m_bPlimo;
  m.datenPfad = a.m_strDatenPfad;
  m.anlageId = a.m_nAnlagenId;
  m.berechnungId = a.m_nBerechnungId;
  m.portal = a.m_bZarvWeb;
  m.portalProjektId = a.m_bZarvWeb ? a.m_strProjekt : std::string();
  m.partner = a.m_nPartner;
  m.partnerEin = a.m_strInDatei;
  m.partnerAus = a.m_strOutDatei;
  m.debug = a.m_nDebug;
}

// Size, inode and modification time of a file ("" when it does not exist): tells whether a run
// wrote it.
std::string DateiStand(const std::string& pfad) {
  struct stat st {};
  if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0) return {};
  return std::to_string(st.st_size) + "/" + std::to_string(st.st_ino) + "/" + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

bool Berechne(CZenthorDoc& doc, std::string& fehler) {
  doc.OnBerechnung();
  if (!doc.m_bBerechnet) fehler = "Die Berechnung wurde nicht abgeschlossen.";
  return doc.m_bBerechnet != 0;
}

}  // namespace

void VerdrahteStandardDienste(CAppDienste& d) {
  d.auftragGelesen = UebertrageAuftrag;
  d.anlagenText = [](CZenthorDoc& doc) { return DdeAnlagenAntwort(&doc); };
  d.berechne = Berechne;
  d.exportiereBericht = [](CZenthorDoc& doc, const std::string& format, const std::string& datei, std::string& fehler) {
    return ExportiereBericht(doc, format, datei, &fehler) == 0;
  };
  // "/p" prints on the default printer, "/pt" on the named one; the job never opens a dialog.
  d.druckeBericht = [](CZenthorDoc& doc, const std::string& drucker, std::string& fehler) {
    CZntPrint job;
    const int modus = drucker.empty() ? CZntPrint::MODUS_STANDARDDRUCKER : CZntPrint::MODUS_DRUCKERNAME;
    if (job.Print(modus, doc, drucker, {}, {}) == 0) return true;
    // The print job has already told the user why; nothing more to say.
    fehler.clear();
    return false;
  };
  d.partnerLauf = [](CZenthorDoc& doc, const CKommandoAuftrag& a, std::string&) {
    UebertrageAuftrag(a);
    // The request brings the site values but nobody confirms the basic-data page in this mode:
    // the preset basic data count as accepted (RunBatch does not mark them yet).
    doc.GetGrunddaten().m_nEingabeStatus = 1;
    // The partner run reports its failures in its output file itself (a passing run removes an
    // old one); a run that had to write warnings (the tender program did not start, say) is not
    // a success for the caller either.
    const bool ok = FuehrePartnerLaufAus(doc) == 0;
    return ok && DateiStand(a.m_strOutDatei).empty();
  };
  d.plimoImport = [](CZenthorDoc& doc, const CKommandoAuftrag& a, std::string& fehler) {
    UebertrageAuftrag(a);
    const ProjektImport ergebnis = FuehreProjektDatenbankImportAus(doc, &fehler);
    if (ergebnis == ProjektImport::Fehler) return false;
    if (ergebnis == ProjektImport::Austauschdatei) {
      std::string rechenFehler;
      Berechne(doc, rechenFehler);  // an installation that does not calculate stays open for the user
    }
    return true;
  };

  d.dateiLaden = [](CZenthorDoc& doc, const CKommandoAuftrag& a, std::string& fehler) {
    if (!LoadFromFile(doc, a.m_strDatei, &fehler)) return false;
    std::string rechenFehler;
    Berechne(doc, rechenFehler);  // an installation that does not calculate stays open for the user
    return true;
  };
  d.portalImport = [](CZenthorDoc& doc, const CKommandoAuftrag& a, std::string& fehler) {
    UebertrageAuftrag(a);
    if (ImportZarvWeb(doc)) return true;
    fehler = "Das Projekt des Portals konnte nicht übernommen werden.";
    return false;
  };

  // Messages of the outside workflows go through the program's message box, and their request
  // to end reaches the application.
  AustauschHooks().meldung = [](const std::string& text) { QMessageBox(text, {}, MB_OK | MB_ICONEXCLAMATION); };
  // The tender program of the partner run gets this program's own arguments (the same job).
  AustauschHooks().starteUndWarte = [](const std::vector<std::string>&, const std::string&, std::string* fehler) {
    CZenthorApp* app = CZenthorApp::Get();
    if (app && app->StartVelkAndWait()) return true;
    if (fehler) *fehler = "Das Angebotsprogramm konnte nicht gestartet werden.";
    return false;
  };
  AustauschHooks().beenden = [] {
    if (CZenthorApp* app = CZenthorApp::Get()) app->PostCloseMainWindow();
  };
}
