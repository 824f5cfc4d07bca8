// Start-up, exit and the command-line jobs of the application object.
#include "app/application.h"

#include <sys/stat.h>
#include <algorithm>

#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <optional>
#include <thread>

#include "app/export_target.h"
#include "app/start_services.h"
#include "calc/document_query.h"
#include "document/calc_document.h"
#include "foundation/database.h"
#include "foundation/strings.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/tab_office.h"
#include "foundation/ui_hooks.h"
#include "platform/archive/archive.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/report/report.h"

namespace {

CZenthorApp* g_pApp = nullptr;

constexpr const char* kProgrammName = "qk13384";
// A print job on a document without a valid calculation: nothing is printed and the job fails.
std::string NichtBerechnet(const std::string& pfad) {
  return "Das Projekt \"" + pfad + "\" ist nicht berechnet.\nBitte führen Sie zuerst eine Neuberechnung durch.";
}

// A text cut to at most `n` bytes without splitting a UTF-8 character.
std::string Kuerze(std::string s, std::size_t n) {
  if (s.size() <= n) return s;
  std::size_t i = n;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  s.resize(i);
  return s;
}

}  // namespace

const char* const CZenthorApp::ANWENDER_SCHLUESSEL[ANWENDER_FELDER] = {"Name1", "Name2", "Name3", "Strasse", "PLZOrt",
                                                                       "TEL",   "FAX",   "Handy", "eMail",   "WWW"};

CZenthorApp::CZenthorApp() : m_Dde(*this) { g_pApp = this; }

CZenthorApp::~CZenthorApp() {
  if (m_bDdeGestartet) DestroyDdeServer();
  m_arrDokumente.clear();
  m_arrEigene.clear();
  if (g_pApp == this) g_pApp = nullptr;
}

CZenthorApp* CZenthorApp::Get() { return g_pApp; }

// --- start-up --------------------------------------------------------------------------------------

void CZenthorApp::SetProfileFile() { plat::SetProfileFile(ProfilPfad(plat::ProgramFolder(), kProgrammName)); }

void CZenthorApp::ReadUserData() {
  const std::string datei = plat::ProgramFolder() + "/Anwender.dat";
  for (int i = 0; i < ANWENDER_FELDER; ++i)
    m_strAnwender[i] = Kuerze(plat::GetPrivateProfileString("Anwender", ANWENDER_SCHLUESSEL[i], "", datei), 49);
  // A job without a user must not use up the first-start question of the interactive program.
  if (LaeuftOhneBenutzer()) return;
  if (plat::GetProfileInt("Global", "1stemal", 1) != 0) {
    plat::WriteProfileInt("Global", "1stemal", 0);
    RunUserDataDialog();
  }
}

bool CZenthorApp::HasCrashCopy() const { return !CZenthorDoc::ZurueckgelasseneCrashKopien().empty(); }

