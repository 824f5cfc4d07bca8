// The calculation program's application object: start-up and exit, the command-line job, the
// program-wide services (document list and query forwarding, INI reading, help topics) and the
// DDE service for the tender program.
//
// It lives in the core and never touches a window. Everything that needs one (start screen, main
// frame, start dialog, user-data dialog, the active document window, help display) is a virtual
// operation that does nothing here; the GUI derives from this class and adds the windows, and a
// headless run uses it as it is. The work of other areas (tag text, calculation, report export,
// partner run, imports) comes in through CAppDienste, which the program fills at start-up and
// tests fill with stand-ins.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/dde_service.h"

class CZenthorDoc;
class CObjektArray;

// What other areas do for the application. An empty function means "not available": the mode
// that needs it reports so and fails.
struct CAppDienste {
  // Told the job as soon as the command line has been read (the outside workflows keep it for
  // the whole run).
  std::function<void(const CKommandoAuftrag&)> auftragGelesen;
  // The installation tag text of a document (the DDE answer and the companion file).
  std::function<std::string(CZenthorDoc&)> anlagenText;
  // Calculates the document; false with the reason in `fehler`.
  std::function<bool(CZenthorDoc&, std::string& fehler)> berechne;
  // Exports the report of a calculated document in `format` ("PDF", "HTML", "RTF", "JPEG") to the
  // file `datei`; false with the reason.
  std::function<bool(CZenthorDoc&, const std::string& format, const std::string& datei, std::string& fehler)>
      exportiereBericht;
  // Prints the report on `drucker` (empty: the default printer).
  std::function<bool(CZenthorDoc&, const std::string& drucker, std::string& fehler)> druckeBericht;
  // The command-line imports and runs, carried out on the first (new) document: file load
  // (BERECHNUNG), project-database import (PLIMO), portal import (ZARVWEB or AUTO) and the partner
  // run (QERMAND: request in, calculation, result lines, tender hand-over). False when the mode
  // failed; `fehler` says why (the partner run reports in its output file itself).
  using Modus = std::function<bool(CZenthorDoc&, const CKommandoAuftrag&, std::string& fehler)>;
  Modus dateiLaden;
  Modus plimoImport;
  Modus portalImport;
  Modus partnerLauf;
};

class CZenthorApp {
 public:
  static constexpr const char* VERSION = "6.27";
  static constexpr const char* APP_NAME = "QK13384";
  // Start dialog results.
  enum StartWahl { START_LETZTES = 1011, START_ANDERES = 1012, START_NEU = 1015, START_DIAGNOSE = 1016 };

  CZenthorApp();
  virtual ~CZenthorApp();
  CZenthorApp(const CZenthorApp&) = delete;
  CZenthorApp& operator=(const CZenthorApp&) = delete;
  // The application object of the process (the last one constructed and not yet destroyed).
  static CZenthorApp* Get();

  CAppDienste& Dienste() { return m_Dienste; }

  // --- start-up and exit ---------------------------------------------------------------------------
  // The start-up sequence with the program's arguments (without the program path). False ends
  // the program at once (main frame not made, file named on the command line not opened).
  bool InitInstance(const std::vector<std::string>& args);
  // Destroys the DDE server and deletes the crash-recovery copy; answers the exit code.
  int ExitInstance();
  // Exit status of a job that ran during start-up without a user: 0 done, non-zero failed.
  // -1 while no such job ran (the program goes on into its message loop).
  int JobStatus() const { return m_nJobStatus; }
  bool LaeuftOhneBenutzer() const;  // a command-line job that ends the program

  void SetProfileFile();
  void ReadUserData();
  bool HasCrashCopy() const;
  bool AskRestoreCrashCopy();
  void LadeBrennstoffe();
  // Opens the tables and registers the cross-section rows with the engine. False when the
  // database could not be started at all (missing tables are reported and counted only).
  bool OeffneDatenbank();

