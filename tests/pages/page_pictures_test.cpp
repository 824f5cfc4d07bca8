// The pictures of the input pages: each page plays the sketch its state asks for from the picture
// table into its frames, nothing where the table lacks it; the master shows the navigator
// schematic over its frame and gives its walking buttons their tips.
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>
#include <string>

#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/transfer_opening.h"
#include "document/calc_document.h"
#include "document/commands.h"
#include "foundation/database.h"
#include "foundation/strings.h"
#include "pages/chimney_head_page.h"
#include "pages/dlg_ueber_stroem.h"
#include "pages/geometry_page.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "pages/outlet_page.h"
#include "pages/page_messages.h"
#include "pages/page_tooltips.h"
#include "platform/profile/profile.h"
#include "shell/ui/calculation_windows.h"
#include "shell/ui/navigator_control.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/command_ids.h"
#include "uilib/window_message.h"

using namespace qkcmd;

namespace {

class ScreenshotSeitenBilder : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    register_ = StandardSeitenRegister();
    register_.SetNavigatorMacher([](CNavigate* knoten, CZenthorDoc& doc, wxWindow& f, int platz) -> wxWindow* {
      return new CQUARNStatic(knoten, &doc, &f, platz);
    });
  }
  void TearDown() override {
    master_.reset();
    guitest::Verarbeite();
    fenster_.reset();
    plat::WriteProfileInt("Global", "Navigate", 1);
    plat::WriteProfileInt("Global", "ToolTip", 1);
    ShellGuiTest::TearDown();
  }
  CZntMasterDLG& Master() {
    view_ = OeffneAnsicht(beispiel_, false);
    EXPECT_NE(view_, nullptr);
    master_ = ErzeugeMasterDialog(view_, view_->GetDocument(), register_, [](int) {});
    CZntMasterDLG& m = *MasterDialogVon(master_.get());
    m.Move(0, 0);
    return m;
  }
  CZenthorDoc& Doc() { return view_->GetDocument(); }
  // The page `index` of module `befehl`, shown.
  CZntDialog* Seite(CZntMasterDLG& m, int befehl, int index) {
    EXPECT_TRUE(m.OeffneModul(befehl));
    guitest::Verarbeite();
    for (int n = 0; m.AktuelleSeite() < index && n < 10; ++n) {
      SendeNachricht(&m, seiten::WM_NAECHSTE_SEITE);
      guitest::Verarbeite();
    }
    EXPECT_EQ(m.AktuelleSeite(), index);
    return m.Seite(index);
  }
  // Waits until frame `id` of `s` has painted picture `nummer`; answers what it painted last.
  static long Gemalt(CZntDialog& s, int id, long nummer) {
    wxWindow* rahmen = s.FindWindow(id);
    EXPECT_NE(rahmen, nullptr) << id;
    if (rahmen == nullptr) return -1;
    EXPECT_TRUE(rahmen->IsShownOnScreen()) << id;
    rahmen->Refresh();
    guitest::WarteBis([&] { return s.GezeigtesBild(id) == nummer; });
    return s.GezeigtesBild(id);
  }

  std::unique_ptr<CRechenfenster> fenster_;
  CSeitenRegister register_;
  CZenthorView* view_ = nullptr;
  std::unique_ptr<hauptansicht::CMasterSteuerung> master_;
};

}  // namespace

// Every page draws the sketches that its kind and state name, and each sketch shows something.
TEST_F(ScreenshotSeitenBilder, PagesPlayTheirSketches) {
  CZntMasterDLG& m = Master();
  m.Show();
  const struct {
    int befehl, seite;
    long links, rechts;
    const char* name;
  } faelle[] = {
      {ID_VERBINDUNGSSTUECK, 1, 51, 54, "page_pictures_geometry_connecting"},
      {ID_SCHORNSTEIN, 1, 52, 53, "page_pictures_geometry_chimney"},
      {ID_SCHORNSTEINKOPF, 0, 30, 31, "page_pictures_outlet"},
  };
  for (const auto& f : faelle) {
    CZntDialog* s = Seite(m, f.befehl, f.seite);
    ASSERT_NE(s, nullptr) << f.name;
    EXPECT_EQ(Gemalt(*s, 1641, f.links), f.links) << f.name;
    EXPECT_EQ(Gemalt(*s, 1642, f.rechts), f.rechts) << f.name;
    for (int id : {1641, 1642})
      EXPECT_GT(guitest::Bildinhalt(guitest::FensterBild(*s->FindWindow(id))), 0.05) << f.name << " " << id;
    EXPECT_FALSE(guitest::Bildschirmfoto(m, f.name).empty());
  }

  // The chimney head's sketch follows the kind of insulation; the other kinds have none.
  auto* kopf = dynamic_cast<CDlgSKopf*>(Seite(m, ID_SCHORNSTEINKOPF, 1));
  ASSERT_NE(kopf, nullptr);
  const struct {
    int art;
    long bild;
  } arten[] = {
      {CSKopf::DAEMM_FREI, 70}, {CSKopf::DAEMM_FREI_KALT, 71}, {CSKopf::DAEMM_KEINE, 0}, {CSKopf::DAEMM_FREI, 70}};
  for (const auto& a : arten) {
    kopf->WaehleArt(a.art);
    EXPECT_EQ(Gemalt(*kopf, 1641, a.bild), a.bild) << a.art;
    if (a.bild == 0) {
      EXPECT_LT(guitest::Bildinhalt(guitest::FensterBild(*kopf->FindWindow(1641))), 0.01) << "an empty frame";
    }
  }
  kopf->WaehleArt(CSKopf::DAEMM_FREI_KALT);
  Gemalt(*kopf, 1641, 71);
  EXPECT_FALSE(guitest::Bildschirmfoto(m, "page_pictures_chimney_head").empty());
}

