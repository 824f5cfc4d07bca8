#include "tests/support/gui/gui_test.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/window.h>

#include <filesystem>
#include <map>
#include <thread>
#include <utility>

namespace guitest {

void Verarbeite() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (loop != nullptr) {
    while (loop->Pending()) loop->Dispatch();
  }
  if (wxTheApp != nullptr) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
  }
  if (loop != nullptr) {
    while (loop->Pending()) loop->Dispatch();
  }
}

bool WarteBis(const std::function<bool()>& bedingung, std::chrono::milliseconds frist) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  for (;;) {
    Verarbeite();
    if (bedingung()) return true;
    if (std::chrono::steady_clock::now() >= ende) return false;
    // Wait for the next event (X, timers, descriptors) rather than spinning; 10 ms at most, so
    // that a condition met by something outside the loop is seen soon.
    if (loop != nullptr) loop->DispatchTimeout(10);
  }
}

CMeldungsAntwort::CMeldungsAntwort(Antwort antwort) : m_Antwort(std::move(antwort)) {
  m_Vorher = SetMessageBoxHandler([this](const std::string& text, const std::string& titel, unsigned typ) {
    m_Meldungen.push_back({text, titel, typ});
    return m_Antwort ? m_Antwort(m_Meldungen.back()) : DefaultMessageBoxAnswer(typ);
  });
}

CMeldungsAntwort::~CMeldungsAntwort() { SetMessageBoxHandler(std::move(m_Vorher)); }

CDialogAntwort::CDialogAntwort(Antwort antwort) : m_Antwort(std::move(antwort)) { Register(); }

CDialogAntwort::~CDialogAntwort() { Unregister(); }

int CDialogAntwort::Enter(wxDialog* dialog) {
  ++m_nAnzahl;
  return m_Antwort(*dialog);
}

wxBitmap FensterBild(wxWindow& fenster) {
  const wxSize groesse = fenster.GetSize();
  wxBitmap bild(groesse.x > 0 ? groesse.x : 1, groesse.y > 0 ? groesse.y : 1, 24);
  wxMemoryDC ziel(bild);
  ziel.SetBackground(*wxBLACK_BRUSH);
  ziel.Clear();
  // The screen as the X server holds it, so decorations and child windows come along.
  wxScreenDC bildschirm;
  const wxPoint pos = fenster.GetScreenPosition();
  ziel.Blit(0, 0, groesse.x, groesse.y, &bildschirm, pos.x, pos.y);
  ziel.SelectObject(wxNullBitmap);
  return bild;
}

std::string Bildschirmfoto(wxWindow& fenster, const std::string& name) {
  fenster.Raise();
  fenster.Refresh();
  fenster.Update();
  Verarbeite();
  namespace fs = std::filesystem;
  const fs::path ordner = QK_SCREENSHOT_DIR;
  std::error_code ec;
  fs::create_directories(ordner, ec);
  const fs::path datei = ordner / (name + ".png");
  if (!FensterBild(fenster).SaveFile(datei.string(), wxBITMAP_TYPE_PNG)) return {};
  return datei.string();
}

double Bildinhalt(const wxBitmap& bild) {
  const wxImage img = bild.ConvertToImage();
  const long n = static_cast<long>(img.GetWidth()) * img.GetHeight();
  if (n == 0) return 0.0;
  std::map<unsigned long, long> zaehler;
  const unsigned char* d = img.GetData();
  for (long i = 0; i < n; ++i) ++zaehler[(d[3 * i] << 16) | (d[3 * i + 1] << 8) | d[3 * i + 2]];
  long haeufigste = 0;
  for (const auto& [farbe, anzahl] : zaehler) haeufigste = std::max(haeufigste, anzahl);
  return static_cast<double>(n - haeufigste) / static_cast<double>(n);
}

}  // namespace guitest
