#include "tender/ui/sketch_view.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include <cairo.h>

#include "platform/report/raster.h"
#include "tender/exchange/print_part.h"
#include "tender/model/section.h"
#include "tender/model/tender_document.h"
#include "tender/ui/component_bar.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/print_options_standin.h"
#include "tender/ui/print_windows.h"
#include "tender/ui/quarn_form_view.h"
#include "tender/ui/velk_gui_app.h"

namespace {

constexpr int kFormular = 109;
constexpr int kDruckArtSkizze = 20;
constexpr int kDrucker1 = 1, kDrucker2 = 2, kAuswahl = 4, kVorschau = 5;

// What the print part asks of the windows while the sketch prints: where it goes (the tender's
// print options do not apply to the sketch) and the preview.
class CSkizzenDruckFenster : public plat::report::UiHooks {
 public:
  CSkizzenDruckFenster(wxWindow* eigner, CVELKDoc& doc) : m_pEigner(eigner), m_Doc(doc) {}
  int PrintOptionsDialog(plat::report::PrintOptionsRequest& request) override {
    return DruckOptionen(m_pEigner, request, m_Doc);
  }
  int ShowPreview(const plat::report::PreviewRequest& request) override {
    if (request.document == nullptr) return plat::report::kErrState;
    CVelkVorschau vorschau(m_pEigner, *request.document, request.title);
    vorschau.ShowModal();
    return plat::report::kOk;
  }
  int Designer(const plat::report::DesignerRequest&) override { return plat::report::kErrState; }

 private:
  wxWindow* m_pEigner;
  CVELKDoc& m_Doc;
};

}  // namespace

CVELKSkizzeView::~CVELKSkizzeView() = default;

bool CVELKSkizzeView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  CVelkMainFrame* frame = m_App.Hauptfenster();
  if (frame == nullptr) return false;
  SetFrame(frame);
  m_pFenster = new CQUARNFormView(frame, kFormular, nullptr, 1);
  m_pFenster->SetBackgroundColour(*wxWHITE);
  m_pFlaeche = new wxWindow(m_pFenster, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE);
  m_pFlaeche->SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_pFlaeche->Bind(wxEVT_PAINT, &CVELKSkizzeView::OnPaint, this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_pFlaeche, 1, wxEXPAND);
  m_pFenster->SetSizer(sizer);
  frame->SetzeAnsichtFenster(m_pFenster);
  if (CDlgListBauteile* leiste = Bauteilleiste(frame)) {
    leiste->Andocken(leiste->Rechts());  // the view came in after it
    // Each new sketch view fills the bar from the first section as it is now; the bar's refresh
    // and focus move run here and after a quantity was applied, never from painting.
    leiste->SetNeuzeichnen([this] { Neuzeichnen(); });
    if (wxSizer* s = frame->GetSizer()) s->Show(leiste, true);
    frame->Layout();
    leiste->FillListe();
    leiste->Auffrischen(true);
  }
  return true;
}

bool CVELKSkizzeView::OnClose(bool deleteWindow) {
  CVelkMainFrame* frame = m_App.Hauptfenster();
  if (CDlgListBauteile* leiste = Bauteilleiste(frame)) {
    leiste->SetNeuzeichnen({});
    if (wxSizer* s = frame->GetSizer()) s->Show(leiste, false);
    leiste->Hide();
  }
  if (frame != nullptr && frame->AnsichtFenster() == m_pFenster) frame->SetzeAnsichtFenster(nullptr);
  if (deleteWindow && m_pFenster != nullptr) m_pFenster->Destroy();
  m_pFenster = nullptr;
  m_pFlaeche = nullptr;
  return true;
}

void CVELKSkizzeView::Neuzeichnen() {
  if (m_pFlaeche != nullptr) m_pFlaeche->Refresh();
}