  // --- windows: the GUI overrides these; headless they do nothing -----------------------------
  virtual void ShowStartScreen() {}
  virtual bool CreateMainFrame() { return true; }
  virtual void ShowMainWindow(CKommandoAuftrag::Fenster /*zustand*/) {}
  virtual int RunStartDialog() { return 2; }  // IDCANCEL
  virtual void RunUserDataDialog() {}
  // Screen width [pixel]; 0 when there is no screen.
  virtual int ScreenWidth() const { return 0; }
  // The document of the main window's active document window; null when none. Without windows
  // the document the program works on stands for it.
  virtual CZenthorDoc* ActiveFrameDocument() const { return m_pAktDokument; }
  // Shows a help topic of the program's help file.
  virtual void ShowHelpTopic(int /*topic*/, unsigned /*command*/) {}
  // Asks the main window to close (the program then ends as by the exit command).
  virtual void PostCloseMainWindow() { m_bBeendenAngefordert = true; }
  // Every document the program takes into its list, new or opened, passes here once it is
  // complete: the GUI gives it its window. A document leaving the list passes
  // CloseDocumentWindow first (not for one whose window is already closing).
  virtual void CreateDocumentWindow(CZenthorDoc& /*doc*/) {}
  // The open command: the user picks a calculation file (no user, no file: nothing happens).
  virtual void OnFileOpen() {}
  virtual void CloseDocumentWindow(CZenthorDoc& /*doc*/) {}

  // --- documents (Part of the program-wide services) -------------------------------------------
  // A new document of the program: added to the list, its new-document handling done. In
  // automatic mode this runs the command-line job; null when that failed.
  CZenthorDoc* OnFileNew();
  // Opens `pfad` as a new document; null with the reason when it cannot be read.
  CZenthorDoc* OpenDocumentFile(const std::string& pfad, std::string* fehler = nullptr);
  // Closes and deletes a document of the list.
  void CloseDocument(CZenthorDoc* doc);
  void AddDocument(CZenthorDoc* doc);
  void RemoveDocument(CZenthorDoc* doc);
  const std::vector<CZenthorDoc*>& Dokumente() const { return m_arrDokumente; }
  // True while one of the program's documents is inside a calculation run: the windows then start
  // no other run and keep that document open.
  bool LaeuftEineRechnung() const;
  // The document that queries prefer (set by a view's activation and while a document loads).
  void SetCurrentDocument(CZenthorDoc* doc);
  CZenthorDoc* GetCurrentDocument() const { return m_pAktDokument; }
  // The document that answers: current document, else the active window's, else the last one
  // opened; null when none.
  CZenthorDoc* FindeAntwortDokument() const;
  std::intptr_t ForwardDocumentQuery(int code, std::intptr_t a1, std::intptr_t a2);

  // --- profile and folders ---------------------------------------------------------------------
  // `file` is a path; a bare name lies in the program folder.
  static void ReadIniString(const std::string& section, const std::string& key, std::string& out,
                            const std::string& file, const std::string& def);
  static std::string GetIniString(const std::string& section, const std::string& key, const std::string& def,
                                  const std::string& file);
  static int ReadIniInt(const std::string& section, const std::string& key, int& out, const std::string& file, int def);
  static void ReadIniDouble(const std::string& section, const std::string& key, double& out, const std::string& file,
                            double def);
  // The private temporary folder with a trailing "/"; empty when there is none.
  static std::string GetTempDir();

  // --- general presets --------------------------------------------------------------------------
  // The three options the presets dialog takes from the current document instead of the
  // settings (all 0 without a document).
  struct CVoreinstellungen {
    int kondensation = 0;  // condensation-heat option (queries 40 / 41)
    int gaskonstante = 0;  // gas-constant option (59 / 60)
    int schichten = 0;     // layered-wall option (78 / 77)
    int variante = 0;      // calculation variant (89)
    int en13384a3 = 0;     // the 2012 revision of EN 13384
  };
  CVoreinstellungen LiesDokumentVoreinstellungen();
  // After the dialog's OK: the document takes the presets over and the calculation is asked for
  // again (command 40005 to the main window).
  void UebernehmeVoreinstellungen(const CVoreinstellungen& v);
  // Posts a command to the main window; without windows nothing happens.
  virtual void PostCommand(int /*id*/) {}

