/*
 * Brings the tender program up, runs its posted work and shuts it down again. InitInstance selects
 * the settings file, reads the command line, fixes the base folders, opens the databases, makes
 * the new tender, registers the DDE topics and then chooses what the start opens or posts. Later
 * work waits in two queues: command ids in m_Auftraege, and pushed texts in m_Gepokt, for which
 * SpaeterBehandeln posts ID_DDE_GEPOKT. RunPostedCommands empties the first through OnCommand,
 * which passes that id to BehandleGepokt to empty the second. ExitInstance closes the databases
 * and the DDE server; the destructor then stops the district library and frees the document.
 */
#include "tender/exchange/tender_program.h"

#include <unistd.h>

#include <filesystem>

#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "foundation/value_context.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/article_tables.h"
#include "tender/articledb/database_folder.h"
#include "tender/articledb/dll_database.h"
#include "tender/articledb/tender_database.h"
#include "tender/exchange/gaeb/gaeb_options.h"
#include "tender/exchange/ordering_basket.h"
#include "tender/model/tender_document.h"
#include "tender/model/value_setup.h"

namespace {

// The print settings of [LUL]: key, default, and whether the value is a flag (1 for anything
// other than 0).
struct DruckSchluessel {
  const char* key;
  int def;
  bool flag;
};
// The keys are looked up letter for letter in the settings file, so a respelled key would no
// longer find its stored value and would fall back to the default.
constexpr DruckSchluessel kDruck[] = {
    {"Kopfdruck", 1, false},
    {"Absenderdruck", 1, false},
    {"Artikeldruck", 1, false},
    {"m_nMwStEPdruck", 0, false},
    {"Anwenderdruck", 1, false},
    {"Firmadruck", 1, false},
    {"Artikelpreise", 1, false},
    {"RabatteDruck", 1, false},
    {"Kurzangebot", 0, false},
    {"LiefernundMontieren", 0, false},
    {"Kurzbestellung", 0, false},
    {"Kurzrechnung", 0, false},
    {"Kurzauftragsbestaetigun", 0, true},
    {"Kurzliefrschein", 0, true},
    {"Laengendruck", 1, true},
    {"PrintDEM", 1, false},
    {"LZ_SEPARAT", 1, true},
    {"LZ_IN_EP", 1, true},
    {"BESTELLUNG_MIT_PREISEN", 1, false},
    {"NeuerAusdruck", 0, true},
    {"AdresseRechts", 0, true},
    {"SystembezeichnungDrucken", 1, true},
    {"LZ_HinweisDrucken", 1, true},
    {"NUR_ENDBETRAG", 0, true},
};

// The print settings the document keeps as members.
struct DruckMitglied {
  const char* key;
  int CVELKDoc::*mitglied;
};
// Each key here must also stand in kDruck. LeseDruckEinstellungen fetches the value with
// m_Druck[key], which would silently create a missing entry as 0 instead of using a default.
constexpr DruckMitglied kDruckImDokument[] = {
    {"Kopfdruck", &CVELKDoc::Kopfdruck},
    {"Absenderdruck", &CVELKDoc::Absenderdruck},
    {"Artikeldruck", &CVELKDoc::Artikeldruck},
    {"m_nMwStEPdruck", &CVELKDoc::MwStEPdruck},
    {"Anwenderdruck", &CVELKDoc::Anwenderdruck},
    {"Firmadruck", &CVELKDoc::Firmadruck},
    {"Artikelpreise", &CVELKDoc::Artikelpreise},
    {"Kurzangebot", &CVELKDoc::Kurzangebot},
    {"LiefernundMontieren", &CVELKDoc::LiefernundMontieren},
    {"Kurzbestellung", &CVELKDoc::Kurzbestellung},
    {"Kurzrechnung", &CVELKDoc::Kurzrechnung},
    {"Kurzauftragsbestaetigun", &CVELKDoc::Kurzauftragsbestaetigun},
    {"PrintDEM", &CVELKDoc::PrintDEM},
    {"NeuerAusdruck", &CVELKDoc::NeuerAusdruck},
};

// The order is that of the slots in m_Anwender, so index 3 holds PLZOrt; inserting a key in the
// middle would shift the stored user data.
constexpr const char* kAnwenderSchluessel[9] = {"Name1", "Name2", "Strasse", "PLZOrt", "TEL",
                                                "FAX",   "eMail", "WWW",     "Handy"};

// The tender program's own text 74 (the calculation program uses that number for another text).
constexpr const char* kDateiNichtGeoeffnet = "Die angegebene Datei \n%s\nkonnte nicht geöffnet werden.";

bool Lesbar(const std::string& pfad) { return !pfad.empty() && ::access(pfad.c_str(), R_OK) == 0; }

// A file name of the command line counts from the folder the program was started in (relative
// names of the settings count from the database folder).
void VomStartordner(std::string& pfad, const std::string& start) {
  // With start "/home/a", "x.velk" becomes "/home/a/x.velk". An absolute name stays as it is, and
  // an empty one stays empty so that it still means "not given".
  if (!pfad.empty() && pfad.front() != '/' && !start.empty()) pfad = start + "/" + pfad;
}

}  // namespace

