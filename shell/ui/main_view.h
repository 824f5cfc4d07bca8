// The main view of a calculation window: the clickable schematic of the installation on a pale
// yellow ground. Clicks, letter keys and menu commands become posted commands that open the
// modules' input pages; the mouse resting on an element shows its prompt; the view keeps the sketch
// bar in step with its document and starts printing, preview and export of the report.
//
// The rules (which key, click or closing page leads to which command, which command is enabled)
// live in shell/core/main_view_control.h; this window turns wx events into calls of them and
// carries out what they answer. Commands are posted, never sent, so that a click or key handler
// has returned before an input page opens.
#pragma once

#include <wx/timer.h>
#include <wx/window.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/commands.h"
#include "foundation/dialog_messages.h"
#include "shell/core/main_view_control.h"
#include "shell/core/value_balloon.h"
#include "shell/ui/document_views.h"
#include "shell/ui/main_view_drawing.h"

class CZenthorDoc;
class CdlgSkizzeBar;
class CDlgQTab;
struct CQTabZeile;
class CDlgInfo;

class CZenthorView : public wxWindow, public CDokumentAnsicht {
 public:
  static constexpr int kHintNeuZeichnen = 0;
  static constexpr int kHintErgebnisse = 1;
  static constexpr int kHintStruktur = 2;

  // Messages of the result windows: one closed (wParam its template: the cross-section table,
  // lParam 1 when its chosen row is kept, or the result information), a row of the table chosen
  // (wParam the candidate, lParam 1 to leave the views as they are), the measures asked for.
  static constexpr unsigned WM_ERGEBNISFENSTER_ZU = QM_WM_USER + 18;
  static constexpr unsigned WM_QTAB_ZEILE = QM_WM_USER + 19;
  static constexpr unsigned WM_MASSNAHMEN = QM_WM_USER + 23;
  static constexpr int IDD_QTAB = 200;
  static constexpr int IDD_INFO = qkcmd::IDD_ERGEBNIS_INFO;

  // `skizzenleiste` is the main frame's sketch bar (null when there is none).
  CZenthorView(wxWindow* parent, CZenthorDoc& doc, CdlgSkizzeBar* skizzenleiste, wxWindowID id = wxID_ANY);
  ~CZenthorView() override;

  // Every open view, in the order they were made; the view of a document (null when none).
  static const std::vector<CZenthorView*>& AlleAnsichten();
  static CZenthorView* AnsichtVon(const CZenthorDoc* doc);

  CZenthorDoc& GetDocument() { return m_doc; }
  hauptansicht::CAnsichtsSteuerung& Steuerung() { return m_steuerung; }
  CdlgSkizzeBar* Skizzenleiste() { return m_pSkizzenleiste; }

  // After the window is made: the timer starts and the master dialog is made.
  void OnInitialUpdate();
  // The document changed: 0 redraw, 1 new results, 2 the structure changed.
  void OnUpdate(int hint);
  // Updates every pane of the view's window (the view alone when it has no window frame).
  void AktualisiereFenster(int hint);
  // The window became active (or stopped being active).
  void OnActivateView(bool aktiv);
  // Posts a command to this view (or, for new/open/save, to the main frame).
  void PosteBefehl(int befehl, bool anRahmen = false);
  // Draws at once (instead of waiting for the next paint).
  void ZeichneSofort();
  // Set after every drawing; a run clears it to know when the view has drawn again.
  bool IstGezeichnet() const { return m_bGezeichnet; }
  void SetGezeichnet(bool gezeichnet) { m_bGezeichnet = gezeichnet; }
  // The status-bar prompt the view shows for the element under the mouse.
  const std::string& GetPrompt() const { return m_strPrompt; }
  bool IstHover() const { return m_bHover; }
  int GetTicks() const { return m_nTicks; }
  // The value balloon of the element under the mouse (null until the mouse first rests on one).
  const CWndWerteInfo* WerteInfo() const { return m_pWerteInfo.get(); }
  // Fills and places the balloon for the element `treffer` and keeps it hidden until the timer
  // shows it; `art` overrides the element kind when not -1 (10: the fan on the chimney top).
  void ShowWerteInfo(const HauptansichtTreffer& treffer, int art = -1);
  // Hides the balloon; answers whether it was visible.
  bool HideWerteInfo();

