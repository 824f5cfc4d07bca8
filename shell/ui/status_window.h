// The status window of a long calculation run: an animated icon, the status line, a progress bar
// and a cancel button; during a cross-section series also the list of the tried cross-sections,
// with the choice to wait after each one until the user clicks "&Weiter".
//
// The run lives in the document and pumps the event queue itself between its steps; this window
// only shows what it is told and sets flags. Its cancel button stops the run of the document the
// window was made for (never whichever calculation window happens to be active), so a user who
// switched windows during a run still stops the right one.
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "document/run_progress.h"

class wxGauge;
class wxStaticBitmap;
class wxStaticText;
class CZenthorDoc;

class CDlgBStatusMF : public wxDialog {
 public:
  static constexpr int IDD_KLEIN = 355;        // status only
  static constexpr int IDD_OPTIMIERUNG = 376;  // with the list of tried cross-sections

  // `doc` is the document whose run the window shows; `owner` the view that receives the stop of
  // a series (message 1048), or null.
  CDlgBStatusMF(wxWindow* owner, CZenthorDoc* doc);
  ~CDlgBStatusMF() override;

  // Builds the window from template `vorlage` (355 or 376) and shows it modeless.
  bool Create(int vorlage, wxWindow* parent);

  void StepProgress();
  void StepBackProgress(int n);
  void ResetProgress();
  // Status line; after a cancel it stays "Warte auf Abbruch...".
  void ShowStatus(const std::string& text);
  // A cross-section of the series is finished: its line is listed and selected; with the waiting
  // switch ticked the window waits for "&Weiter" (the run asks IstWartend while it pumps).
  void AddQuerschnittLine(const std::string& zeile);
  bool IstWartend() const { return m_bWarten; }
  void SetzeWartend(bool warten);

  int GetVorlage() const { return m_nVorlage; }
  int GetPosition() const { return m_nPosition; }
  int GetBereich() const { return m_nBereich; }
  int GetIconIndex() const { return m_nIcon; }
  bool IstAbbruchVerlangt() const { return m_bAbbruch; }
  bool IstOptimierung() const { return m_nVorlage == IDD_OPTIMIERUNG; }
  wxWindow* GetOwnerWindow() const { return m_pOwner; }

  // The handlers, public so that tests can run them as the buttons do.
  void OnCancel(wxCommandEvent& event);
  void OnWeiter(wxCommandEvent& event);
  void OnTimer(wxTimerEvent& event);
  // One tick of the icon animation (the timer's work).
  void Tick();

 private:
  void ZeigeFortschritt();
  void Platziere(wxWindow* parent);

  wxWindow* m_pOwner;
  CZenthorDoc* m_pDoc;
  int m_nBereich = 500;
  int m_nPosition = 0;
  int m_nVorlage = 0;
  int m_nIcon = 0;
  bool m_bAbbruch = false;
  bool m_bWarten = false;
  wxGauge* m_pGauge = nullptr;
  wxStaticText* m_pText = nullptr;
  std::array<wxStaticBitmap*, 6> m_Icons{};
  wxTimer m_Timer;
};

// The run's view of a status window (document/run_progress.h): the window is made in the
// constructor and destroyed with this object.
class CStatusFensterAnbindung : public CBerechnungsStatus {
 public:
  CStatusFensterAnbindung(int vorlage, CZenthorDoc& doc, wxWindow* owner, wxWindow* parent);
  ~CStatusFensterAnbindung() override;
  void SetzeStatusText(const std::string& text) override;
  void ResetFortschritt() override;
  void Schritt() override;
  void Zurueck(int n) override;
  void AddQuerschnittLine(int form, double d, double a, double b, bool erfuellt) override;
  bool IstWeiter() const override;
  void SetzeWeiter(bool weiter) override;
  CDlgBStatusMF* Fenster() { return m_pFenster; }

 private:
  CZenthorDoc& m_doc;
  CDlgBStatusMF* m_pFenster;
};

// The status window of the run in progress (the most recent one made), or null. For tests and
// for the view's stop of a series.
CDlgBStatusMF* GetAktivesStatusFenster();
