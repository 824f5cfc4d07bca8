// The internal-values window on the bundled sample: the table the RTF export makes of the
// calculated sample is shown whole, and copying puts that RTF and its text on the clipboard.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/richtext/richtextctrl.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "document/calc_document.h"
#include "exchange/rtf_table_export.h"
#include "shell/core/internal_values_view.h"
#include "shell/ui/shell_dialogs.h"
#include "tests/shell/shell_gui_fixture.h"

namespace {

// The lines of `text` without carriage returns and without the empty lines at its end.
std::vector<std::string> Zeilen(std::string text) {
  std::erase(text, '\r');
  std::vector<std::string> zeilen;
  std::istringstream in(text);
  for (std::string z; std::getline(in, z);) zeilen.push_back(z);
  while (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();
  return zeilen;
}

using InterneWerte = ShellGuiTest;

TEST_F(InterneWerte, TheSamplesTableIsShownWholeAndCopiedAsRtfAndText) {
  CZenthorDoc* doc = app_->OeffneMitMeldung(beispiel_);
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(doc->GetBerechnet(), 0);
  const std::optional<std::string> rtf = ExportRtfTable(*doc);
  ASSERT_TRUE(rtf);
  const std::optional<CInternaInhalt> inhalt = InternaFuerDokument(*doc);
  ASSERT_TRUE(inhalt);
  EXPECT_EQ(inhalt->rtf, *rtf);
  const std::vector<std::string> erwartet = Zeilen(inhalt->text);
  ASSERT_GT(erwartet.size(), 20u) << "the sample's table has rows";

  CDlgInternaRTF dlg(nullptr, *inhalt);
  ASSERT_TRUE(dlg.Geladen());
  EXPECT_EQ(Zeilen(std::string(dlg.Editor()->GetValue().utf8_str())), erwartet) << "every row, in order";
  // Cells are separated by tabs: the paragraphs carry fixed, rising stops so the columns line up.
  for (long pos : {0L, dlg.Editor()->GetLastPosition() / 2, dlg.Editor()->GetLastPosition() - 1}) {
    wxRichTextAttr attr;
    ASSERT_TRUE(dlg.Editor()->GetStyle(pos, attr)) << pos;
    ASSERT_GE(attr.GetTabs().GetCount(), 4u) << pos;
    for (std::size_t i = 1; i < attr.GetTabs().GetCount(); ++i) EXPECT_GT(attr.GetTabs()[i], attr.GetTabs()[i - 1]);
  }

  ASSERT_TRUE(dlg.OnKopieren());
  wxClipboardLocker sperre;
  ASSERT_FALSE(!sperre);
  wxCustomDataObject roh(wxDataFormat("text/rtf"));
  ASSERT_TRUE(wxTheClipboard->GetData(roh));
  EXPECT_EQ(std::string(static_cast<const char*>(roh.GetData()), roh.GetSize()), *rtf);
  wxTextDataObject text;
  ASSERT_TRUE(wxTheClipboard->GetData(text));
  EXPECT_EQ(Zeilen(std::string(text.GetText().utf8_str())), erwartet);
}

// The sample's table as a person sees it (a program run of its own, label `screenshot`).
using ScreenshotInterneWerte = ShellGuiTest;

TEST_F(ScreenshotInterneWerte, TheSamplesTable) {
  CZenthorDoc* doc = app_->OeffneMitMeldung(beispiel_);
  ASSERT_NE(doc, nullptr);
  const std::optional<CInternaInhalt> inhalt = InternaFuerDokument(*doc);
  ASSERT_TRUE(inhalt);
  CDlgInternaRTF dlg(nullptr, *inhalt);
  dlg.SetSize(700, 500);
  dlg.Show();
  // The X server shows the window once GTK has drawn it: until then its corner is black.
  ASSERT_TRUE(guitest::WarteBis([&] {
    dlg.Refresh();
    dlg.Update();
    const wxImage b = guitest::FensterBild(dlg).ConvertToImage();
    const int x = b.GetWidth() - 4, y = b.GetHeight() - 4;
    return dlg.IsShownOnScreen() && x > 0 && y > 0 && (b.GetRed(x, y) | b.GetGreen(x, y) | b.GetBlue(x, y)) != 0;
  }));
  const std::string datei = guitest::Bildschirmfoto(dlg, "dlg_internal_values_sample");
  ASSERT_FALSE(datei.empty());
  wxImage bild;
  ASSERT_TRUE(bild.LoadFile(datei, wxBITMAP_TYPE_PNG));
  EXPECT_GT(guitest::Bildinhalt(wxBitmap(bild)), 0.01);
}

}  // namespace