  // CDokumentAnsicht: the window closes (an open page is closed with `code`), or the document
  // changed.
  bool OnSchliessen(int code) override;
  void OnAktualisieren(int hint) override { OnUpdate(hint); }
  void OnAktivieren(bool aktiv) override { OnActivateView(aktiv); }

  // The result windows after a calculation (null while closed).
  CDlgQTab* QTab() const { return m_pQTab.get(); }
  CDlgInfo* Info() const { return m_pInfo.get(); }
  // Fill the cross-section table of a single or a multiple occupancy after an update; with a
  // nonzero hint the table opens with the candidates and takes the first that meets everything.
  void FillQTab(int hint);
  void FillQTabMulti(int hint);
  // Makes the cross-section table when there is none.
  void ShowQTab();
  // Takes a candidate of the table into the document (false for one out of range).
  bool TakeOverRow(int zeile);
  bool TakeOverMultiRow(int zeile);
  // "&Info": the result information with the measures text comes, or goes when there is none.
  void OnInfo();
  // The measures catalogue (through the registered service).
  void OnShowMassnahmen();
  std::intptr_t OnMessage1042(std::uintptr_t fenster, std::intptr_t behalten);
  std::intptr_t OnMessage1043(std::uintptr_t zeile, std::intptr_t ohneAktualisierung);
  // The measures text of the document's calculation (empty when not calculated).
  const std::string& MassnahmenText() const { return m_strMassnahmen; }
  // Set while another calculation window is the active one: the floating windows stay hidden.
  bool IstVerdeckt() const { return m_bVerdeckt; }

  // Fills the sketch bar from the document's results (or empties and disables it).
  void FuelleSkizzenleiste();
  // Runs a print command (40009, 40010, 40041, 40039, 40040, 57608); answers the print object's
  // result.
  int Drucke(int befehl);

  // Event handlers, public so that tests can drive them as the toolkit does.
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnRightUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnTimer(wxTimerEvent& event);
  void OnLeave(wxMouseEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnBefehl(wxCommandEvent& event);
  void OnUpdateBefehl(wxUpdateUIEvent& event);
  void OnSkizzeAuswahl(wxCommandEvent& event);

 private:
  // Shows the table with `zeilen` (the multiple occupancy's with its legend) and takes the row
  // that meets everything.
  void ZeigeQTab(const std::vector<CQTabZeile>& zeilen, bool mehrfach);
  void ZeigePrompt(const std::string& text);
  // Shows or hides the floating windows of this view (result windows, module dialog).
  void ZeigeSchwebende(bool zeigen);
  void SchliesseQTab();
  void SchliesseInfo();
  // Renews the measures text after new results.
  void ErneuereMassnahmen(int hint);

  // The result windows are top-level windows: they go through Destroy(), never delete.
  struct FensterZerstoerer {
    template <class T>
    void operator()(T* fenster) const {
      if (fenster != nullptr) fenster->Destroy();
    }
  };

  CZenthorDoc& m_doc;
  CdlgSkizzeBar* m_pSkizzenleiste;
  hauptansicht::CAnsichtsSteuerung m_steuerung;
  wxTimer m_Timer;
  CNavRect m_rcHover;  // area of the element under the mouse [navigator units]
  bool m_bHover = false;
  int m_nTicks = 0;
  bool m_bGezeichnet = false;
  std::string m_strPrompt;
  std::unique_ptr<CWndWerteInfo> m_pWerteInfo;
  std::unique_ptr<CDlgQTab, FensterZerstoerer> m_pQTab;
  std::unique_ptr<CDlgInfo, FensterZerstoerer> m_pInfo;
  std::string m_strMassnahmen;
  bool m_bMassnahmenAktuell = false;
  bool m_bVerdeckt = false;
};
