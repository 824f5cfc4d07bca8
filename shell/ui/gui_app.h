// The calculation program's application object with windows.
//
// It is the core application object (app/application.h) with its window operations filled in:
// the main frame, the document windows through wx's document manager (two templates, single and
// multiple occupancy), the start screen and start dialog, help and the active window's document.
// It does not need to be wx's application object itself, so tests build it inside their own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "shell/ui/document_views.h"

class wxDocManager;
class wxDocTemplate;
class wxDocument;
class CMainFrame;
class CZenthorWxDoc;
class CDdeQuelle;

class CZenthorGuiApp : public CZenthorApp {
 public:
  CZenthorGuiApp();
  ~CZenthorGuiApp() override;

  // The views a document window shows; the view library fills it before the first document.
  CAnsichtsFabrik& Ansichten() { return m_Ansichten; }
  wxDocManager& DocManager() { return *m_pDocManager; }
  wxDocTemplate* Vorlage(bool mehrfach) const { return mehrfach ? m_pVorlageMehrfach : m_pVorlageEinfach; }
  CMainFrame* MainFrame() const { return m_pMainFrame; }
  // The wx document that shows `doc`; null when it has no window.
  CZenthorWxDoc* FensterDokument(const CZenthorDoc& doc) const;

  // --- the window operations of the application object -----------------------------------------
  bool CreateMainFrame() override;
  void ShowMainWindow(CKommandoAuftrag::Fenster zustand) override;
  int ScreenWidth() const override;
  CZenthorDoc* ActiveFrameDocument() const override;
  void PostCloseMainWindow() override;
  void PostCommand(int id) override;
  void CreateDocumentWindow(CZenthorDoc& doc) override;
  void CloseDocumentWindow(CZenthorDoc& doc) override;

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
  std::unique_ptr<CDdeQuelle> m_pDde;
  std::map<const CZenthorDoc*, CZenthorWxDoc*> m_Fenster;
};
