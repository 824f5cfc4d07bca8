#include "uilib/resources.h"

#include "uilib/command_ids.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stockitem.h>
#include <wx/xrc/xmlres.h>

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

TEST(Ressourcen, NumericNamesAreTheirOwnIdsAndCommandsTheirTravellingIds) {
  LadeRessourcen();
  for (int id : {1011, 1012, 1015, 1016, 1045, 32766}) EXPECT_EQ(id, XRCID(std::to_string(id).c_str()));
  // Command numbers beyond wx's range are named by their numbers and get the ids they travel under.
  const std::span<const int> nummern = XrcBefehlsnummern();
  for (int befehl : {32783, 40005, 41025, 57612, 59393})
    EXPECT_TRUE(std::binary_search(nummern.begin(), nummern.end(), befehl)) << befehl;
  for (int befehl : nummern) {
    const int id = XRCID(std::to_string(befehl).c_str());
    EXPECT_EQ(WxCommandId(befehl), id) << befehl;
    EXPECT_EQ(befehl, ProgramCommandId(id)) << befehl;
  }
  EXPECT_EQ(wxID_OK, XRCID("wxID_OK"));
}

TEST(Ressourcen, TheRegisteredCommandNumbersAreThoseTheTemplatesName) {
  // Read here from the templates themselves: every name from 32767 to 65535, once, in order.
  std::set<int> erwartet;
  const std::regex name("name=\"([0-9]+)\"");
  for (const char* ordner : {"/resources/dialogs", "/resources/menus"}) {
    for (const auto& e : std::filesystem::directory_iterator(std::string(QK_SOURCE_DIR) + ordner)) {
      if (e.path().extension() != ".xrc") continue;
      std::ifstream in(e.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (std::sregex_iterator it(text.begin(), text.end(), name), ende; it != ende; ++it) {
        const long n = std::stol((*it)[1].str());
        if (n >= kErsteHoheNummer && n <= kLetzteHoheNummer) erwartet.insert(static_cast<int>(n));
      }
    }
  }
  ASSERT_FALSE(erwartet.empty());
  const std::span<const int> nummern = XrcBefehlsnummern();
  EXPECT_EQ(std::vector<int>(nummern.begin(), nummern.end()), std::vector<int>(erwartet.begin(), erwartet.end()));
}

TEST(Ressourcen, MenusWithHighCommandNumbersLoadWithoutComplaint) {
  // wx refuses menu ids from 32767 up: a resource that named them verbatim would fail here.
  std::unique_ptr<wxMenuBar> leiste(wxXmlResource::Get()->LoadMenuBar("129"));
  ASSERT_NE(nullptr, leiste);
  EXPECT_NE(nullptr, leiste->FindItem(WxCommandId(40005)));
  EXPECT_NE(nullptr, leiste->FindItem(wxID_SAVE));
  EXPECT_EQ(nullptr, leiste->FindItem(40005));
}

TEST(Ressourcen, CompiledDialogLoadsWithItsControlsByNumber) {
  LadeRessourcen();
  LadeRessourcen();  // a second call changes nothing
  wxDialog dlg;
  ASSERT_TRUE(wxXmlResource::Get()->LoadDialog(&dlg, nullptr, "1547"));
  EXPECT_NE(nullptr, dynamic_cast<wxRadioButton*>(dlg.FindWindow(1015)));
  EXPECT_NE(nullptr, dynamic_cast<wxRadioButton*>(dlg.FindWindow(1016)));
  EXPECT_NE(nullptr, dynamic_cast<wxRadioButton*>(dlg.FindWindow(1012)));
  EXPECT_NE(nullptr, dynamic_cast<wxListBox*>(dlg.FindWindow(1011)));
  EXPECT_NE(nullptr, dlg.FindWindow(wxID_OK));
  EXPECT_NE(nullptr, dlg.FindWindow(wxID_CANCEL));
  // Every dialog fits a screen of 800 x 600.
  dlg.Fit();
  EXPECT_LE(dlg.GetSize().x, 800);
  EXPECT_LE(dlg.GetSize().y, 600);
}

TEST(Ressourcen, UnknownTemplateIsReportedNotCrashing) {
  wxLogNull still;  // wx logs the missing resource
  wxDialog dlg;
  EXPECT_FALSE(wxXmlResource::Get()->LoadDialog(&dlg, nullptr, "99999"));
}

}  // namespace

namespace {

// The toolkit's stock texts are German (the tests load the resources as the programs do).
TEST(ToolkitTexte, StockButtonsAndCaptionsAreGerman) {
  ASSERT_TRUE(LadeToolkitTexte()) << "the toolkit's German catalogue is not installed";
  EXPECT_EQ("Ab&brechen", wxGetStockLabel(wxID_CANCEL).utf8_string());
  EXPECT_EQ("&Ja", wxGetStockLabel(wxID_YES).utf8_string());
  EXPECT_EQ("&Nein", wxGetStockLabel(wxID_NO).utf8_string());
  // The name of a document that has none yet (its window's tab and the save question).
  EXPECT_EQ("Unbenannt", wxGetTranslation("unnamed").utf8_string());
}

// The desktop toolkit's own dialogs (the file choice among them) speak German too, also in a
// process started in the plain "C" locale; numbers keep their point.
TEST(ToolkitTexte, TheDesktopToolkitsOwnDialogsAreGerman) {
  std::setlocale(LC_MESSAGES, "C");
  LadeToolkitTexte();
  EXPECT_STREQ("Datei auswählen", dgettext("gtk30", "Select a File"));
  EXPECT_STREQ("_Abbrechen", dgettext("gtk30", "_Cancel"));
  char zahl[16];
  std::snprintf(zahl, sizeof zahl, "%.1f", 2.5);
  EXPECT_STREQ("2.5", zahl);
}

}  // namespace