// The document receives this object while it is still being built: the base class is complete, but
// members declared after m_pDokument, such as the queues and the district library, do not exist
// yet.
CVelkProgramm::CVelkProgramm(std::unique_ptr<CVelkErweiterung> erweiterung)
    : m_pErweiterung(std::move(erweiterung)), m_pDokument(std::make_unique<CVELKDoc>(this)) {}

CVelkProgramm::~CVelkProgramm() {
  // The registered topics are members of this object, so the server has to go before they do.
  // After ExitInstance the flag is already false and nothing is destroyed twice.
  if (m_bServer) DestroyDdeServer();
  if (m_Kehrbezirk.IsLoaded()) {
    if (auto* stopp = m_Kehrbezirk.Function<void()>("StoppDAO")) stopp();
  }
  // Members are destroyed in reverse order of declaration; without this line the district library,
  // declared later, would be unloaded before the document is freed.
  m_pDokument.reset();
}

bool CVelkProgramm::InitInstance(const std::vector<std::string>& args) {
  m_bLoadPrj = 0;
  m_bProjektBehalten = 0;
  // Comes before the first profile read, because it selects the file those reads use: velk_qk.INI
  // in the program folder.
  ChangeINI("velk");

  if (const std::string sprache = plat::GetProfileString("Global", "Sprache", ""); !sprache.empty()) {
    std::string pfad = plat::NormalizePath(sprache);
    if (pfad.find('/') == std::string::npos) pfad = plat::NormalizePath(plat::ProgramFolder() + "/" + sprache);
    LoadLanguageFile(pfad);  // a language file that does not load leaves the built-in texts
  }
  // The base constructor already read text 16, but before a language file was loaded; reading it
  // again picks up the translated currency.
  m_strWaehrung1 = LoadString(16);
  m_strWaehrung2.clear();
  m_pDokument->Waehrung.m_strWert = m_strWaehrung1;
  m_strSprachKZ = plat::GetProfileString("Global", "SprachKZ", "");
  m_bAlleSysteme = plat::GetProfileString("SYSTEMS", "BENUTZER", "") == "AllSystems";
  Datenbank().SetAlleSysteme(m_bAlleSysteme);
  ResetDecimalSeparator();
  m_strDezimal = GetDecimalSeparator();
  m_nBedienung = plat::GetProfileInt("Global", "Bedienung", 0);

  m_Kommando = LiesVelkKommandoZeile(args);
  {
    // The one look at the process's working folder: the folder the program was started in.
    char buf[4096];
    const std::string start = ::getcwd(buf, sizeof buf) ? buf : "";
    // Until the database folder is known, the start folder alone is the base for relative names.
    SetOrdner(start, {});
    for (std::string* pfad :
         {&m_Kommando.m_strDatei, &m_Kommando.m_strGanzeZeile, &m_Kommando.m_strUlmoDatei, &m_Kommando.m_strEnDatei})
      VomStartordner(*pfad, start);
  }
  m_bLoadPrj = m_Kommando.m_bLoadPrj ? 1 : 0;
  m_strPortalProjektId = m_Kommando.m_strPortalProjektId;
  m_strUlmoDatei = m_Kommando.m_strUlmoDatei;
  m_nUlmoModus = m_Kommando.m_nUlmoModus;

  m_nKeinHinweis = plat::GetProfileInt("KESSELANSCHLUSS", "Keinhinweis", 0);
  // The tender database context: addresses, users, places and remarks.
  m_pVelkDb = std::make_unique<CVELKDatenbank>();
  m_pVelkDb->OpenDatabase();
  // A plain pointer to the object m_pVelkDb owns; ExitInstance clears it before it releases the
  // owner.
  m_pVelkDatenbank = m_pVelkDb.get();
  AnwenderInit(m_Kommando.m_bAuto || m_Kommando.m_bQkAuto);

  // Relative names of the settings count from the database folder; one that cannot be reached
  // leaves the start folder (the database opening below reports it).
  {
    std::string dbOrdner = GetDatenbankPfad();
    // The database folder is still unset here, so Absolut resolves a relative database path
    // against the start folder.
    if (!dbOrdner.empty()) dbOrdner = plat::NormalizePath(Absolut(plat::NormalizePath(dbOrdner)));
    std::error_code ec;
    // The error_code form does not throw, so an unreachable folder simply counts as no folder.
    if (!dbOrdner.empty() && !std::filesystem::is_directory(dbOrdner, ec)) dbOrdner.clear();
    SetOrdner(StartOrdner(), dbOrdner);
  }

  // The document exists from construction; its article database opens now, then the new tender
  // of the start (no project dialog follows it).
  const CDaBaOpenResult offen = Datenbank().Open();
  m_bTabellenOffen = offen.AlleOffen();
  if (!offen.AlleOffen()) Melde(offen.Meldung(), MB_OK | MB_ICONEXCLAMATION);
  // The hooks capture nothing and work on the document they are handed, so they hold no pointer to
  // this program that could outlive it.
  DokumentHooks().WritePortInfo = [](CVELKDoc&, const std::string& projektNr, const std::string& datei) {
    velk::WritePortInfo(projektNr, datei);
  };
  // The automatic GAEB export follows every save of the tender ([GAEB] "AutoSave").
  DokumentHooks().GaebAutoSave = [](CVELKDoc& doc, const std::string& datei) { velk::GaebAutoSpeichern(doc, datei); };
  m_pDokument->OnNewDocument();
  m_pDokument->StartAuswahl = 0;
  m_pDokument->ErsteNeuanlage = 0;

  LadeKehrbezirk();
  // The article table may be missing after a failed opening; the version text then stays empty.
  if (Datenbank().m_pArtikel) m_strDbVersion = Datenbank().m_pArtikel->GetVersionText();

  m_pDllDatenbank = std::make_unique<CDLLDatabase>(&Datenbank());
  if (m_pErweiterung) m_pErweiterung->SetPointers(m_pDllDatenbank.get(), this);

  m_nPrintNextQuartal = plat::GetProfileInt("QUARTALZUSCHLAG", "PrintNextQuartal", 0);
  m_pDokument->PrintNextQuartal = m_nPrintNextQuartal;
  RegistriereThemen();
  LeseDruckEinstellungen();

  // Mode dispatch.
  const CVelkKommandoZeile& k = m_Kommando;
  std::string oeffnen;
  // A portal start takes its file name from the portal file. If that gives none, nothing is opened
  // below and no message appears.
  if (k.m_bQkAuto && !k.m_bAuto) oeffnen = GetPortInfoData();
  if (k.m_bAuto) {
    // The take-over is only posted, so it runs from the owner's loop after the start has finished.
    // CAD and portal starts post nothing here.
    if (k.m_bLas)
      PostCommand(velk::ID_DDE_LAS);
    else if (!k.m_bCad && !k.m_bPortal)
      PostCommand(velk::ID_DDE_ZENTHOR);
  }
  // This is false for every portal start, so the assignment below cannot overwrite the name read
  // from the portal file.
  const bool shellOeffnen = k.m_nShell != CVelkKommandoZeile::Shell::Neu && !k.m_bAuto && !k.m_bCad && !k.m_bUlmo &&
                            !k.m_bPortal && !k.m_bQkAuto;
  if (shellOeffnen) oeffnen = k.m_strDatei;
  if (!oeffnen.empty() || (shellOeffnen && !k.m_strGanzeZeile.empty())) {
    if (Lesbar(oeffnen)) {
      m_bGeoeffnet = OpenDocumentFile(oeffnen);
    } else if (shellOeffnen && Lesbar(k.m_strGanzeZeile)) {
      // Second attempt for a shell start: when m_strDatei is not readable, the whole line is tried
      // as one file name, and it is also the name the message shows.
      m_bGeoeffnet = OpenDocumentFile(k.m_strGanzeZeile);
    } else {
      Melde(FormatText(kDateiNichtGeoeffnet, {shellOeffnen ? k.m_strGanzeZeile : oeffnen}), MB_OK | MB_ICONEXCLAMATION);
    }
  }
  if (k.m_bQkAuto) {
    // The addresses are read after the file was opened, so that they go into the loaded tender;
    // the flag marks them as a change still to be saved.
    if (!k.m_bAuto && m_nPortalTyp == 3) {
      GetPortAdressen();
      m_pDokument->SetModifiedFlag(true);
    }
  }
  if (k.m_bUlmo) {
    m_nJobStatus = ArtlistForUlmo();
    // The only way this method returns false: the ordering run ended with a status other than 0,
    // which stays in m_nJobStatus.
    return m_nJobStatus == 0;
  }
  return true;
}

