// Diagram windows in place of the placeholders of a dialog resource: a test page shows each of the
// five diagrams.
#include "shell/ui/diagram_window.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <memory>

#include "calc/heat_generator.h"
#include "tests/support/gui/gui_test.h"
#include "tests/support/test_folder.h"
#include "uilib/resources.h"

namespace {

// A loaded machine may take a while to paint; the wait ends as soon as the picture is there.
constexpr std::chrono::milliseconds kFrist{20000};

// A page of five placeholders, as the input pages have them (XRC "unknown" objects by number).
const char* kSeite = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="diagramm_testseite">
    <title>Diagramme</title>
    <object class="wxFlexGridSizer">
      <cols>3</cols>
      <object class="sizeritem"><object class="unknown" name="1544"><size>300,300</size></object></object>
      <object class="sizeritem"><object class="unknown" name="1545"><size>300,300</size></object></object>
      <object class="sizeritem"><object class="unknown" name="1546"><size>300,300</size></object></object>
      <object class="sizeritem"><object class="unknown" name="1547"><size>300,300</size></object></object>
      <object class="sizeritem"><object class="unknown" name="1548"><size>300,300</size></object></object>
    </object>
  </object>
</resource>
)";

// Builds a dialog from the XRC page above and puts a diagram window in place of each placeholder.
// The page and the file name stay empty until Baue runs, which lets a test do without it.
class DiagrammFenster : public qktest::TestOrdner {
 protected:
  void SetUp() override {
    TestOrdner::SetUp();
    // Two of the diagrams read these values through a pointer, so they are set before Baue creates
    // the windows.
    waerme_.m_Teillast.m_nWert = 1;
    waerme_.m_PwVL.m_dWert = 45;
    waerme_.m_PwTL.m_dWert = 28;
    waerme_.m_TwEW.m_dWert = 240;
    waerme_.m_TwTL.m_dWert = 160;
  }
  void TearDown() override {
    // Destroy only schedules the deletion of a top-level window; the event processing after it
    // carries it out. The diagrams are then gone while waerme_, to which two of them point, still
    // exists.
    if (seite_ != nullptr) seite_->Destroy();
    guitest::Verarbeite();
    // Unloaded while the test folder is still there, and only if Baue got as far as naming the
    // file. Otherwise the global resource object would keep the page for later tests.
    if (!datei_.empty()) wxXmlResource::Get()->Unload(datei_);
    TestOrdner::TearDown();
  }
  // The test page with the five diagrams in place of its placeholders.
  void Baue() {
    LadeRessourcen();
    datei_ = Pfad("testseite.xrc");
    Schreibe(datei_, kSeite);
    // An ASSERT leaves only Baue, not the calling test. The windows then remain null, which is why
    // the painting test checks each pointer first.
    ASSERT_TRUE(wxXmlResource::Get()->Load(datei_));
    // Without a parent window nothing else deletes the page, so TearDown has to.
    seite_ = wxXmlResource::Get()->LoadDialog(nullptr, "diagramm_testseite");
    ASSERT_NE(seite_, nullptr);
    auto nlv = std::make_unique<CWndDiagKennlinie_NLV>();
    nlv->SetBetriebspunkt(400, 6000);
    auto pw = std::make_unique<CWndDiagKennlinie_PW>();
    // A plain pointer without ownership: waerme_ must outlive the diagram.
    pw->m_pWaerme = &waerme_;
    auto tw = std::make_unique<CWndDiagKennlinie_TW>();
    tw->m_pWaerme = &waerme_;
    auto of = std::make_unique<CWndDiagOberFLTemo>();
    of->m_Pruefung.m_dTe = 220;
    of->m_Pruefung.m_dTo = 64;
    auto sauger = std::make_unique<CWndDiagSauger>();
    const long stil = CQUARNDiagrammFenster::kStil;
    // The diagram object is moved into its window and the local pointer is empty afterwards. The
    // window belongs to the page; fenster_ only refers to it.
    fenster_[0] = CQUARNDiagrammFenster::CreateFromControl(seite_, 1544, stil, std::move(nlv));
    fenster_[1] = CQUARNDiagrammFenster::CreateFromControl(seite_, 1545, stil, std::move(pw));
    fenster_[2] = CQUARNDiagrammFenster::CreateFromControl(seite_, 1546, stil, std::move(tw));
    fenster_[3] = CQUARNDiagrammFenster::CreateFromControl(seite_, 1547, stil, std::move(of));
    fenster_[4] =
        CQUARNDiagrammFenster::CreateFromControl(seite_, 1548, CQUARNDiagrammFenster::kStilGruppe, std::move(sauger));
    seite_->Fit();
    // Shown without a modal loop, so control returns to the test at once.
    seite_->Show();
  }
  CWaerme waerme_;
  wxDialog* seite_ = nullptr;
  std::string datei_;
  // In the order of the placeholder numbers 1544 to 1548; the pointers are valid only as long as
  // seite_ is.
  CQUARNDiagrammFenster* fenster_[5] = {};
};

