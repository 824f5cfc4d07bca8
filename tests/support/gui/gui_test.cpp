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
#include <cstdlib>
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

namespace {

// The share of pixels whose colour differs by more than a third of the range in any channel
// (1 for pictures of different sizes).
double Abweichung(const wxImage& a, const wxImage& b) {
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return 1.0;
  const long n = static_cast<long>(a.GetWidth()) * a.GetHeight();
  if (n == 0) return 0.0;
  const unsigned char* da = a.GetData();
  const unsigned char* db = b.GetData();
  long grob = 0;
  for (long i = 0; i < 3 * n; i += 3) {
    int maxd = 0;
    for (int k = 0; k < 3; ++k) maxd = std::max(maxd, std::abs(int(da[i + k]) - int(db[i + k])));
    if (maxd > 85) ++grob;
  }
  return static_cast<double>(grob) / static_cast<double>(n);
}

}  // namespace

std::string Bildschirmfoto(wxWindow& fenster, const std::string& name, bool vergleichen, wxWindow* fokus) {
  // A fixed focus: the window itself (or the control named), so no control shows a focus frame
  // or a caret by chance. The toolkit moves the focus asynchronously: wait until it has arrived.
  wxWindow* ziel = fokus != nullptr ? fokus : &fenster;
  ziel->SetFocus();
  if (fokus != nullptr) {
    // A dialog may still move the focus to its first field after it was shown: the focus is set
    // again until it stays where it was put.
    int gehalten = 0;
    WarteBis(
        [&] {
          if (wxWindow::FindFocus() != fokus) {
            gehalten = 0;
            fokus->SetFocus();
            return false;
          }
          return ++gehalten >= 5;
        },
        std::chrono::milliseconds(3000));
  }
  fenster.Raise();
  fenster.Refresh();
  fenster.Update();
  Verarbeite();
  namespace fs = std::filesystem;
  const fs::path ordner = QK_SCREENSHOT_DIR;
  std::error_code ec;
  fs::create_directories(ordner, ec);
  const fs::path datei = ordner / (name + ".png");
  const wxImage bild = FensterBild(fenster).ConvertToImage();
  if (!bild.SaveFile(datei.string(), wxBITMAP_TYPE_PNG)) return {};
  if (!vergleichen) return datei.string();
  // The reference is kept at half the size: small in the repository, and the averaging forgives
  // a text's rasterisation its single pixels.
  const wxImage klein =
      bild.Scale(std::max(1, bild.GetWidth() / 2), std::max(1, bild.GetHeight() / 2), wxIMAGE_QUALITY_BOX_AVERAGE);
  const fs::path referenz = fs::path(QK_SCREENSHOT_REFERENCE_DIR) / (name + ".png");
  if (std::getenv("QK_UPDATE_GOLDEN") != nullptr) {
    fs::create_directories(referenz.parent_path(), ec);
    EXPECT_TRUE(klein.SaveFile(referenz.string(), wxBITMAP_TYPE_PNG)) << referenz;
    return datei.string();
  }
  wxImage vorlage;
  if (!fs::exists(referenz) || !vorlage.LoadFile(referenz.string(), wxBITMAP_TYPE_PNG)) {
    ADD_FAILURE() << "no reference picture " << referenz << " for " << datei
                  << " (look at the picture, then renew the references with QK_UPDATE_GOLDEN=1)";
    return datei.string();
  }
  const double anteil = Abweichung(klein, vorlage);
  EXPECT_LE(anteil, 0.03) << datei << " differs from " << referenz << " in " << 100 * anteil << " % of its pixels ("
                          << klein.GetWidth() << " x " << klein.GetHeight() << " against " << vorlage.GetWidth()
                          << " x " << vorlage.GetHeight() << ")";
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

namespace {

bool HatTitel(Display* x, Window w, const std::string& titel) {
  bool gleich = false;
  const Atom name = XInternAtom(x, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
  Atom typ = 0;
  int format = 0;
  unsigned long anzahl = 0, rest = 0;
  unsigned char* daten = nullptr;
  if (XGetWindowProperty(x, w, name, 0, 1024, False, utf8, &typ, &format, &anzahl, &rest, &daten) == Success &&
      daten != nullptr) {
    gleich = titel == std::string(reinterpret_cast<const char*>(daten), anzahl);
    XFree(daten);
  }
  return gleich;
}

// Whether `w` or a window below it (to `tiefe` levels: a window manager puts each window into a
// frame of its own) carries the title.
bool EnthaeltTitel(Display* x, Window w, const std::string& titel, int tiefe) {
  if (HatTitel(x, w, titel)) return true;
  if (tiefe == 0) return false;
  Window wurzel = 0, eltern = 0;
  Window* kinder = nullptr;
  unsigned anzahl = 0;
  if (XQueryTree(x, w, &wurzel, &eltern, &kinder, &anzahl) == 0) return false;
  bool gefunden = false;
  for (unsigned i = 0; i < anzahl && !gefunden; ++i) gefunden = EnthaeltTitel(x, kinder[i], titel, tiefe - 1);
  if (kinder != nullptr) XFree(kinder);
  return gefunden;
}

}  // namespace

bool FensterverwalterLaeuft() {
  Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) return false;
  const Atom pruef = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
  Atom typ = 0;
  int format = 0;
  unsigned long anzahl = 0, rest = 0;
  unsigned char* daten = nullptr;
  bool laeuft = false;
  if (XGetWindowProperty(x, DefaultRootWindow(x), pruef, 0, 1, False, AnyPropertyType, &typ, &format, &anzahl, &rest,
                         &daten) == Success &&
      daten != nullptr) {
    laeuft = anzahl > 0;
    XFree(daten);
  }
  XCloseDisplay(x);
  return laeuft;
}

int Stapelrang(const std::string& titel) {
  Display* x = XOpenDisplay(nullptr);
  if (x == nullptr) return -1;
  Window wurzel = 0, eltern = 0;
  Window* kinder = nullptr;
  unsigned anzahl = 0;
  int rang = -1;
  // The root's children are listed from the bottom of the stack to its top.
  if (XQueryTree(x, DefaultRootWindow(x), &wurzel, &eltern, &kinder, &anzahl) != 0) {
    for (unsigned i = 0; i < anzahl; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(x, kinder[i], &a) != 0 && a.map_state == IsViewable &&
          EnthaeltTitel(x, kinder[i], titel, 3))
        rang = static_cast<int>(i);
    }
    if (kinder != nullptr) XFree(kinder);
  }
  XCloseDisplay(x);
  return rang;
}

}  // namespace guitest
