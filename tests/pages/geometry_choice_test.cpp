// F4 on the geometry page's diameter opens the choice of standard inner dimensions, and the
// dimensions chosen there become the section's.
#include <wx/dialog.h>

#include <memory>

#include "calc/pipe.h"
#include "document/commands.h"
#include "pages/dlg_innen_aus.h"
#include "pages/geometry_page.h"
#include "pages/master_dialog.h"
#include "pages/master_holder.h"
#include "pages/module_pages.h"
#include "pages/page_messages.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/window_message.h"

using namespace qkcmd;

namespace {

// Releases F4 over the diameter field of the geometry page and checks what becomes of the
// dimension chosen in the dialog this opens. The test reaches the page by paging through the
// master dialog, reads the section through the page's data, and answers the choice from a handler,
// first accepting and then cancelling.
class InnenmassWahlTest : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    fenster_ = std::make_unique<CRechenfenster>(*app_);
    register_ = StandardSeitenRegister();
  }
  void TearDown() override {
    // The dialog was made on a view and its document, so it goes before the calculation windows
    // and the base fixture.
    master_.reset();
    guitest::Verarbeite();
    fenster_.reset();
    ShellGuiTest::TearDown();
  }
  std::unique_ptr<CRechenfenster> fenster_;
  CSeitenRegister register_;
  std::unique_ptr<hauptansicht::CMasterSteuerung> master_;
};

}  // namespace

TEST_F(InnenmassWahlTest, F4OnTheDiameterOpensTheInnerDimensionChoice) {
  CZenthorView* view = OeffneAnsicht(beispiel_, false);
  ASSERT_NE(view, nullptr);
  master_ = ErzeugeMasterDialog(view, view->GetDocument(), register_, [](int) {});
  CZntMasterDLG& m = *MasterDialogVon(master_.get());
  ASSERT_TRUE(m.OeffneModul(ID_VERBINDUNGSSTUECK));
  guitest::Verarbeite();
  // At most ten steps, so a page that does not advance cannot hang the test.
  for (int n = 0; m.AktuelleSeite() < 1 && n < 10; ++n) {
    SendeNachricht(&m, seiten::WM_NAECHSTE_SEITE);
    guitest::Verarbeite();
  }
  auto* seite = dynamic_cast<CDlgGeomet*>(m.Seite(1));
  ASSERT_NE(seite, nullptr);
  auto& r = *dynamic_cast<CRohr*>(seite->Daten());
  seite->WaehleForm(false, 0);

  // The choice is asked for the round shape and answers 0.18 m; a cancelled choice changes nothing.
  int geoeffnet = 0, form = -1;
  // The handler captures this by reference; setting it to wxID_CANCEL later turns the second
  // opening into a cancelled one.
  int antwort = wxID_OK;
  guitest::CDialogAntwort dialoge([&](wxDialog& d) -> int {
    auto* wahl = dynamic_cast<CDlgInnenAus*>(&d);
    if (wahl == nullptr) return wxID_CANCEL;
    ++geoeffnet;
    form = wahl->m_nForm;
    wahl->m_dMass1 = 0.18;
    return antwort;
  });
  wxWindow* feld = seite->FindWindow(1039);
  ASSERT_NE(feld, nullptr);
  wxKeyEvent f4(wxEVT_KEY_UP);  // the fields answer their keys as they are released
  f4.m_keyCode = WXK_F4;
  f4.SetEventObject(feld);
  feld->GetEventHandler()->ProcessEvent(f4);
  guitest::Verarbeite();
  EXPECT_EQ(geoeffnet, 1);
  EXPECT_EQ(form, 0);
  EXPECT_DOUBLE_EQ(r.m_Dh.m_dWert, 0.18);

  antwort = wxID_CANCEL;
  // The handler writes 0.18 even when it cancels, so starting from 0.2 shows whether a cancelled
  // choice is ignored.
  r.m_Dh.m_dWert = 0.2;
  seite->UpdateData(0);
  feld->GetEventHandler()->ProcessEvent(f4);
  guitest::Verarbeite();
  EXPECT_EQ(geoeffnet, 2);
  EXPECT_DOUBLE_EQ(r.m_Dh.m_dWert, 0.2);
}