TEST_F(DiagrammFenster, EachDiagramTakesItsPlaceholdersPlaceAndPaints) {
  Baue();
  for (CQUARNDiagrammFenster* f : fenster_) {
    ASSERT_NE(f, nullptr);
    // Showing and sizing happen through events, so the state is polled. The 300 pixels are the
    // size the XRC gives each placeholder.
    EXPECT_TRUE(guitest::WarteBis([&] { return f->IsShownOnScreen() && f->GetClientSize().x >= 300; }));
    EXPECT_GE(f->GetClientSize().y, 300);
    EXPECT_EQ(f->GetName(), "DIAG");
  }
  for (CQUARNDiagrammFenster* f : fenster_) {
    f->Refresh();
    // Refresh only marks the window as due for painting; Update has it painted now instead of at
    // some later event.
    f->Update();
    double inhalt = 0;
    // More than one hundredth has to count as picture content. The lambda stores its last
    // measurement in inhalt, so that a timeout reports how far the painting got.
    EXPECT_TRUE(
        guitest::WarteBis([&] { return (inhalt = guitest::Bildinhalt(guitest::FensterBild(*f))) > 0.01; }, kFrist))
        << f->GetParent()->GetName() << " " << inhalt;
  }
}

// Needs neither the XRC page nor Baue: the control to be replaced is a text field created here in
// a sizer.
TEST_F(DiagrammFenster, AnOrdinaryControlIsReplacedAndAMissingOneGivesNoWindow) {
  wxDialog dialog(nullptr, wxID_ANY, "Seite");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* platz = new wxTextCtrl(&dialog, 1544, "", wxDefaultPosition, wxSize(240, 180));
  sizer->Add(platz);
  dialog.SetSizer(sizer);
  dialog.Layout();
  CQUARNDiagrammFenster* f =
      CQUARNDiagrammFenster::CreateFromControl(&dialog, 1544, 0, std::make_unique<CWndDiagKennlinie_NLV>());
  ASSERT_NE(f, nullptr);
  guitest::Verarbeite();
  // The search would also find the new window if it had taken over the number, so the diagram does
  // not carry 1544.
  EXPECT_EQ(dialog.FindWindow(1544), nullptr);  // the placeholder went
  EXPECT_EQ(f->GetSize(), wxSize(240, 180));
  // The new window also has to take the old one's place in the sizer, or later layouts would pass
  // it by.
  EXPECT_EQ(sizer->GetItem(f) != nullptr, true);
  // There is no control 9999 whose place could be taken, so the result is null and not a window at
  // some default position.
  EXPECT_EQ(CQUARNDiagrammFenster::CreateFromControl(&dialog, 9999, 0, std::make_unique<CWndDiagKennlinie_NLV>()),
            nullptr);
}

// Taken by a run of its own (tests/uilib/CMakeLists.txt).
class ScreenshotsDiagramme : public DiagrammFenster {};

TEST_F(ScreenshotsDiagramme, TestPage) {
  Baue();
  // The pictures are taken from the screen, so the page has to be visible first.
  ASSERT_TRUE(guitest::WarteBis([&] { return seite_->IsShownOnScreen(); }));
  const std::string datei = guitest::Bildschirmfoto(*seite_, "diagram_test_page");
  EXPECT_FALSE(datei.empty());
  // Same order as fenster_, since both are read with the same index.
  const char* namen[] = {"diagram_nlv", "diagram_pw", "diagram_tw", "diagram_surface", "diagram_fan"};
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(guitest::Bildschirmfoto(*fenster_[i], namen[i]).empty());
}

}  // namespace
