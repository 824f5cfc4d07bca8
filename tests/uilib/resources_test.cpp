#include "uilib/resources.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/xrc/xmlres.h>

#include <string>

namespace {

TEST(Ressourcen, NumericNamesAreTheirOwnIds) {
  for (int id : {1011, 1012, 1015, 1016, 1045, 40005}) EXPECT_EQ(id, XRCID(std::to_string(id).c_str()));
  EXPECT_EQ(wxID_OK, XRCID("wxID_OK"));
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
