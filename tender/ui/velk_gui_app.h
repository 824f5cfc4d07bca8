// The tender program with windows: the program object (tender/exchange) with its window
// operations filled in. It owns wx's document manager with the ".velk" template, the main frame
// and its view, the start screen and the start dialog, and serves the DDE topics from the event
// loop. It does not need to be wx's application object, so tests build it inside their own.
#pragma once

#include <wx/weakref.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tender/exchange/tender_program.h"

class wxDocManager;
class CVelkMainFrame;
class CVelkWxDoc;
class CVELKView;
class CVELKSkizzeView;
class CDlgStart;
class CDdeBedienung;
class CUpdateHinweisRegistrierung;

class CVelkGuiProgramm : public CVelkProgramm {
 public:
  explicit CVelkGuiProgramm(std::unique_ptr<CVelkErweiterung> erweiterung = nullptr);
  ~CVelkGuiProgramm() override;

  // Start-up with windows: the start screen unless the mode shows none, the program's start-up,
  // the main frame with the list view, and the start choice. False when the program cannot run.
  bool Starte(const std::vector<std::string>& args);
  // The main frame with the document and its list view; false when it cannot be made.
  bool ErstelleHauptfenster();
  // Whether the mode keeps the main window hidden (ordering program without main window, portal,
  // CAD).
  bool HauptfensterVersteckt() const;
  // Whether the start dialog is offered: not after a tender was opened, LOADPRJ or a mode that
  // takes data over (the parsed command line, never a search in its text).
  bool StartdialogFaellig() const;
  // Runs the start dialog and what it chose; its result code.
  int Startwahl();

  CVelkMainFrame* Hauptfenster() const { return m_pFrame; }
  CVELKView* Liste() const { return m_pListe; }
  // The sketch view while it is shown (null otherwise).
  CVELKSkizzeView* Skizze() const { return m_pSkizze; }
  CDlgStart* StartScreen() const { return m_pStart.get(); }
  wxDocManager& DocManager() { return *m_pDocManager; }

  // --- window operations of the program ---------------------------------------------------------
  bool ZeigtFenster() const override { return true; }
  void HauptfensterNachVorn() override;
  // Save? Yes saves (a failed save keeps the tender), No drops the changes, Cancel keeps them.
  bool ModifiziertesAngebotErsetzen() override;
  bool OpenDocumentFile(const std::string& pfad) override;
  void PostCommand(int id) override;
  // The user-data dialog ("A&nwender...", and once at the first start) with the nine user texts.
  void AnwenderDialog() override;
  // The project data dialog that another program's customer asks for.
  void ProjektdatenDialog() override;
  // An air-flue transfer: read and checked, completed in the occupancy dialog, then converted.
  velk::Uebernahme LasUebernahme(const std::string& text) override;

  // --- commands ---------------------------------------------------------------------------------
  void OnFileNew();
  void OnFileOpen();
  bool OnFileSave();
  bool OnFileSaveAs();
  void OnAppAbout();
  // Appends the sections of a tender file the user picks.
  void OnZusammenfassen();
  // The take-over of a calculation from the tool bar, the start dialog or AUTO.
  void OnUebernahme();
  // The recent tenders (at most four), newest first.
  const std::vector<std::string>& Zuletzt() const { return m_Zuletzt; }
  void MerkeZuletzt(const std::string& pfad);
  // Reads the list the settings keep.
  void LiesZuletzt();

  // A button of the list view's button row: pressing it runs the frame's command `befehl`, which
  // the dialog's own registration function gives its handler (Registriere).
  // `sichtbar` (read while the view updates its buttons) hides the button when it answers false.
  struct CListenKnopf {
    int befehl;
    std::string text;
    std::function<bool()> sichtbar;
  };
  void ListenKnopf(int befehl, std::string text, std::function<bool()> sichtbar = {}) {
    m_ListenKnoepfe.push_back({befehl, std::move(text), std::move(sichtbar)});
  }
  const std::vector<CListenKnopf>& ListenKnoepfe() const { return m_ListenKnoepfe; }

  // --- views --------------------------------------------------------------------------------------
  // Makes a new view object for the frame's shown view and drops the old one.
  void NeueAnsicht();
  void SchliesseAnsicht();
  // The main window may close: a modified tender is offered for saving first.
  bool DarfBeenden();
  // True while the program object goes: nothing is asked any more.
  bool Endet() const { return m_bEndet; }
  void HauptfensterWeg(CVelkMainFrame& frame);

 private:
  void RegistriereBefehle();
  void ZeigeAlles();

  std::unique_ptr<wxDocManager> m_pDocManager;
  CVelkWxDoc* m_pWxDoc = nullptr;      // owned by the document manager
  CVelkMainFrame* m_pFrame = nullptr;  // a top-level window: wx destroys it
  CVELKView* m_pListe = nullptr;       // owned by the document
  CVELKSkizzeView* m_pSkizze = nullptr;  // owned by the document
  wxWeakRef<CDlgStart> m_pStart;       // destroys itself
  std::unique_ptr<CDdeBedienung> m_pDde;
  std::unique_ptr<CUpdateHinweisRegistrierung> m_pUpdateHinweis;  // the catalogue upgrade's notice
  std::vector<std::string> m_Zuletzt;
  std::vector<CListenKnopf> m_ListenKnoepfe;
  bool m_bBefehleLaufen = false;
  bool m_bEndet = false;
};
