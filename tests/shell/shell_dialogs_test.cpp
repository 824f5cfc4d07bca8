/*
 * Drives the shell's dialogs without a user: button events are built by hand and sent straight to
 * a dialog, and the outcome is read back from the dialog, the profile, the clipboard or the form
 * file. The ShellDialogs tests check behaviour, the ShellShot tests take pictures and skip
 * themselves unless QK_DIALOG_SHOT is set. The last test sets that variable and starts this same
 * executable once for each picture, so no dialog is painted in a process that has already shown
 * another one.
 */
#include "shell/ui/shell_dialogs.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listbox.h>
#include <wx/richtext/richtextctrl.h>

#include <cstdlib>
#include <filesystem>

#include "platform/process/process.h"
#include "platform/profile/profile.h"
#include "platform/rtf/rtf.h"
#include "platform/text/text.h"
#include "tests/support/gui/gui_test.h"
#include "tests/uilib/core/dialog_test_support.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

namespace {

namespace fs = std::filesystem;
namespace rep = plat::report;

// ProcessEvent runs the handler before it returns, so the result can be checked on the next line.
// The event goes to the dialog and not through the button, so a disabled button does not stop it.
void Druecke(wxWindow& dlg, int id) {
  wxCommandEvent ev(wxEVT_BUTTON, id);
  ev.SetEventObject(dlg.FindWindow(id));
  dlg.GetEventHandler()->ProcessEvent(ev);
}

std::string GrosseTabelle(int zeilen) {
  plat::rtf::Writer w;
  w.Text("Interne Werte", {true, false, false, 24, ""});
  w.EndParagraph();
  for (int r = 1; r <= zeilen; ++r) {
    plat::rtf::Cell a, b;
    a.runs = {{plat::Format("Zwischenwert %d", r), {}}};
    b.runs = {{plat::Format("%d kg/s", r), {}}};
    w.Row({a, b});
  }
  return w.Finish();
}

class ShellDialogs : public qktest::DialogTest {};

TEST_F(ShellDialogs, PresetsStartRestrictiveAndTheFolderIsWrittenAtOnce) {
  CVoreinstellungsWerte w = LiesVoreinstellungen();
  // Starts at 1 so that the 0 expected after OK must come from the dialog.
  w.kondensat = 1;
  CDlgVoreinstellung dlg(nullptr, w);
  ASSERT_TRUE(dlg.Geladen());
  EXPECT_TRUE(dlg.Checked(1331));
  EXPECT_FALSE(dlg.FindWindow(1330)->IsEnabled());
  EXPECT_FALSE(dlg.FindWindow(1558)->IsEnabled());
  EXPECT_FALSE(dlg.FindWindow(1455)->IsEnabled());
  EXPECT_FALSE(dlg.Checked(1455));
  EXPECT_TRUE(dlg.Checked(1721));
  // The radio groups show the two program-wide values: restrictive type, standard limits.
  EXPECT_TRUE(dlg.Checked(1332));
  EXPECT_EQ(SendeNachricht(&dlg, QUARNM_HILFEKONTEXT), 88);
  // Stands in for the folder picker: it fills the path and returns true for a folder chosen. The
  // trailing slash is deliberate, as the stored path must come back without it, and before OK is
  // pressed.
  dlg.m_Ordnerwahl = [](std::string& pfad) {
    pfad = "/daten/quarn/";
    return true;
  };
  Druecke(dlg, 1436);
  EXPECT_EQ(plat::GetProfileString("Global", "DatPfad", ""), "/daten/quarn");
  dlg.SetChecked(1554, true);
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  EXPECT_EQ(dlg.Werte().din18160, 1);
  EXPECT_EQ(dlg.Werte().kondensat, 0);
  // The dialog writes nothing but the folder: the command writes after OK.
  EXPECT_EQ(plat::GetProfileInt("Sauger", "DIN18160", -1), -1);
}

TEST_F(ShellDialogs, InternalValuesShowTheWholeTableAndCopyRtfAndText) {
  // More text than a text control takes by default (32767 characters).
  const std::string rtf = GrosseTabelle(1300);
  CDlgInternaRTF dlg(nullptr, InternaAusRtf(rtf));
  ASSERT_TRUE(dlg.Geladen());
  const std::string shown = std::string(dlg.Editor()->GetValue().utf8_str());
  // The 1300 rows alone give 32886 characters without line breaks: 19 fixed ones per row, and 4093
  // digits written twice. Finding the last row below therefore proves that nothing was cut off.
  ASSERT_GT(shown.size(), 32767u);
  EXPECT_NE(shown.find("Zwischenwert 1\t1 kg/s"), std::string::npos);
  EXPECT_NE(shown.find("Zwischenwert 1300\t1300 kg/s"), std::string::npos);
  dlg.Editor()->SelectAll();
  ASSERT_TRUE(dlg.OnKopieren());
  EXPECT_FALSE(dlg.Editor()->HasSelection());
  // Keeps the clipboard open until the test ends, so it comes after the copy. The locker can only
  // be tested with operator!, hence the double negation.
  wxClipboardLocker sperre;
  ASSERT_FALSE(!sperre);
  EXPECT_TRUE(wxTheClipboard->IsSupported(wxDataFormat("text/rtf")));
  wxTextDataObject text;
  ASSERT_TRUE(wxTheClipboard->GetData(text));
  EXPECT_NE(std::string(text.GetText().utf8_str()).find("Zwischenwert 1300\t1300 kg/s"), std::string::npos);
  wxCustomDataObject roh(wxDataFormat("text/rtf"));
  ASSERT_TRUE(wxTheClipboard->GetData(roh));
  // The RTF must be byte for byte what the dialog was given; the length comes from GetSize, not
  // from a terminator.
  EXPECT_EQ(std::string(static_cast<const char*>(roh.GetData()), roh.GetSize()), rtf);
}

TEST_F(ShellDialogs, TheDesignerMovesAnObjectSavesAndCancelKeepsTheFile) {
  const std::string form = Path("beispiel.lst");
  fs::copy_file(std::string(QK_SOURCE_DIR) + "/resources/forms/example_report.lst", form);
  const std::string before = qktest::ReadAll(form);
  {
    CDesignerDialog dlg(nullptr, std::make_unique<rep::FormDesigner>(form));
    ASSERT_EQ(dlg.Objekte()->GetCount(), 5u);
    dlg.SetSize(900, 700);
    dlg.Layout();
    dlg.Waehle(0);
    const rep::MmRect r = dlg.Designer().Object(0).rect;
    // Object rectangles are in millimetres, mouse points in pixels. At 0.5 mm per pixel an object
    // with x = 20 and width 40 is gripped at pixel 80, and a drag of 20 pixels takes x to 30.
    // Cutting the grip point to whole pixels does no harm, since both ends of the drag shift
    // alike.
    const double mm = dlg.MmProPixel();
    // A drag from inside the object by 20 pixels to the right moves it.
    const wxPoint inside(static_cast<int>((r.x + r.width / 2) / mm), static_cast<int>((r.y + r.height / 2) / mm));
    dlg.Ziehe(inside, inside + wxPoint(20, 0));
    EXPECT_NEAR(dlg.Designer().Object(0).rect.x, r.x + 20 * mm, 1e-9);
    Druecke(dlg, wxID_CANCEL);
  }
  EXPECT_EQ(qktest::ReadAll(form), before);

  CDesignerDialog dlg(nullptr, std::make_unique<rep::FormDesigner>(form));
  dlg.Waehle(0);
  dlg.Designer().Move(0, 5, 5);
  dlg.SetText(5524, "Kopfdruck = 1");
  // Pressed before OK, so that the condition typed into 5524 reaches the object and is saved with
  // it.
  Druecke(dlg, 5527);
  Druecke(dlg, wxID_OK);
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  const rep::Form reread = rep::LoadForm(form);
  EXPECT_EQ(reread.objects[0].rect, dlg.Designer().Object(0).rect);
  EXPECT_EQ(reread.objects[0].condition, "Kopfdruck = 1");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ShellDialogs, TheReportsDesignerHookOpensTheDesignerOnTheForm) {
  const std::string form = Path("beispiel.lst");
  fs::copy_file(std::string(QK_SOURCE_DIR) + "/resources/forms/example_report.lst", form);
  const std::string before = qktest::ReadAll(form);
  // Nothing hands the hook to the job: it works by existing, so it must be created before
  // DefineLayout.
  CDesignerHook hook;
  std::vector<std::string> listed;
  guitest::CDialogAntwort antwort([&](wxDialog& d) {
    // With any other dialog the list stays empty and the comparison below fails instead of a null
    // pointer being used.
    if (auto* namen = dynamic_cast<wxListBox*>(d.FindWindow(5526)))
      for (unsigned i = 0; i < namen->GetCount(); ++i) listed.push_back(std::string(namen->GetString(i).utf8_str()));
    return wxID_CANCEL;
  });
  rep::Job job;
  job.DefineVariableStart();
  job.DefineVariable("PrNr", "4711");
  // Cancelling the designer still counts as success for the job.
  EXPECT_EQ(job.DefineLayout("Formular", form), rep::kOk);
  EXPECT_EQ(antwort.Anzahl(), 1);
  EXPECT_EQ(listed, std::vector<std::string>{"PrNr = 4711"});
  EXPECT_EQ(qktest::ReadAll(form), before);
}

// --- pictures, each in a process of its own ------------------------------------------------------------

class ShellShot : public qktest::DialogTest {
 protected:
  void SetUp() override {
    // The skip returns from here, so neither the base set-up nor the test body runs.
    if (std::getenv("QK_DIALOG_SHOT") == nullptr) GTEST_SKIP() << "only in the screenshot run";
    DialogTest::SetUp();
  }
  void Foto(wxWindow& dlg, const std::string& name) {
    dlg.Show();
    // A window can be on screen before it is painted. The wait ends once the pixel 4 in from the
    // bottom right corner is no longer black, at (696, 496) in a 700 x 500 picture; the size
    // checks come first so that no pixel outside a tiny picture is read.
    ASSERT_TRUE(guitest::WarteBis([&] {
      const wxImage b = guitest::FensterBild(dlg).ConvertToImage();
      const int x = b.GetWidth() - 4, y = b.GetHeight() - 4;
      return dlg.IsShownOnScreen() && x > 0 && y > 0 && (b.GetRed(x, y) | b.GetGreen(x, y) | b.GetBlue(x, y)) != 0;
    }));
    const std::string datei = guitest::Bildschirmfoto(dlg, name);
    ASSERT_FALSE(datei.empty());
    wxImage bild;
    // The saved file is read back, so the check covers the PNG and not just the window.
    ASSERT_TRUE(bild.LoadFile(datei, wxBITMAP_TYPE_PNG));
    EXPECT_GT(guitest::Bildinhalt(wxBitmap(bild)), 0.01);
    EXPECT_LE(dlg.GetSize().x, 800);
    EXPECT_LE(dlg.GetSize().y, 600);
  }
};

TEST_F(ShellShot, Presets) {
  CDlgVoreinstellung dlg(nullptr, LiesVoreinstellungen());
  Foto(dlg, "dlg_presets");
}

TEST_F(ShellShot, InternalValues) {
  CDlgInternaRTF dlg(nullptr, InternaAusRtf(GrosseTabelle(40)));
  dlg.SetSize(700, 500);
  Foto(dlg, "dlg_internal_values");
}

TEST_F(ShellShot, Designer) {
  const std::string form = Path("beispiel.lst");
  fs::copy_file(std::string(QK_SOURCE_DIR) + "/resources/forms/example_report.lst", form);
  auto designer = std::make_unique<rep::FormDesigner>(form);
  // Set before the move below, after which the dialog owns the designer.
  designer->SetDefinitions({{"PrNr", rep::ValueKind::Text, "4711"}}, {{"Wert1", rep::ValueKind::Number, "12,5"}});
  CDesignerDialog dlg(nullptr, std::move(designer));
  dlg.Waehle(0);
  Foto(dlg, "dlg_designer");
}

TEST(ScreenshotShellDialogs, EveryDialogInAProcessOfItsOwn) {
  ::setenv("QK_DIALOG_SHOT", "1", 1);
  // A new ShellShot test has to be named here too, otherwise its picture is not taken in this run.
  for (const char* fall : {"Presets", "InternalValues", "Designer"}) {
    std::string fehler;
    // /proc/self/exe is this test program. A skipped test also ends with 0, so the child has to
    // see the variable set above for the result to mean anything.
    const int rc =
        plat::RunProgram({"/proc/self/exe", std::string("--gtest_filter=ShellShot.") + fall}, {}, 60000, &fehler);
    EXPECT_EQ(rc, 0) << fall << " " << fehler;
  }
  ::unsetenv("QK_DIALOG_SHOT");
}

}  // namespace