// A picture that the table lacks, or no table at all, leaves the frame empty.
TEST_F(ScreenshotSeitenBilder, AMissingPictureLeavesTheFrameEmpty) {
  auto* rahmen = new wxFrame(app_->MainFrame(), wxID_ANY, "Überströmöffnung", wxPoint(0, 0), wxSize(380, 320));
  Master();
  CZenthorDoc& doc = Doc();
  ASSERT_GT(doc.m_arrSchorn.GetSize(), 0);
  CSchorn* abschnitt = doc.m_arrSchorn.Get(0);
  abschnitt->ErzeugeUeberStroem();
  auto* s = new CDlgUeberStroem(abschnitt->m_pUeberStroem.get());
  ASSERT_TRUE(s->Create(rahmen, "UeberStroem"));
  rahmen->Show();
  s->SetSize(rahmen->GetClientSize());
  s->Show();
  guitest::Verarbeite();
  EXPECT_EQ(Gemalt(*s, 1641, 20), 20);
  EXPECT_EQ(Gemalt(*s, 1642, 21), 21);
  EXPECT_FALSE(guitest::Bildschirmfoto(*s, "page_pictures_transfer_opening").empty());

  // A picture number the table does not hold draws nothing.
  {
    wxClientDC dc(s);
    s->DrawBild(dc, 1641, 999999);
    EXPECT_EQ(s->GezeigtesBild(1641), 0);
  }
  // A frame the page does not have.
  wxClientDC dc(s);
  s->DrawBild(dc, 4711, 20);
  EXPECT_EQ(s->GezeigtesBild(4711), 0);
  rahmen->Destroy();
  guitest::Verarbeite();
}

// The master shows the navigator over its frame unless the settings switch it off; its walking
// buttons, and those of a page that has them, carry their tips unless the tips are switched off.
TEST_F(ScreenshotSeitenBilder, NavigatorPictureAndTips) {
  {
    CZntMasterDLG& m = Master();
    auto* bild = dynamic_cast<CQUARNStatic*>(m.NavigatorBild());
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Knoten(), Doc().m_pNavigator.get());
    EXPECT_FALSE(m.FindWindow(seiten::IDC_NAVIGATOR)->IsShown()) << "the picture takes the frame's place";
    // A rebuild of the document's modules replaces the schematic's root; the picture follows.
    Doc().BuildStructure();
    m.RebuildTree();
    EXPECT_EQ(bild->Knoten(), Doc().m_pNavigator.get());
    ASSERT_TRUE(m.OeffneModul(ID_SCHORNSTEINKOPF));
    m.Show();
    guitest::Verarbeite();
    EXPECT_GT(guitest::Bildinhalt(guitest::FensterBild(*bild)), 0.02) << "the schematic is drawn";
    EXPECT_FALSE(guitest::Bildschirmfoto(m, "master_navigator").empty());
    EXPECT_EQ(m.FindWindow(wxID_OK)->GetToolTipText().utf8_string(), "Nächste Eingabemaske.");
    master_.reset();
    guitest::Verarbeite();
  }
  plat::WriteProfileInt("Global", "Navigate", 0);
  master_ = ErzeugeMasterDialog(view_, Doc(), register_, [](int) {});
  EXPECT_EQ(MasterDialogVon(master_.get())->NavigatorBild(), nullptr);

  // The tips on a window of a page's own buttons.
  const struct {
    int id;
    unsigned text;
  } knoepfe[] = {
      {wxID_OK, 10421}, {seiten::IDC_ZURUECK, 10422}, {WxCommandId(seiten::IDC_HILFE), 10423}, {wxID_CANCEL, 10424}};
  for (int an : {1, 0}) {
    plat::WriteProfileInt("Global", "ToolTip", an);
    auto* f = new wxFrame(app_->MainFrame(), wxID_ANY, "Tipps");
    auto* p = new wxPanel(f);
    for (const auto& k : knoepfe) new wxButton(p, k.id, "x");
    auto* navigator = new wxPanel(p, 1067);
    SetzeSeitenTipps(*p, navigator);
    for (const auto& k : knoepfe)
      EXPECT_EQ(p->FindWindow(k.id)->GetToolTipText().utf8_string(), an ? LoadString(k.text) : std::string()) << k.id;
    EXPECT_EQ(navigator->GetToolTipText().utf8_string(), an ? " " : "");
    f->Destroy();
  }
  EXPECT_EQ(LoadString(10424), "Eingabemaske verlassen, ohne Änderungen zu übernehmen.");
  guitest::Verarbeite();
}
