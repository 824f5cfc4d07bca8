// The tender program as a whole: start-up in its order, the modes of the command line, the DDE
// topics, the commands they post, the take-over of calculations and the orderly exit.
//
// The application object of the tender model carries the section interface that the extension
// calls; this class adds what only the running program needs. It is the object the velk
// executable creates (headless), and the GUI derives from it to give the window operations
// (bring to front, offer to save, project and user-data dialogs) a face. Without windows those
// operations do nothing, and a modified tender is never replaced, because nobody can be asked
// whether to save it. Commands that other programs trigger are posted and run by the owner's
// loop, so a DDE transaction returns at once.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dynlib/dynlib.h"
#include "tender/exchange/command_line.h"
#include "tender/exchange/dde_topics.h"
#include "tender/exchange/extension_calls.h"
#include "tender/model/application.h"

class CDLLDatabase;
class CVELKDatenbank;
class CVELKDoc;

namespace velk {
// What a take-over did.
enum class Uebernahme {
  Konvertiert,  // the text was converted into sections
  Abgebrochen,  // the options were cancelled: nothing converted
  Verweigert,   // refused with a message (wrong file, no calculation, tender not replaced ...)
  Nichts,       // nothing arrived (no partner and no file)
};

// True when a producer id names the calculation program: it contains "4705", "zenthor",
// "morcalc" or "13384" in any letter case.
bool IstBerechnungsErzeuger(const std::string& erzeuger);
// Reads a companion file (Windows-1252) whole into `text` (UTF-8); false, after telling the user
// through the program's message sink that the file cannot be read, when it cannot be read.
bool LiesBegleitdatei(const CVELKApp& app, const std::string& datei, std::string& text);
}  // namespace velk

class CVelkProgramm : public CVELKApp {
 public:
  explicit CVelkProgramm(std::unique_ptr<CVelkErweiterung> erweiterung = nullptr);
  ~CVelkProgramm() override;

  // Start-up; `args` without the program path. False when the program cannot run (settings or
  // tables missing are reported and do not stop it; a failed ordering-program run does).
  bool InitInstance(const std::vector<std::string>& args);
  // Closes the database, the DDE server and the extension's database layer; the exit status.
  int ExitInstance();
  // Reads the user data of "Anwender.dat" and handles the first start.
  void AnwenderInit(bool autoModus);

  // --- commands -----------------------------------------------------------------------------
  // Posts a command; the owner's loop runs it (RunPostedCommands).
  virtual void PostCommand(int id);
  // Runs every posted command (also those posted meanwhile); returns how many ran.
  int RunPostedCommands();
  bool HatAuftraege() const { return !m_Auftraege.empty(); }
  const std::deque<int>& Auftraege() const { return m_Auftraege; }
  void OnCommand(int id);

  // Take-over of a calculation: asks the calculation program over DDE; when nobody answers,
  // reads the companion file `datei` (empty: nothing to read, as a cancelled file dialog).
  velk::Uebernahme OnDdeZenthor(const std::string& datei = {});
  // Take-over of an air-flue calculation, the same way.
  velk::Uebernahme OnDdeLas(const std::string& datei = {});

  // The new-tender step of every take-over: refused (false) when the open tender is modified and
  // may not be replaced; otherwise a new, empty tender (keeping the project while the keep-project
  // flag is set).
  bool NeuesAngebot();
  // Converts an installation tag text with the extension (result of the call protocol).
  velk::Uebernahme Konvertiere(const std::string& text, int keinHinweis);

  // A text another program pushed over DDE (topic `thema`) that would have to ask the user
  // (a modified tender is offered for saving before a new one replaces it): while windows are
  // shown it is kept and handled from the loop after the transaction was acknowledged, so the
  // peer is never held past its time-out and no transaction is served inside the question.
  // True when the text was kept. `immer`: kept also when the tender is not modified, for a text
  // whose handling opens a dialog of its own.
  bool SpaeterBehandeln(const std::string& thema, const std::string& text, bool immer = false);
  // Handles the kept texts in their order (command ID_DDE_GEPOKT).
  void BehandleGepokt();
  // True while a kept text is handled: the topics then handle it at once.
  bool BehandeltGepokt() const { return m_bBehandeltGepokt; }

  // --- ordering program and portal -----------------------------------------------------------
  // The ordering-program run of the command line; the exit status (0 basket written).
  int ArtlistForUlmo();
  // Writes the basket of the current tender to the basket file; false (message 73) when it
  // cannot be written.
  bool vWriteUlmoXML();
  // Reads the portal file: its type and, for types 2 and 3, the tender file it names.
  std::string GetPortInfoData();
  // Reads the ten address keys of the portal file into the project.
  void GetPortAdressen();