bool CZenthorApp::AskRestoreCrashCopy() {
  if (QMessageBox(FormatString(10968, {APP_NAME}), {}, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  const std::vector<std::string> kopien = CZenthorDoc::ZurueckgelasseneCrashKopien();
  if (kopien.empty()) return false;
  m_bNeueBerechnung = 0;
  m_bWiederherstellen = true;
  m_strWiederherstellen = kopien.front();
  OnFileNew();
  return true;
}

void CZenthorApp::LadeBrennstoffe() {
  if (theDatenbank.m_pBrst != nullptr) theDatenbank.m_pBrst->LoadBrennstoffe(0);
}

bool CZenthorApp::OeffneDatenbank() {
  theDatenbank.OpenDatabase();
  // The documents read the program's tables through it too (the measures texts of the result
  // information, a document's fuel list).
  CZenthorDoc::SetDatenbank(&theDatenbank);
  RegistriereQuerschnittTabelle(theDatenbank.m_pQuerschn);
  // A place chosen in the place table becomes the current document's place key (the report's
  // gas supplier).
  CTabPlzOrt::SetOrtsnummerHandler([this](long id) { ForwardDocumentQuery(DQ_ORTSNUMMER, id, 0); });
  return theDatenbank.m_bFehler == 0;
}

bool CZenthorApp::StarteDdeDienst() {
  if (!m_bDdeGestartet) {
    CreateDdeServer();
    m_bDdeGestartet = true;
    if (CDDESrv* srv = CDDESrv::GetServer()) srv->AddTopic(kThemaBerechnungen, &m_Dde, &m_Dde, &m_Dde);
  }
  CDDESrv* srv = CDDESrv::GetServer();
  return srv != nullptr && srv->GetPlatformServer() != nullptr;
}

bool LaeuftOhneBenutzer(const CCmdLineInfo& info, const CKommandoAuftrag& auftrag) {
  if (auftrag.m_bPrint) return true;
  if (auftrag.m_nPartner && auftrag.m_nDebug == 0) return true;
  if (auftrag.HatTagModus() || auftrag.m_bAuto) return false;
  return info.m_nShellCommand == CCmdLineInfo::ShellCommand::FilePrint ||
         info.m_nShellCommand == CCmdLineInfo::ShellCommand::FilePrintTo;
}

bool CZenthorApp::LaeuftOhneBenutzer() const { return ::LaeuftOhneBenutzer(m_CmdInfo, m_Auftrag); }

bool CZenthorApp::InitInstance(const std::vector<std::string>& args) {
  m_Argumente = args;
  m_tStart = std::time(nullptr);
  CKommandoAuftrag::Fenster fenster = CKommandoAuftrag::Fenster::Maximiert;
  ParseCommandLine(args, m_CmdInfo);
  SetProfileFile();

  const std::string sprache = plat::GetProfileString("Global", "Sprache", "");
  if (!sprache.empty()) {
    std::string pfad = plat::NormalizePath(sprache);
    if (pfad.find('/') == std::string::npos) pfad = plat::NormalizePath(plat::ProgramFolder() + "/" + sprache);
    LoadLanguageFile(pfad);  // a missing language file leaves the built-in texts, silently
  }

  StarteDdeDienst();

  if (const int breite = ScreenWidth(); breite > 0 && breite < 800) QMessageBox(LoadString(10398));
  m_strDezimal = LeseDezimalTrenner();
  m_nBedienung = plat::GetProfileInt("Global", "Bedienung", 0);
  m_nAlternate = plat::GetProfileInt("Global", "Alternate", 0);

  AuswertenKommandoZeile(CommandLineText(args), m_Auftrag);
  m_bAutomatik = m_Auftrag.m_bAuto;
  if (m_Dienste.auftragGelesen) m_Dienste.auftragGelesen(m_Auftrag);
  if (m_Auftrag.m_bTagFehler)
    std::fprintf(stderr, "%s: command line: %s\n", kProgrammName, m_Auftrag.m_strTagFehler.c_str());
  if (m_Auftrag.HatTagModus()) fenster = m_Auftrag.m_nFenster;

  bool dateiFall = false;
  if (!m_Auftrag.m_bPrint && !m_bAutomatik) {
    switch (m_CmdInfo.m_nShellCommand) {
      case CCmdLineInfo::ShellCommand::FileOpen:
        m_bAutomatik = true;
        dateiFall = true;
        break;
      case CCmdLineInfo::ShellCommand::FilePrint:
      case CCmdLineInfo::ShellCommand::FilePrintTo:
        fenster = CKommandoAuftrag::Fenster::Versteckt;
        m_bAutomatik = true;
        dateiFall = true;
        break;
      default: ShowStartScreen();
    }
  }

  // A print job runs to its end inside this call. Its report needs the fonts; they are read while
  // the tables and the document open. It reads the settings as one state, like a calculation run:
  // opening the tables and the document reads them hundreds of times.
  std::optional<plat::ProfileSnapshot> einstellungenFest;
  std::jthread schriftenLaden;
  if (m_Auftrag.m_bPrint || m_CmdInfo.m_nShellCommand == CCmdLineInfo::ShellCommand::FilePrint ||
      m_CmdInfo.m_nShellCommand == CCmdLineInfo::ShellCommand::FilePrintTo) {
    schriftenLaden = plat::report::PrepareTextLayout();
    einstellungenFest.emplace();
  }

  if (!CreateMainFrame()) return false;
  const bool job = LaeuftOhneBenutzer() || m_Auftrag.HatTagModus() || m_Auftrag.m_bAuto;
  // A job has nobody to put a broken installation right: without its settings file or a table
  // its calculation and report need it ends at once and names what is missing, rather than
  // working on empty tables.
  if (job && !std::ifstream(plat::GetProfileFile())) {
    QMessageBox("Die Einstellungsdatei \"" + plat::GetProfileFile() + "\" fehlt.", {}, MB_OK | MB_ICONSTOP);
    BeendeJob(1);
    return false;
  }
  if (!OeffneDatenbank() || theDatenbank.TableErrors() > 0) {
    std::string fehlend;
    for (int i = 0; i < kTabAnzahl; ++i) {
      const ETab tab = static_cast<ETab>(i);
      // The address book, the remarks and the user table serve the user, not a calculation.
      if (!theDatenbank.TableFailed(tab) || tab == ETab::kAdresse || tab == ETab::kBemerkung || tab == ETab::kAnwender)
        continue;
      fehlend += fehlend.empty() ? "" : ", ";
      fehlend += CDatenbank::TablePath(tab);
    }
    if (job && (!fehlend.empty() || theDatenbank.m_bFehler)) {
      QMessageBox(
          "Die Tabellen der Berechnung konnten nicht geöffnet werden" + (fehlend.empty() ? "." : ": " + fehlend), {},
          MB_OK | MB_ICONSTOP);
      BeendeJob(1);
      return false;
    }
    std::fprintf(stderr, "%s: %d table(s) could not be opened\n", kProgrammName, theDatenbank.TableErrors());
  }
  ReadUserData();
  LadeBrennstoffe();
  ShowMainWindow(fenster);

  if (m_bAutomatik) {
    if (m_Auftrag.m_bPrint || !dateiFall) {
      OnFileNew();
      return true;
    }
    return ShellKommandoAusfuehren();
  }
  if (HasCrashCopy() && AskRestoreCrashCopy()) return true;
  switch (RunStartDialog()) {
    case START_LETZTES:
      m_bLetztesProjekt = true;
      OnFileNew();
      break;
    case START_NEU: OnFileNew(); break;
    case START_ANDERES:
      m_bNeueBerechnung = 0;
      OnFileOpen();
      break;
    case START_DIAGNOSE: StartDiagnose(); break;
    default: m_bNeueBerechnung = 0;
  }
  return true;
}

int CZenthorApp::ExitInstance() {
  if (m_bDdeGestartet) {
    DestroyDdeServer();
    m_bDdeGestartet = false;
  }
  // Each process removes only its own crash-recovery copy; those of other windows and jobs stay.
  CZenthorDoc::LoescheCrashKopie();
  return m_nJobStatus > 0 ? m_nJobStatus : 0;
}

void CZenthorApp::BeendeJob(int status) {
  if (m_nJobStatus <= 0) m_nJobStatus = status;
  PostCloseMainWindow();
}

// --- documents ---------------------------------------------------------------------------------------

bool CZenthorApp::LaeuftEineRechnung() const {
  return std::any_of(m_arrDokumente.begin(), m_arrDokumente.end(), [](const CZenthorDoc* d) { return d->IstImLauf(); });
}

void CZenthorApp::AddDocument(CZenthorDoc* doc) {
  if (doc) m_arrDokumente.push_back(doc);
}

void CZenthorApp::RemoveDocument(CZenthorDoc* doc) {
  for (auto it = m_arrDokumente.begin(); it != m_arrDokumente.end(); ++it) {
    if (*it == doc) {
      m_arrDokumente.erase(it);
      break;
    }
  }
  if (m_pAktDokument == doc) m_pAktDokument = nullptr;
}

void CZenthorApp::SetCurrentDocument(CZenthorDoc* doc) { m_pAktDokument = doc; }

void CZenthorApp::CloseDocument(CZenthorDoc* doc) {
  if (doc == nullptr) return;
  CloseDocumentWindow(*doc);
  RemoveDocument(doc);
  for (auto it = m_arrEigene.begin(); it != m_arrEigene.end(); ++it) {
    if (it->get() == doc) {
      m_arrEigene.erase(it);
      break;
    }
  }
}

CZenthorDoc* CZenthorApp::OnFileNew() {
  m_arrEigene.push_back(std::make_unique<CZenthorDoc>());
  CZenthorDoc* doc = m_arrEigene.back().get();
  AddDocument(doc);
  SetCurrentDocument(doc);
  // A print job reads its project into the document at once, which replaces every module; an
  // empty calculation made first would only be thrown away.
  if (!(m_bAutomatik && m_Auftrag.m_bPrint)) doc->OnNewDocument();

  bool ok = true;
  if (m_bLetztesProjekt) {
    m_bLetztesProjekt = false;
    const std::string pfad = plat::NormalizePath(plat::GetProfileString("Global", "LstPrj", ""));
    try {
      doc->OnOpenDocument(pfad);
    } catch (const std::exception& e) {
      QMessageBox(e.what(), {}, MB_OK | MB_ICONEXCLAMATION);
    }
  } else if (m_bAutomatik) {
    ok = FuehreAuftragAus(*doc);
    m_bAutomatik = false;
  } else if (m_bWiederherstellen) {
    m_bWiederherstellen = false;
    std::string fehler;
    if (!doc->UebernimmCrashKopie(m_strWiederherstellen, &fehler) && !fehler.empty())
      QMessageBox(fehler, {}, MB_OK | MB_ICONEXCLAMATION);
    doc->SetModifiedFlag(true);
  } else if (m_bNeueBerechnung) {
    doc->SetModifiedFlag(true);
    m_bNeueBerechnung = 0;
  }
  if (!ok) {
    // A failed job leaves no half-made document behind.
    CloseDocument(doc);
    return nullptr;
  }
  CreateDocumentWindow(*doc);
  return doc;
}

CZenthorDoc* CZenthorApp::OpenDocumentFile(const std::string& pfad, std::string* fehler) {
  auto doc = std::make_unique<CZenthorDoc>();
  CZenthorDoc* vorher = m_pAktDokument;
  m_pAktDokument = doc.get();  // queries made while loading reach the document being loaded
  try {
    doc->OnOpenDocument(pfad);
  } catch (const std::exception& e) {
    m_pAktDokument = vorher;
    if (fehler) *fehler = e.what();
    return nullptr;
  }
  m_pAktDokument = vorher;
  CZenthorDoc* p = doc.get();
  m_arrEigene.push_back(std::move(doc));
  AddDocument(p);
  SetCurrentDocument(p);
  CreateDocumentWindow(*p);
  return p;
}

// --- command-line jobs -------------------------------------------------------------------------------

bool CZenthorApp::ShellKommandoAusfuehren() {
  std::string fehler;
  CZenthorDoc* doc = OpenDocumentFile(plat::NormalizePath(m_CmdInfo.m_strFileName), &fehler);
  if (!doc) {
    QMessageBox(m_CmdInfo.m_strFileName + ": " + fehler, {}, MB_OK | MB_ICONSTOP);
    BeendeJob(1);
    return false;
  }
  m_bAutomatik = false;
  if (m_CmdInfo.m_nShellCommand == CCmdLineInfo::ShellCommand::FileOpen) return true;

  // Print and print-to: print the document and end.
  if (!doc->m_bBerechnet) {
    QMessageBox(NichtBerechnet(doc->GetPathName()), {}, MB_OK | MB_ICONEXCLAMATION);
    BeendeJob(1);
    return true;
  }
  if (!m_Dienste.druckeBericht) {
    QMessageBox("Drucken ist in diesem Programm nicht verfügbar.", {}, MB_OK | MB_ICONSTOP);
    BeendeJob(1);
    return true;
  }
  const std::string drucker =
      m_CmdInfo.m_nShellCommand == CCmdLineInfo::ShellCommand::FilePrintTo ? m_CmdInfo.m_strPrinterName : "";
  if (!m_Dienste.druckeBericht(*doc, drucker, fehler)) {
    if (!fehler.empty()) QMessageBox(fehler, {}, MB_OK | MB_ICONSTOP);
    BeendeJob(1);
    return true;
  }
  BeendeJob(0);
  return true;
}

bool CZenthorApp::FuehreAuftragAus(CZenthorDoc& doc) {
  const CKommandoAuftrag& a = m_Auftrag;
  std::string fehler;
  auto lauf = [&](const CAppDienste::Modus& modus, const char* name) {
    if (!modus) {
      fehler = std::string("Die Betriebsart ") + name + " ist in diesem Programm nicht verfügbar.";
      return false;
    }
    try {
      return modus(doc, a, fehler);
    } catch (const std::exception& e) {
      fehler = e.what();
      return false;
    }
  };

  if (a.m_bDateiLaden) {
    const bool ok = lauf(m_Dienste.dateiLaden, "BERECHNUNG");
    if (!ok) QMessageBox(fehler, {}, MB_OK | MB_ICONSTOP);
    return ok;
  }
  if (a.m_bPrint) return DruckAuftrag(doc);
  if (a.m_bPlimo) {
    const bool ok = lauf(m_Dienste.plimoImport, "PLIMO");
    if (!ok) QMessageBox(fehler, {}, MB_OK | MB_ICONSTOP);
    return ok;
  }
  if (a.m_nPartner) {
    // Unattended unless debugging: the calculation hands its result over and ends the program.
    CZenthorDoc::SetAutomatikLauf(a.m_nDebug == 0);
    const bool ok = lauf(m_Dienste.partnerLauf, "QERMAND");
    if (!ok && !fehler.empty()) QMessageBox(fehler, {}, MB_OK | MB_ICONSTOP);
    if (a.m_nDebug == 0)
      BeendeJob(ok ? 0 : 1);
    else if (!ok)
      m_nJobStatus = 1;
    return ok;
  }
  CZenthorDoc::SetAutomatikLauf(true);
  const bool ok = lauf(m_Dienste.portalImport, "ZARVWEB");
  if (!ok) QMessageBox(fehler, {}, MB_OK | MB_ICONSTOP);
  return ok;
}

bool CZenthorApp::DruckAuftrag(CZenthorDoc& doc) {
  const CKommandoAuftrag& a = m_Auftrag;
  std::string ordner = plat::GetProfileString("Global", "DatPfad", "");
  ordner = ordner.empty() ? plat::ProgramFolder() : plat::NormalizePath(ordner);
  std::string fehler;
  const std::string pfad = SucheDruckProjekt(ordner, a.m_strProjekt, fehler);
  if (pfad.empty()) {
    QMessageBox(fehler, {}, MB_OK | MB_ICONSTOP);
    BeendeJob(1);
    return false;
  }
  SetCurrentDocument(&doc);  // queries made while loading reach this document
  try {
    doc.OeffneEinmal(pfad);  // a job whose load fails closes its document
  } catch (const std::exception& e) {
    QMessageBox(pfad + ": " + e.what(), {}, MB_OK | MB_ICONSTOP);
    BeendeJob(1);
    return false;
  }
  if (!doc.m_bBerechnet) {
    QMessageBox(NichtBerechnet(pfad), {}, MB_OK | MB_ICONEXCLAMATION);
    BeendeJob(1);
    return true;  // the document is open; only the export is refused
  }
  if (a.m_strDatei.empty()) {
    QMessageBox("Keine Ausgabedatei angegeben (DATEI).", {}, MB_OK | MB_ICONSTOP);
    BeendeJob(1);
    return true;
  }
  if (!m_Dienste.exportiereBericht) {
    QMessageBox("Der Berichtsexport ist in diesem Programm nicht verfügbar.", {}, MB_OK | MB_ICONSTOP);
    BeendeJob(1);
    return true;
  }
  // The old file stays until the new report is complete, and the program's own files (the open
  // document, the settings, the crash copy, the program folder) are never an export's target.
  const std::string ziel = a.m_strDatei;
  fehler = PruefeExportZiel(ziel, {doc.GetPathName(), plat::GetProfileFile(), CZenthorDoc::CrashPfad()});
  if (!fehler.empty()) {
    QMessageBox(fehler, {}, MB_OK | MB_ICONSTOP);
    BeendeJob(1);
    return true;
  }
  const std::string format = a.m_strFormat.empty() ? "PDF" : a.m_strFormat;
  bool ok = false;
  try {
    ok = ExportiereUeberZwischenordner(
        ziel,
        [&](const std::string& zwischen, std::string& f) {
          return m_Dienste.exportiereBericht(doc, format, zwischen, f);
        },
        fehler);
  } catch (const std::exception& e) {
    fehler = e.what();
  }
  if (!ok)
    QMessageBox(fehler.empty() ? "Der Bericht konnte nicht exportiert werden." : fehler, {}, MB_OK | MB_ICONSTOP);
  BeendeJob(ok ? 0 : 1);
  return true;
}