void CVELKSkizzeView::OnPaint(wxPaintEvent&) {
  // Painting only draws: it moves no focus and touches no other window.
  wxPaintDC dc(m_pFlaeche);
  ++m_nGemalt;
  const wxSize groesse = m_pFlaeche->GetClientSize();
  auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
  if (cr == nullptr || groesse.GetWidth() <= 0 || groesse.GetHeight() <= 0) return;
  const CVELKDoc& doc = m_App.Dokument();
  const CVelkAbschnitt* erster = doc.Abschnitte.empty() ? nullptr : doc.Abschnitte.front().get();
  const plat::report::Rect rect{0, 0, double(groesse.GetWidth()), double(groesse.GetHeight())};
  plat::report::DrawOnCairo(
      [&doc, erster](plat::report::Canvas& canvas, const plat::report::Rect& r) {
        canvas.SetPen({{255, 255, 255, 255}, 1, plat::report::LineStyle::None});
        canvas.SetBrush({{255, 255, 255, 255}, false});
        canvas.DrawRectangle(r);
        doc.Aufbau.DrawSketch(canvas, r, erster);
      },
      cr, rect);
}

bool SkizzeDrucken(CVelkGuiProgramm& app, int modus) {
  CVELKDoc& doc = app.Dokument();
  // The sketch prints as kind 20 without articles; the tender keeps its own kind and setting, so
  // the file and the next print options see what the user chose.
  const int druckArt = doc.DruckArt;
  const int artikeldruck = doc.Artikeldruck;
  doc.DruckArt = kDruckArtSkizze;
  doc.Artikeldruck = 0;
  CSkizzenDruckFenster fenster(app.Hauptfenster(), doc);
  std::string fehler;
  const int r = velk::Drucke(doc, modus, &fenster, app.Hauptfenster(), fehler);
  doc.DruckArt = druckArt;
  doc.Artikeldruck = artikeldruck;
  if (r == -1 && !fehler.empty()) {
    doc.Melde("Die Skizze kann nicht gedruckt werden: " + fehler, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return r >= 0;
}

void RegistriereSkizze(CVelkMainFrame& frame, CVelkGuiProgramm& app) {
  CVelkGuiProgramm* programm = &app;
  CVelkMainFrame* f = &frame;
  auto* leiste = new CDlgListBauteile(&frame, app);
  if (wxSizer* s = frame.GetSizer()) {
    s->Insert(0, leiste, 0, wxEXPAND);
    s->Show(leiste, false);
  }
  frame.Registriere(
      velkcmd::ID_SKIZZE, [f] { f->WechsleAnsicht(velkcmd::ID_SKIZZE); },
      [programm] { return programm->Dokument().SkizzeMoeglich() != 0; },
      [f] { return f->AngezeigteAnsicht() == velkcmd::ID_SKIZZE; });
  // The print commands: the list's rules while the list is shown, the sketch's while it is.
  const auto skizze = [programm] { return programm->Skizze() != nullptr; };
  const auto liste = [programm] { return programm->Liste() != nullptr && programm->Dokument().ListeAktiv != 0; };
  const struct {
    int befehl;
    int modus;
    int drucker;
  } befehle[] = {{velkcmd::ID_DRUCKEN, kAuswahl, 0},
                 {velkcmd::ID_VORSCHAU, kVorschau, 0},
                 {velkcmd::ID_DRUCKER1, kDrucker1, 1},
                 {velkcmd::ID_DRUCKER2, kDrucker2, 2}};
  for (const auto& b : befehle) {
    const int modus = b.modus;
    const int drucker = b.drucker;
    frame.Registriere(
        b.befehl,
        [programm, modus] {
          if (programm->Skizze() != nullptr)
            SkizzeDrucken(*programm, modus);
          else
            VelkDrucken(*programm, modus);
        },
        [skizze, liste, drucker] { return (skizze() || liste()) && (drucker == 0 || DruckerDefiniert(drucker)); });
  }
}