  // --- help ------------------------------------------------------------------------------------------
  void WinHelp(unsigned long context, unsigned command);
  static bool IsHelpTopic(long nummer);
  // The topic a help context leads to (the table of the program's commands and windows).
  long HilfeThema(unsigned long context);

  // --- DDE and outside programs ------------------------------------------------------------------
  CZenthorDDE& DdeDaten() { return m_Dde; }
  // Registers the service with the topic "BERECHNUNGEN" (once); false when the service could not
  // be registered (the program goes on without it).
  bool StarteDdeDienst();
  // The tender hand-over (command "Angebot erstellen"): AKTIVATE and HOLEDATEN to a running tender
  // program, else start it from [VELK] "Pfad". False when nothing could reach or start it.
  bool OnAngebotErstellen();
  // Whether the tender program found through [VELK] "Pfad" has windows (its window library
  // "velk_windows.so" stands beside it). A tender program without windows would take the
  // calculation over unseen and keep running: the hand-over is offered only with windows.
  bool AngebotsprogrammMitFenstern() const;
  // Starts the tender program with this program's own arguments and waits for its end; true when
  // it could be started.
  bool StartVelkAndWait();
  // Starts the cross-section estimate program and asks the program to close; false (after the
  // message) when it cannot be started.
  bool StartDiagnose();

  // --- command line --------------------------------------------------------------------------------
  const CCmdLineInfo& CmdInfo() const { return m_CmdInfo; }
  const CKommandoAuftrag& Auftrag() const { return m_Auftrag; }
  const std::vector<std::string>& Argumente() const { return m_Argumente; }
  bool IstAutomatik() const { return m_bAutomatik; }

  // Set by the start-up and read by the document's new-document handling.
  int m_bNeueBerechnung = 1;          // a new document marks itself modified
  bool m_bWiederherstellen = false;   // load the crash-recovery copy into the new document
  std::string m_strWiederherstellen;  // the left-behind copy to load
  bool m_bLetztesProjekt = false;     // open [Global] "LstPrj" instead of a new calculation
  bool m_bBeendenAngefordert = false;

  // The user's firm data of "Anwender.dat" [Anwender].
  static constexpr int ANWENDER_FELDER = 10;
  static const char* const ANWENDER_SCHLUESSEL[ANWENDER_FELDER];
  std::string m_strAnwender[ANWENDER_FELDER];
  std::string m_strDezimal = ".";  // the user's decimal separator
  int m_nBedienung = 0;            // [Global] "Bedienung"
  int m_nAlternate = 0;            // [Global] "Alternate"

 protected:
  // The command-line job on a new document (file load, print, project database, partner run or
  // portal import); false when it failed.
  bool FuehreAuftragAus(CZenthorDoc& doc);
  bool DruckAuftrag(CZenthorDoc& doc);
  bool ShellKommandoAusfuehren();
  void BeendeJob(int status);

 private:
  friend class CZenthorDDE;

  CAppDienste m_Dienste;
  CZenthorDDE m_Dde;
  CCmdLineInfo m_CmdInfo;
  CKommandoAuftrag m_Auftrag;
  std::vector<std::string> m_Argumente;
  bool m_bAutomatik = false;
  bool m_bDdeGestartet = false;
  int m_nJobStatus = -1;
  std::time_t m_tStart = 0;                               // start of InitInstance [s since the epoch]
  std::vector<CZenthorDoc*> m_arrDokumente;               // creation order
  std::vector<std::unique_ptr<CZenthorDoc>> m_arrEigene;  // the documents this object made
  CZenthorDoc* m_pAktDokument = nullptr;
};

// True when the command line names a job that ends the program without a user (print, print-to,
// PRINT, the partner run without DEBUG): such a start never needs a window.
bool LaeuftOhneBenutzer(const CCmdLineInfo& info, const CKommandoAuftrag& auftrag);

// One more result record in `liste`; answers its index.
int AddNewErgebnis(CObjektArray& liste);

// The text printed for a calculated document in a headless run: verdict and key values of each
// operating state.
std::string ErgebnisZusammenfassung(CZenthorDoc& doc);
