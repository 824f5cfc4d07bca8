// The calculation program's main window: an MDI parent frame of wx's document manager (its
// document windows are tabs on GTK), with the menu 128 (no calculation window active), the tool
// bar, the status bar and the program-level commands: new, open, the recent files, about, exit,
// the tender hand-over, help and showing or hiding the bars. The sketch bar stands at the top
// of the client area, above the document windows; it shows and hides with the tool bar.
//
// Menus are adapted by command id, never by position, so the adaptation holds whatever layout a
// menu has: the tender item is removed (with one of two separators it leaves side by side) when
// the settings switch it off, and the product-database item is removed wherever it stands.
#pragma once

#include <wx/docmdi.h>

#include <string>

class CZenthorGuiApp;
class CStandardToolBar;
class CdlgSkizzeBar;
class wxMenuBar;
class wxMenu;

class CMainFrame : public wxDocMDIParentFrame {
 public:
  CMainFrame(CZenthorGuiApp& app, wxDocManager* manager);
  ~CMainFrame() override;

  CZenthorGuiApp& App() { return m_App; }
  CStandardToolBar* ToolBar() const { return m_pToolBar; }
  CdlgSkizzeBar* Skizzenleiste() const { return m_pSkizzenleiste; }

  // Places the sketch bar at the top of the client area and the document windows below it.
  bool Layout() override;

  // Fills the recent-file entries of `menue`'s file menu and adapts the menu to the settings;
  // called for the frame's own menu and for each document window's.
  void PasseMenueAn(wxMenuBar& menue);
  // Renews the recent-file entries of every menu of the program.
  void AktualisiereZuletztGeoeffnet();

  // Labels the printer drop-down (menu 436) with [LuL] "Drucker1" and "Drucker2" ("undefiniert"
  // for a printer without a name).
  static void BeschrifteDrucker(wxMenu& menue);

 private:
  void OnCloseWindow(wxCloseEvent& e);
  void OnIdle(wxIdleEvent& e);
  void OnZuletztGeoeffnet(wxCommandEvent& e);
  void OnUpdateAngebotErstellen(wxUpdateUIEvent& e);
  void OnLeisteZeigen(wxCommandEvent& e);
  void OnUpdateLeisteZeigen(wxUpdateUIEvent& e);
  void OnHilfe(wxCommandEvent& e);
  void OnUpdateHilfe(wxUpdateUIEvent& e);

  CZenthorGuiApp& m_App;
  CStandardToolBar* m_pToolBar = nullptr;
  CdlgSkizzeBar* m_pSkizzenleiste = nullptr;
};

// Removes the item with the wx id `id` wherever it stands in `menue`'s menus; when that leaves two separators
// side by side (or a separator at an end of its menu) one of them goes too. True when an item was
// removed.
bool EntferneMenuePunkt(wxMenuBar& menue, int id);
