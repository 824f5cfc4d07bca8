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

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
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
  // Read from the X server over a connection of its own: the window's area of the screen as the
  // server holds it, child windows included. (wx's screen DC keeps the first picture it took.)
  Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) return wxBitmap(1, 1, 24);
  const int schirm = DefaultScreen(x);
  wxRect rechteck(fenster.GetScreenPosition(), fenster.GetSize());
  rechteck.Intersect(wxRect(0, 0, DisplayWidth(x, schirm), DisplayHeight(x, schirm)));
  wxImage bild(std::max(rechteck.width, 1), std::max(rechteck.height, 1));
  if (XImage* xi = rechteck.IsEmpty() ? nullptr
                                      : XGetImage(x, RootWindow(x, schirm), rechteck.x, rechteck.y,
                                                  static_cast<unsigned>(rechteck.width),
                                                  static_cast<unsigned>(rechteck.height), AllPlanes, ZPixmap)) {
    for (int yy = 0; yy < rechteck.height; ++yy) {
      for (int xx = 0; xx < rechteck.width; ++xx) {
        const unsigned long p = XGetPixel(xi, xx, yy);
        bild.SetRGB(xx, yy, static_cast<unsigned char>((p & xi->red_mask) >> 16),
                    static_cast<unsigned char>((p & xi->green_mask) >> 8),
                    static_cast<unsigned char>(p & xi->blue_mask));
      }
    }
    XDestroyImage(xi);
  }
  XCloseDisplay(x);
  return wxBitmap(bild);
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