int CVelkProgramm::ExitInstance() {
  Datenbank().Close();
  m_pVelkDatenbank = nullptr;
  m_pVelkDb.reset();
  if (m_bServer) {
    DestroyDdeServer();
    // Tells the destructor that the server is already gone.
    m_bServer = false;
  }
  m_pDllDatenbank.reset();
  return 0;
}

void CVelkProgramm::AnwenderInit(bool autoModus) {
  const std::string datei = plat::ProgramFolder() + "/Anwender.dat";
  for (std::size_t i = 0; i < m_Anwender.size(); ++i)
    m_Anwender[i] = velk::Kuerze(plat::GetPrivateProfileString("Anwender", kAnwenderSchluessel[i], "", datei), 49);
  const CVelkKommandoZeile& k = m_Kommando;
  // A missing mark reads as 1 and counts as a first start. The user data above is read in every
  // mode; only the dialog is skipped.
  if (plat::GetProfileInt("Global", "1stemal", 1) == 0 || k.m_bCad || k.m_bUlmo || k.m_bPortal) return;
  // The first-start mark is cleared only once the user-data dialog has really been shown.
  if (!autoModus && ZeigtFenster()) {
    AnwenderDialog();
    plat::WriteProfileInt("Global", "1stemal", 0);
  }
}

