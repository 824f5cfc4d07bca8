// The calculation program's application object with windows.
//
// It is the core application object (app/application.h) with its window operations filled in:
// the main frame, the document windows through wx's document manager (two templates, single and
// multiple occupancy), the start screen and start dialog, the open command with the recent-file
// list, help and the active window's document. It does not need to be wx's application object
// itself, so tests build it inside their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/weakref.h>

#include "app/application.h"
#include "shell/core/recent_file_list.h"
#include "shell/ui/document_views.h"

class wxDocManager;
class wxDocTemplate;
class wxDocument;
class wxMenuBar;
class wxHtmlHelpController;
class CMainFrame;
class CZenthorWxDoc;
class CDdeQuelle;
class CDesignerHook;
class CDlgEroeffnen;
class CZenthorUiProgramm;

class CZenthorGuiApp : public CZenthorApp {
 public:
  // Help commands handed to WinHelp.
  static constexpr unsigned HILFE_KONTEXT = 1, HILFE_INDEX = 3, HILFE_ZUR_HILFE = 4;

  CZenthorGuiApp();
  ~CZenthorGuiApp() override;

  // The views a document window shows; the view library fills it before the first document.
  CAnsichtsFabrik& Ansichten() { return m_Ansichten; }
  wxDocManager& DocManager() { return *m_pDocManager; }
  wxDocTemplate* Vorlage(bool mehrfach) const { return mehrfach ? m_pVorlageMehrfach : m_pVorlageEinfach; }
  CMainFrame* MainFrame() const { return m_pMainFrame; }
  // The wx document that shows `doc`; null when it has no window.
  CZenthorWxDoc* FensterDokument(const CZenthorDoc& doc) const;
  // The start screen while it is up.
  CDlgEroeffnen* StartScreen() const { return m_pStartScreen.get(); }

  // --- the window operations of the application object -----------------------------------------
  void ShowStartScreen() override;
  bool CreateMainFrame() override;
  void ShowMainWindow(CKommandoAuftrag::Fenster zustand) override;
  int RunStartDialog() override;
  int ScreenWidth() const override;
  CZenthorDoc* ActiveFrameDocument() const override;
  void ShowHelpTopic(int topic, unsigned command) override;
  void PostCloseMainWindow() override;
  void PostCommand(int id) override;
  void CreateDocumentWindow(CZenthorDoc& doc) override;
  void CloseDocumentWindow(CZenthorDoc& doc) override;
  // The first-start user-data dialog.
  void RunUserDataDialog() override;
  void OnFileOpen() override;

  // --- program commands ----------------------------------------------------------------------------
  void OnAppAbout();
  // True when the help book is installed and help is not switched off ([Global] "Hilfe").
  bool HatHilfe() const;
  // The help book: "qk13384.htb" in the program folder.
  static std::string HilfeBuch();
  // The help window once a topic has been shown; null before.
  wxHtmlHelpController* Hilfe() const { return m_pHilfe.get(); }

  // Whether the desktop has a mail program: asked once per run (the mail command is removed from
  // the menus without one); SetMailProgrammVorhanden(-1) asks again.
  bool MailProgrammVorhanden();
  void SetMailProgrammVorhanden(int vorhanden) { m_nMailProgramm = vorhanden; }

  // The recent files; a document opened or saved under a name goes to its top.
  CRecentFileList& ZuletztGeoeffnet() { return m_Zuletzt; }
  void MerkeZuletztGeoeffnet(const std::string& pfad);
  // Opens entry `index` of the list; an entry that cannot be opened leaves the list.
  void OeffneZuletztGeoeffnet(std::size_t index);
  // Opens `pfad` in a window, or shows why it cannot; null then.
  CZenthorDoc* OeffneMitMeldung(const std::string& pfad);
  // Calls `f` with the menu of every document window.
  void FuerJedesDokumentMenue(const std::function<void(wxMenuBar&)>& f);

  // --- runs ----------------------------------------------------------------------------------------
  // A calculation or optimisation is running (it pumps events): no second one starts, and neither
  // its window nor the program closes.
  bool LaeuftBerechnung() const { return LaufDokument() != nullptr; }
  CZenthorDoc* LaufDokument() const;
  // Runs `lauf` for `doc` unless a run is going on; false when it did not start.
  bool FuehreLaufAus(CZenthorDoc& doc, const std::function<void()>& lauf);
  // Whether the program may close now: during a run the user is asked to stop it first (the run
  // then stops and the close is refused); `kannAblehnen` false forces the close.
  bool DarfBeenden(bool kannAblehnen);
  // The same for one document window.
  bool DarfSchliessen(CZenthorDoc& doc);

  // Called by the main frame as it goes: with it go the document templates (wx deletes them).
  void HauptfensterWeg(CMainFrame& frame);
  // Called by a wx document whose window closed: the document leaves the program's list.
  void DokumentFensterGeschlossen(CZenthorWxDoc& fenster);

  // Serves the DDE service from the event loop once the service is registered.
  void BedieneDdeImEventLoop();

 private:
  CAnsichtsFabrik m_Ansichten;
  std::unique_ptr<wxDocManager> m_pDocManager;
  wxDocTemplate* m_pVorlageEinfach = nullptr;   // owned by the document manager
  wxDocTemplate* m_pVorlageMehrfach = nullptr;  // owned by the document manager
  CMainFrame* m_pMainFrame = nullptr;           // a top-level window: wx destroys it
  std::unique_ptr<CZenthorUiProgramm> m_pUiProgramm;  // handed to the main frame's windows
  std::unique_ptr<CDesignerHook> m_pDesigner;   // the report layer's designer while windows exist
  wxWeakRef<CDlgEroeffnen> m_pStartScreen;      // deletes itself
  std::unique_ptr<CDdeQuelle> m_pDde;
  std::unique_ptr<wxHtmlHelpController> m_pHilfe;
  std::map<const CZenthorDoc*, CZenthorWxDoc*> m_Fenster;
  CRecentFileList m_Zuletzt;
  CZenthorDoc* m_pLaufDokument = nullptr;
  int m_nMailProgramm = -1;  // -1 not asked yet
};
