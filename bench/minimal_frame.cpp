// The yardstick of the windowed start: a minimal wx/GTK program whose frame holds one child window.
// With QK_ERSTES_BILD_FD naming an open file descriptor, the child's first paint writes one line to
// it and the program ends, as the calculation program does for its start benchmark.
#include <unistd.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <cstdlib>

namespace {

class CMinimalApp : public wxApp {
 public:
  bool OnInit() override {
    auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Rahmen", wxDefaultPosition, wxSize(800, 600));
    auto* kind = new wxPanel(rahmen);
    const char* fd = std::getenv("QK_ERSTES_BILD_FD");
    const int ziel = fd ? std::atoi(fd) : -1;
    kind->Bind(wxEVT_PAINT, [kind, rahmen, ziel, gemeldet = false](wxPaintEvent&) mutable {
      wxPaintDC dc(kind);
      dc.DrawLine(0, 0, 100, 100);
      if (gemeldet || ziel < 0) return;
      gemeldet = true;
      wxTheApp->CallAfter([rahmen, ziel] {
        static constexpr char kZeile[] = "gemalt\n";
        if (::write(ziel, kZeile, sizeof kZeile - 1) < 0) {
          // Nobody reads: the program ends all the same.
        }
        ::close(ziel);
        rahmen->Close(true);
      });
    });
    rahmen->Show();
    return true;
  }
};

}  // namespace

wxIMPLEMENT_APP(CMinimalApp);
