// The tender program's main window (CMainFrame): the menu 128 with its accelerator table, the tool
// bar of twelve buttons with the printer drop-down, the status bar with its four panes, one view
// of the tender (the list; the sketch comes with its view) and the window placement kept in
// [Window size].
//
// Every command of the menu and the tool bar is either handled here or disabled: the commands whose
// dialogs are still to come stay disabled until their handler is registered (Registriere).
#pragma once

#include <wx/frame.h>

#include <functional>
#include <map>
#include <set>

class CVelkGuiProgramm;
class wxMenu;
class wxToolBar;

class CVelkMainFrame : public wxFrame {
 public:
  explicit CVelkMainFrame(CVelkGuiProgramm& app);
  ~CVelkMainFrame() override;

  CVelkGuiProgramm& App() { return m_App; }
  // The program ends before the toolkit destroys this frame (which it does later): the frame then
  // no longer reports its going to it.
  void ProgrammEndet() { m_bProgrammDa = false; }
  // The view's window fills the client area (null: none).
  void SetzeAnsichtFenster(wxWindow* fenster);
  wxWindow* AnsichtFenster() const { return m_pAnsicht; }
  // 40001 the list, 40002 the sketch.
  int AngezeigteAnsicht() const { return m_nAnsicht; }
  // Switches to the view `id`; the shown one changes nothing.
  void WechsleAnsicht(int id);

  // Places the window from [Window size] at its first showing; `versteckt` keeps it hidden.
  void Platzieren(bool versteckt);
  // Stores the placement in [Window size].
  void SpeicherePlatz();

  // A command's handler (program number): it is enabled from then on; `aktiv` decides it when given.
  void Registriere(int befehl, std::function<void()> handler, std::function<bool()> aktiv = {},
                   std::function<bool()> haken = {});
  // True when the command has a handler and is enabled now.
  bool Aktiv(int befehl) const;
  // Runs a command as the menu would; false when it is disabled.
  bool Befehl(int befehl);
  // Every command of the menu bar and the tool bar (program numbers).
  const std::set<int>& Befehle() const { return m_Befehle; }

  // Labels the printer drop-down with [LuL] "Drucker1" and "Drucker2" ("undefiniert" without).
  static void BeschrifteDrucker(wxMenu& menue);

 private:
  struct Eintrag {
    std::function<void()> handler;
    std::function<bool()> aktiv;
    std::function<bool()> haken;
  };
  void BaueWerkzeugleiste();
  void SammleBefehle(wxMenu& menue);
  void BindeBefehl(int befehl);
  void OnClose(wxCloseEvent& e);

  CVelkGuiProgramm& m_App;
  bool m_bProgrammDa = true;
  wxWindow* m_pAnsicht = nullptr;
  int m_nAnsicht = 40001;
  bool m_bPlatziert = false;
  std::map<int, Eintrag> m_Handler;
  std::set<int> m_Befehle;
  std::set<int> m_Gebunden;
};