void CVelkProgramm::LeseDruckEinstellungen() {
  for (const DruckSchluessel& d : kDruck) {
    const int wert = plat::GetProfileInt("LUL", d.key, d.def);
    // A flag setting of 5 is stored as 1, while "Kopfdruck" = 2 is not a flag and stays 2.
    m_Druck[d.key] = d.flag ? (wert != 0 ? 1 : 0) : wert;
  }
  for (const DruckMitglied& d : kDruckImDokument) m_pDokument.get()->*d.mitglied = m_Druck[d.key];
}

void CVelkProgramm::LadeKehrbezirk() {
  const std::string ini = plat::NormalizePath(GetDatenbankPfad() + "/kehr.ini");
  m_nKehrSW = plat::GetPrivateProfileInt("Kehrbezirk", "KehrSW", 0, ini);
  if (m_nKehrSW == 0) return;
  const std::string name = plat::GetPrivateProfileString("Kehrbezirk", "KehrSW_DLL", "", ini);
  // Only a plain file name, loaded from the program folder: the settings file may lie in a shared
  // database folder that other users can write.
  if (name.empty() || !m_Kehrbezirk.Open(name)) {
    Melde(LoadString(10260) + (m_Kehrbezirk.Error().empty() ? "" : "\n" + m_Kehrbezirk.Error()),
          MB_OK | MB_ICONEXCLAMATION);
    // Switched off again after a failed load, so KehrbezirkEintrag returns null and its callers
    // see the library as absent.
    m_nKehrSW = 0;
    return;
  }
  if (auto* start = m_Kehrbezirk.Function<void()>("StartDAO")) start();
}

void CVelkProgramm::RegistriereThemen() {
  CreateDdeServer();
  // Set even when GetServer returns null below, so the shutdown still pairs with CreateDdeServer.
  m_bServer = true;
  CDDESrv* srv = CDDESrv::GetServer();
  if (!srv) return;
  srv->AddTopic(velk::kThemaZarvData, &m_ZarvCadData, &m_ZarvCadData, &m_ZarvCadData);
  srv->AddTopic(velk::kThemaBerechnungen, &m_ZenthData, &m_ZenthData, &m_ZenthData);
  srv->AddTopic(velk::kThemaBerechnungenLas, &m_LasData, &m_LasData, &m_LasData);
  srv->AddTopic(velk::kThemaFromKunde, &m_ZarvKundeData, &m_ZarvKundeData, &m_ZarvKundeData);
  srv->AddTopic(velk::kThemaFromStart, &m_ZarvStartData, &m_ZarvStartData, &m_ZarvStartData);
  srv->AddTopic(velk::kThemaFromZarvProjekt, &m_ZarvProjektData, &m_ZarvProjektData, &m_ZarvProjektData);
}

