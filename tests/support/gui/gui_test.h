// Helpers of the GUI tests.
//
// The test main (gui_test_main.cpp) starts wx without running its main loop: wx logs go to
// standard error, a failed wx assertion fails the running test, and so does a message box or a
// modal dialog that no test expected. A test that expects one says so with an answer object for
// the time it lives; events are processed with WarteBis, which gives up at a deadline instead of
// sleeping.
#pragma once

#include <wx/bitmap.h>
#include <wx/modalhook.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ui_hooks.h"

class wxWindow;
class wxDialog;

namespace guitest {

// Processes pending events until `bedingung` holds or `frist` has passed; answers whether it held.
bool WarteBis(const std::function<bool()>& bedingung,
              std::chrono::milliseconds frist = std::chrono::milliseconds(5000));
// Processes what is pending now (events queued, idle handlers, deferred deletions).
void Verarbeite();

// A message box the test expected: its text, caption and type.
struct CMeldung {
  std::string text;
  std::string titel;
  unsigned typ = 0;
};

// While it lives, message boxes are answered by `antwort` (by default the box's default button)
// and recorded, instead of failing the test.
class CMeldungsAntwort {
 public:
  using Antwort = std::function<int(const CMeldung&)>;
  explicit CMeldungsAntwort(Antwort antwort = {});
  ~CMeldungsAntwort();
  CMeldungsAntwort(const CMeldungsAntwort&) = delete;
  CMeldungsAntwort& operator=(const CMeldungsAntwort&) = delete;
  const std::vector<CMeldung>& Meldungen() const { return m_Meldungen; }

 private:
  Antwort m_Antwort;
  std::vector<CMeldung> m_Meldungen;
  MessageBoxHandler m_Vorher;
};

// While it lives, modal dialogs are not shown but handed to `antwort`, whose result ShowModal
// returns (the dialog exists and has been initialised; the handler may read and change it, or
// show it for a screenshot). The dialogs seen are recorded by their names.
class CDialogAntwort : public wxModalDialogHook {
 public:
  using Antwort = std::function<int(wxDialog&)>;
  explicit CDialogAntwort(Antwort antwort);
  ~CDialogAntwort() override;
  int Anzahl() const { return m_nAnzahl; }

 protected:
  int Enter(wxDialog* dialog) override;

 private:
  Antwort m_Antwort;
  int m_nAnzahl = 0;
};

// The window's current picture as it is on the screen (it must be shown and painted).
wxBitmap FensterBild(wxWindow& fenster);
// Saves `fenster`'s picture as <screenshot folder>/<name>.png after its painting has been done;
// answers the path ("" when it could not be written).
// Compares it (at half size, within a tolerance) with its reference picture unless `vergleichen`
// is false.
// `fokus`, when given, holds the focus during the picture (the window itself otherwise): dialogs
// that colour their focused field are pictured with the focus on a control that shows none.
std::string Bildschirmfoto(wxWindow& fenster, const std::string& name, bool vergleichen = true,
                           wxWindow* fokus = nullptr);
// The share of pixels of `bild` that differ from its most common colour (0 for a blank picture).
double Bildinhalt(const wxBitmap& bild);

// Whether a window manager runs on the display (it announces itself on the root window).
bool FensterverwalterLaeuft();
// Where the shown top-level window titled `titel` (its window manager's frame, when there is one)
// stands in the screen's stacking order: the higher, the nearer the top; -1 when no window of that
// title is shown.
int Stapelrang(const std::string& titel);

}  // namespace guitest
