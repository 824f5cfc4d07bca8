/*
 * Drives the remark dialog CDlgBemerk without running it modally: each test constructs it with a
 * start text, calls its handlers directly and reads the outcome back from the editor control or
 * the dialog's result. Formatted text is compared as parsed plat::rtf documents, not as raw RTF
 * strings. Where a handler would need the clipboard or a user's choice, the test puts a lambda
 * into one of the dialog's callback members first.
 */
#include "uilib/remark_editor.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/tglbtn.h>

#include <memory>

#include "core/dialog_test_support.h"
#include "foundation/tab_office.h"
#include "platform/rtf/rtf.h"
#include "tests/support/gui/gui_test.h"
#include "uilib/command_ids.h"
#include "uilib/core/remark_library.h"
#include "uilib/rich_text_bridge.h"

namespace {

// The three flags are bold, italic and underline in that order. Sizes count half points, so 20
// means 10 point type.
plat::rtf::Run R(std::string text, bool b, bool i, bool u, int halfPoints, std::string face) {
  return {std::move(text), {b, i, u, halfPoints, std::move(face)}};
}

class RemarkEditor : public qktest::DialogTest {};

TEST_F(RemarkEditor, BoldItalicUnderlineFaceAndSizeSurviveTheRoundTrip) {
  // The first paragraph varies one attribute at a time, the second combines them and changes size
  // and face, so an attribute leaking into a neighbouring run shows up as a difference.
  plat::rtf::Document doc;
  doc.paragraphs.push_back({{R("Normal ", false, false, false, 20, "Arial"), R("fett", true, false, false, 20, "Arial"),
                             R(" kursiv", false, true, false, 20, "Arial")},
                            plat::rtf::Align::Left,
                            false});
  doc.paragraphs.push_back({{R("unterstrichen", false, false, true, 28, "Liberation Serif"),
                             R(" alles", true, true, true, 36, "Liberation Mono")},
                            plat::rtf::Align::Left,
                            false});
  const std::string rtf = plat::rtf::Write(doc);
  CDlgBemerk dlg(nullptr, rtf, nullptr);
  ASSERT_TRUE(dlg.Geladen());
  // Checked before OnOK so that a loading error can be told from a saving error. The expected side
  // is also read back from the RTF, which leaves differences in the written form out of the
  // comparison.
  EXPECT_EQ(LiesRichText(*dlg.Editor()), plat::rtf::Read(rtf));
  dlg.OnOK();
  EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
  EXPECT_EQ(plat::rtf::Read(dlg.Ergebnis()), plat::rtf::Read(rtf));
  EXPECT_EQ(dlg.Text(), "Normal fett kursiv\nunterstrichen alles");
}

TEST_F(RemarkEditor, TheContextMenuCutsCopiesAndPastesByItsRules) {
  CDlgBemerk dlg(nullptr, "eins zwei", nullptr);
  ASSERT_TRUE(dlg.Geladen());
  bool ablageHatText = false;
  // Captured by reference: each case below only sets the flag, and the result does not depend on
  // what the desktop's clipboard holds.
  dlg.m_ZwischenablageHatText = [&] { return ablageHatText; };
  const int ausschneiden = WxCommandId(40047), kopieren = WxCommandId(40048), einfuegen = WxCommandId(40049);
  struct Fall {
    bool auswahl;
    bool ablage;
    // Cut and copy follow the selection alone, paste follows the clipboard alone; the four cases
    // are all combinations of the two.
    bool schneiden, kopieren, einfuegen;  // enabled
  } const faelle[] = {{false, false, false, false, false},
                      {true, false, true, true, false},
                      {false, true, false, false, true},
                      {true, true, true, true, true}};
  for (const Fall& f : faelle) {
    if (f.auswahl) {
      dlg.Editor()->SetSelection(0, 4);
    } else {
      dlg.Editor()->SelectNone();
    }
    ablageHatText = f.ablage;
    // Fetched after the selection and the flag are set, since the enabled states must reflect
    // both.
    const std::unique_ptr<wxMenu> menue = dlg.Kontextmenue();
    ASSERT_NE(menue, nullptr);
    ASSERT_EQ(menue->GetMenuItemCount(), 3u);
    EXPECT_EQ(menue->FindItem(ausschneiden)->GetItemLabelText(), "Ausschneiden");
    EXPECT_EQ(menue->FindItem(einfuegen)->GetItemLabelText().utf8_string(), "Einfügen");
    EXPECT_EQ(menue->IsEnabled(ausschneiden), f.schneiden) << f.auswahl << f.ablage;
    EXPECT_EQ(menue->IsEnabled(kopieren), f.kopieren) << f.auswahl << f.ablage;
    EXPECT_EQ(menue->IsEnabled(einfuegen), f.einfuegen) << f.auswahl << f.ablage;
  }
  // The choice goes to the editor: cut takes the selection out.
  dlg.Editor()->SetSelection(0, 5);
  // The range 0 to 5 includes the blank after "eins", so exactly "zwei" remains.
  wxCommandEvent schneiden(wxEVT_MENU, ausschneiden);
  dlg.ProcessWindowEvent(schneiden);
  EXPECT_EQ(dlg.Editor()->GetValue(), "zwei");
}

TEST_F(RemarkEditor, TheTogglesSetOnlyTheirAttributeOnTheSelection) {
  CDlgBemerk dlg(nullptr, "eins zwei", nullptr);
  // Positions 5 to 9 cover "zwei"; "eins " stays outside and must keep its format.
  dlg.Editor()->SetSelection(5, 9);
  auto* fett = dynamic_cast<wxToggleButton*>(dlg.FindWindow(9011));
  ASSERT_NE(nullptr, fett);
  // SetValue sends no event in wx, so the handler has to be called by hand; the same holds for
  // SetStringSelection below.
  fett->SetValue(true);
  dlg.OnFett();
  dlg.Groessen()->SetStringSelection("14");
  dlg.OnSchriftgroesse();
  const plat::rtf::Document d = LiesRichText(*dlg.Editor());
  ASSERT_EQ(d.paragraphs.size(), 1u);
  ASSERT_EQ(d.paragraphs[0].runs.size(), 2u);
  EXPECT_EQ(d.paragraphs[0].runs[0].text, "eins ");
  EXPECT_FALSE(d.paragraphs[0].runs[0].format.bold);
  EXPECT_EQ(d.paragraphs[0].runs[1].text, "zwei");
  EXPECT_TRUE(d.paragraphs[0].runs[1].format.bold);
  EXPECT_FALSE(d.paragraphs[0].runs[1].format.italic);
  // 14 points are 28 half points.
  EXPECT_EQ(d.paragraphs[0].runs[1].format.halfPoints, 28);
}

TEST_F(RemarkEditor, TheFaceListHoldsTheScreensFontsAndTheStandardSizes) {
  CDlgBemerk dlg(nullptr, "", nullptr);
  ASSERT_EQ(dlg.Groessen()->GetCount(), 16u);
  EXPECT_EQ(dlg.Groessen()->GetString(0), "8");
  EXPECT_EQ(dlg.Groessen()->GetString(15), "72");
  // Needs the Liberation Sans font installed on the machine that runs the test.
  EXPECT_NE(dlg.Schriftarten()->FindString("Liberation Sans"), wxNOT_FOUND);
  EXPECT_GT(dlg.Schriftarten()->GetCount(), 1u);
}

TEST_F(RemarkEditor, TheLibraryLoadsAndStoresModules) {
  CTabBemerkung tab(ctx_, Path("BEMERKUN"));
  // The formatted text is left empty, so loading this module has to fall back on its plain text.
  ASSERT_TRUE(SpeichereTextbaustein(tab, "PLAIN", "nur Text", "", 0));
  CDlgBemerk dlg(nullptr, "{\\rtf1 alt}", &tab);
  // OK in the library without a selection: the first module, here without formatting.
  dlg.m_Bibliothek = [](CTabBemerkung& t, std::string& text) {
    CTabStringList list;
    FuelleBemerkungsListe(t, list);
    text = LadeTextbaustein(t, list);
    return true;
  };
  dlg.OnAusDatenbank();
  EXPECT_EQ(std::string(dlg.Editor()->GetValue().utf8_str()), "nur Text");
  // Storing under a new code appends a module with plain and formatted text.
  dlg.m_MatchCode = [](CTabBemerkung&, std::string& code, long& ersetzt) {
    code = "NEU";
    ersetzt = 0;
    return true;
  };
  dlg.OnInDatenbank();
  const long neu = GleicherMatchcode(tab, "NEU");
  ASSERT_GT(neu, 0);
  // The memo fields are read from the current record, so the table must stand on the new one
  // first.
  ASSERT_EQ(tab.Go(neu), 0);
  EXPECT_EQ(tab.m_BEMERKUNG.MemoText(), "nur Text");
  EXPECT_TRUE(plat::rtf::IsRtf(tab.m_RTFBEMERK.MemoText()));
  // "&Löschen" empties the editor.
  dlg.OnLoeschen();
  EXPECT_TRUE(dlg.Editor()->GetValue().empty());
  dlg.OnOK();
  EXPECT_TRUE(plat::rtf::Read(dlg.Ergebnis()).paragraphs.empty());
}

}  // namespace