void CVelkProgramm::PostCommand(int id) { m_Auftraege.push_back(id); }

int CVelkProgramm::RunPostedCommands() {
  int n = 0;
  while (!m_Auftraege.empty()) {
    const int id = m_Auftraege.front();
    // The id leaves the queue before it runs, so a command may post others. If A posts B, both run
    // in this call and the result is 2.
    m_Auftraege.pop_front();
    OnCommand(id);
    ++n;
  }
  return n;
}

void CVelkProgramm::OnCommand(int id) {
  switch (id) {
    case velk::ID_DDE_ZENTHOR: OnDdeZenthor(); break;
    case velk::ID_DDE_LAS: OnDdeLas(); break;
    case velk::ID_PROJEKTDATEN: ProjektdatenDialog(); break;
    case velk::ID_DDE_GEPOKT: BehandleGepokt(); break;
    default: break;
  }
}

bool CVelkProgramm::SpaeterBehandeln(const std::string& thema, const std::string& text, bool immer) {
  // On false the text is not kept and the caller has to deal with it at once. The check of
  // m_bBehandeltGepokt stops a text being handled from going back into the queue.
  if (!ZeigtFenster() || m_bBehandeltGepokt || (!immer && !m_pDokument->IsModified())) return false;
  m_Gepokt.emplace_back(thema, text);
  // Each kept text posts its own command, but the first one to run empties the whole queue; the
  // later ones find nothing to do.
  PostCommand(velk::ID_DDE_GEPOKT);
  return true;
}

void CVelkProgramm::BehandleGepokt() {
  while (!m_Gepokt.empty()) {
    // Moved out and removed before the exchange, so texts that arrive meanwhile join the end and
    // are handled by the same loop.
    auto [thema, text] = std::move(m_Gepokt.front());
    m_Gepokt.pop_front();
    m_bBehandeltGepokt = true;
    try {
      if (thema == velk::kThemaZarvData)
        m_ZarvCadData.Exchange(text, 1);
      else if (thema == velk::kThemaBerechnungenLas)
        m_LasData.Exchange(text, 1);
      else
        m_ZenthData.Exchange(text, 1);
    } catch (const CDDEerr&) {
      // Refused (the user kept the modified tender): it was said in the question's answer.
    }
    // Left set, it would make SpaeterBehandeln turn down every later text.
    m_bBehandeltGepokt = false;
  }
}

bool CVelkProgramm::ModifiziertesAngebotErsetzen() { return false; }

bool CVelkProgramm::NeuesAngebot() {
  if (m_pDokument->IsModified() && !ModifiziertesAngebotErsetzen()) {
    Melde(LoadString(30870), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  m_pDokument->ProjektdatenAbfragen = 0;
  m_pDokument->OnNewDocument();
  // Cleared after OnNewDocument, so both are 0 whatever it leaves in them.
  m_pDokument->StartAuswahl = 0;
  m_pDokument->ErsteNeuanlage = 0;
  return true;
}

bool CVelkProgramm::OpenDocumentFile(const std::string& pfad) {
  // Loading starts from the list view, so an active sketch is left first.
  if (!m_pDokument->ListeAktiv) Ansicht().ZurListe();
  return m_pDokument->OnOpenDocument(pfad);
}

void CVelkProgramm::LadeKunde(const std::string& knr) {
  m_pDokument->LoadKunde(knr);
  m_pDokument->Projekt.EKdNr.m_strWert = knr;
}

std::string CVelkProgramm::Uebersicht() const {
  std::string out;
  int positionen = 0;
  for (const auto& abschnitt : m_pDokument->Abschnitte) {
    if (abschnitt->Alternativ) continue;
    for (const auto& a : abschnitt->Artikel) {
      // Written as "not greater than" so that zero, negative and NaN quantities are all skipped.
      if (!(a->Menge.m_dWert > 0.0) || a->Alternativ) continue;
      ++positionen;
      out += plat::Format("%6s x %-22s %-40s %10s\n", plat::Format("%.0f", a->Menge.m_dWert).c_str(),
                          a->ArtNr.m_strWert.c_str(), a->Bezeichnung1.m_strWert.c_str(),
                          velk::GeldAus(a->GP).Text().c_str());
    }
  }
  // The net total comes from the document and is not added up from the lines printed above.
  out += plat::Format("Positionen: %d\nNettosumme: %s %s\n", positionen, m_pDokument->GesamtNetto().Text().c_str(),
                      m_pDokument->Waehrung.m_strWert.c_str());
  return out;
}