  // --- window operations (nothing without windows) -------------------------------------------
  // True when the program shows windows (the GUI); the headless program shows none.
  virtual bool ZeigtFenster() const { return false; }
  virtual void HauptfensterNachVorn() {}
  // The open tender is modified: may it be replaced? The GUI offers to save it; without windows
  // nobody can be asked, so it is kept.
  virtual bool ModifiziertesAngebotErsetzen();
  virtual void ProjektdatenDialog() {}
  // Loads customer `knr` into the tender and makes it the project's customer number.
  virtual void LadeKunde(const std::string& knr);
  virtual void AnwenderDialog() {}
  // Opens a tender file (the document's reader); false when it cannot be read.
  virtual bool OpenDocumentFile(const std::string& pfad);
  // An air-flue transfer: its occupancy dialog comes with the windows; without them the transfer
  // is refused with a message and nothing changes.
  virtual velk::Uebernahme LasUebernahme(const std::string& text);

  // What a run without windows prints of the tender: its positions with quantity (as the basket
  // lists them) and the net total.
  std::string Uebersicht() const;

  CVELKDoc& Dokument() { return *m_pDokument; }
  // An entry of the chimney-sweep district library; null while the library is switched off or
  // not loaded, or when it lacks the entry.
  template <class Fn>
  Fn* KehrbezirkEintrag(std::string_view name) {
    return m_nKehrSW != 0 && m_Kehrbezirk.IsLoaded() ? m_Kehrbezirk.Function<Fn>(name) : nullptr;
  }
  CVelkErweiterung* Erweiterung() { return m_pErweiterung.get(); }
  const CVelkKommandoZeile& Kommando() const { return m_Kommando; }

  // Settings read at start.
  int m_nBedienung = 0;                   // [Global] "Bedienung"
  bool m_bAlleSysteme = false;            // [SYSTEMS] "BENUTZER" = "AllSystems"
  std::string m_strDezimal;               // decimal separator of the user
  int m_nKeinHinweis = 0;                 // [KESSELANSCHLUSS] "Keinhinweis"
  int m_nKehrSW = 0;                      // district library switched on and loaded
  int m_nPrintNextQuartal = 0;            // [QUARTALZUSCHLAG] "PrintNextQuartal"
  std::string m_strDbVersion;             // version text of the article data
  std::map<std::string, int> m_Druck;     // [LUL] print settings by key
  std::array<std::string, 9> m_Anwender;  // Name1 Name2 Strasse PLZOrt TEL FAX eMail WWW Handy
  int m_bLoadPrj = 0;                     // LOADPRJ: the list view offers no start dialog

  // Ordering-program mode.
  std::string m_strUlmoDatei;  // the basket file
  int m_nUlmoModus = -1;       // 0: no main window

  // Portal.
  int m_nPortalTyp = 0;
  std::string m_strPortalProjektId;

  int m_nJobStatus = -1;      // exit status of a run without a user (ordering program); -1 none
  bool m_bGeoeffnet = false;  // the command line's tender file was opened
  bool m_bTabellenOffen = true;  // every article table opened at the start

  // Take-over state.
  int m_nBeantwortet = 0;            // a text arrived through BERECHNUNGEN or BERECHNUNGENLAS
  bool m_bUebernahmeLaeuft = false;  // inside a take-over command (its new tender is made)
  velk::Uebernahme m_nLetzteUebernahme = velk::Uebernahme::Nichts;  // of the last text handled
  int m_nUebernahmen = 0;                                           // conversions run since start
  int m_nOhneArtikel = 0;  // parts of the last converted calculation the extension left without articles

  CZarvCadData m_ZarvCadData{*this};
  CZenthData m_ZenthData{*this};
  CLasData m_LasData{*this};
  CZarvKundeData m_ZarvKundeData{*this};
  CZarvStartData m_ZarvStartData{*this};
  CZarvProjektData m_ZarvProjektData{*this};

 private:
  // The two take-over commands: the DDE request of the calculation or air-flue topic, then the file.
  velk::Uebernahme UebernahmeBefehl(const std::string& datei, bool las);
  velk::Uebernahme UebernahmeAusDatei(const std::string& datei, bool las);
  void LeseDruckEinstellungen();
  void LadeKehrbezirk();
  void RegistriereThemen();

  CVelkKommandoZeile m_Kommando;
  std::unique_ptr<CVelkErweiterung> m_pErweiterung;
  std::unique_ptr<CVELKDoc> m_pDokument;
  std::unique_ptr<CDLLDatabase> m_pDllDatenbank;
  std::unique_ptr<CVELKDatenbank> m_pVelkDb;
  plat::DynLib m_Kehrbezirk;
  std::deque<int> m_Auftraege;
  std::deque<std::pair<std::string, std::string>> m_Gepokt;  // topic and text
  bool m_bBehandeltGepokt = false;
  bool m_bServer = false;
};
