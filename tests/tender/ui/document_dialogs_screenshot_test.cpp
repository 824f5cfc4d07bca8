// Pictures of the tender document's dialogs (build/screenshots/), each compared with its
// reference.
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>

#include <fstream>

#include "foundation/tab_office.h"
#include "platform/dbase/dbase.h"
#include "tender/articledb/article_database.h"
#include "tender/articledb/tender_database.h"
#include "tender/model/article_line.h"
#include "tender/ui/article_supplement_dialog.h"
#include "tender/ui/core/footer_library.h"
#include "tender/ui/core/other_costs.h"
#include "tender/ui/cost_positions_dialog.h"
#include "tender/ui/delivery_dialog.h"
#include "tender/ui/document_dialogs.h"
#include "tender/ui/footer_dialog.h"
#include "tender/ui/footer_library_dialog.h"
#include "tender/ui/other_costs_dialog.h"
#include "tender/ui/print_options_dialog.h"
#include "tender/ui/project_dialog.h"
#include "tender/ui/section_choice_dialog.h"
#include "tender/ui/tender_text_dialog.h"
#include "tender/ui/tender_text_documents_dialog.h"
#include "uilib/remark_editor.h"
#include "velk_gui_fixture.h"

namespace {

// Photographs dialogs filled with fixed sample data, so that a picture does not change from run to
// run. Each test prepares its data first, builds the dialog on the stack, hands it to Foto and
// hides it again. Foto shows the window without a modal loop, waits until it is visible, painted
// and focused, saves the picture, and checks that it loads as PNG and that the window fits a small
// screen. An ASSERT that fails in Foto leaves only Foto, so the test still goes on to its Hide.
class ScreenshotDokument : public VelkGuiTest {
 protected:
  void SetUp() override {
    VelkGuiTest::SetUp();
    guitest::CDialogAntwort start([](wxDialog&) { return wxID_CANCEL; });
    ASSERT_TRUE(Starte({}));
  }
  void Foto(wxWindow& fenster, const std::string& name) {
    fenster.Show();
    ASSERT_TRUE(guitest::WarteBis([&] { return fenster.IsShownOnScreen(); }));
    // Takes trial pictures until more than 0.01 of content shows. This is an EXPECT, so a window
    // that stays blank is reported and its picture is still saved for inspection.
    EXPECT_TRUE(guitest::WarteBis([&] { return guitest::Bildinhalt(guitest::FensterBild(fenster)) > 0.01; }))
        << name << " stays blank";
    // The focus (and with it a selected text) arrives after the first paint on a busy machine.
    guitest::WarteBis(
        [&] {
          // The focus may be nowhere or in another window; it counts only on this window or one of
          // its descendants. The result of the wait is ignored, so a dialog that never takes the
          // focus costs one second and does not fail.
          wxWindow* fokus = wxWindow::FindFocus();
          return fokus != nullptr && (fokus == &fenster || fenster.IsDescendant(fokus));
        },
        std::chrono::milliseconds(1000));
    guitest::Verarbeite();
    const std::string datei = guitest::Bildschirmfoto(fenster, name);
    ASSERT_FALSE(datei.empty());
    wxImage bild;
    ASSERT_TRUE(bild.LoadFile(datei, wxBITMAP_TYPE_PNG));
    // GetSize measures the whole window with its frame and title bar, not just the client area.
    EXPECT_LE(fenster.GetSize().GetWidth(), 800) << name << " fits 800 x 600";
    EXPECT_LE(fenster.GetSize().GetHeight(), 600) << name << " fits 800 x 600";
  }
};

TEST_F(ScreenshotDokument, ProjectData) {
  velk::CProjekt p;
  p.ProjektNr.m_strWert = "2026-014";
  p.Bearbeiter.m_strWert = "Kaminski";
  p.Datum.m_strWert = "18.12.2026";
  p.EName1.m_strWert = "Ofenbau Mertens";
  p.EStrasse.m_strWert = "Lindenweg 3";
  p.EPlz.m_strWert = "34567";
  p.EOrt.m_strWert = "Birkenau";
  p.ETel.m_strWert = "0123 456";
  p.SName1.m_strWert = "Wohnhaus Berg";
  p.SStrasse.m_strWert = "Am Hang 12";
  p.SPlz.m_strWert = "34570";
  p.SOrt.m_strWert = "Talheim";
  CDlgProjektV3 dlg(app_->Hauptfenster(), p, app_->m_pVelkDatenbank);
  Foto(dlg, "velk_project_data");
  dlg.Hide();
}

// With the chimney-sweep district library's three search keys.
TEST_F(ScreenshotDokument, ProjectDataWithDistrict) {
  velk::CProjekt p;
  p.ProjektNr.m_strWert = "2026-015";
  p.Bearbeiter.m_strWert = "Kaminski";
  p.Datum.m_strWert = "18.12.2026";
  CDlgProjektV3 dlg(app_->Hauptfenster(), p, app_->m_pVelkDatenbank);
  velkui::CKehrbezirk lib;
  // The unary plus turns the lambda, which captures nothing, into a plain function pointer.
  // SetzeKehrbezirk must follow this assignment and come before Foto, or the picture would lack
  // its effect.
  lib.suchIndex = +[] { return 2; };
  dlg.SetzeKehrbezirk(lib);
  Foto(dlg, "velk_project_data_district");
  dlg.Hide();
}

TEST_F(ScreenshotDokument, FooterText) {
  CDlgFuss dlg(app_->Hauptfenster(), "Lieferung frei Baustelle.\nZahlbar innerhalb von 14 Tagen ohne Abzug.",
               app_->m_pVelkDatenbank);
  Foto(dlg, "velk_footer_text");
  dlg.Hide();
}

TEST_F(ScreenshotDokument, FooterLibrary) {
  CVELKDatenbank* db = app_->m_pVelkDatenbank;
  ASSERT_TRUE(db->OpenBemerkung(true));
  CTabBemerkung& tab = *db->m_pBemerkung;
  // Deleting in dBASE only marks a record, so the numbers stay put while the loop counts up; Pack
  // then removes the marked ones. Without this, entries already in the table would appear in the
  // picture.
  for (long r = 1; r <= tab.RecCount(); ++r)
    if (tab.Go(r) == 0) tab.Data()->Delete();
  tab.Data()->Pack();
  velk::SpeichereFusstext(tab, "ZAHLUNG", "Zahlbar innerhalb von 14 Tagen ohne Abzug.", 0);
  velk::SpeichereFusstext(tab, "SKONTO", "Bei Zahlung innerhalb von 8 Tagen 2 % Skonto.", 0);
  velk::SpeichereFusstext(tab, "LIEFERUNG", "Lieferung frei Baustelle, ohne Abladen.", 0);
  {
    CDlgFussDBV2 dlg(app_->Hauptfenster(), tab);
    // SetSelection sends no event in wxWidgets, so OnAuswahl is called by hand to let the dialog
    // react to the second entry.
    dlg.Liste()->SetSelection(1);
    dlg.OnAuswahl();
    Foto(dlg, "velk_footer_library");
    dlg.Hide();
  }
  // Comes after the inner block, because the dialog works on this table and must be destroyed
  // before the call that ends its use.
  db->OpenBemerkung(false);
}

TEST_F(ScreenshotDokument, RemarksOfTheTender) {
  CDlgBemerk dlg(app_->Hauptfenster(), "Zufahrt über den Hof, Gerüst stellt der Bauherr.", nullptr);
  TenderBemerkungsEditor(dlg);
  Foto(dlg, "velk_remarks");
  dlg.Hide();
}

TEST_F(ScreenshotDokument, TenderText) {
  CAusschreibung dlg(app_->Hauptfenster(),
                     "Doppelwandiger Edelstahl-Schornstein mit Wärmedämmung, für Unterdruck und Überdruck "
                     "geeignet, einschließlich aller Form- und Befestigungsteile.",
                     true, 1, nullptr);
  Foto(dlg, "velk_tender_text");
  dlg.Hide();
}

TEST_F(ScreenshotDokument, OtherCosts) {
  CVELKDoc& doc = app_->Dokument();
  doc.SonstigePreis.m_dWert = 150.0;
  CDlgSonstige dlg(app_->Hauptfenster(), doc, &app_->Datenbank());
  Foto(dlg, "velk_other_costs");
  dlg.Hide();
}

TEST_F(ScreenshotDokument, CostPositions) {
  // The loop below deletes entry 1 until the list is empty, which relies on the remaining entries
  // moving up.
  CDaBa& daba = app_->Datenbank();
  while (!velk::KostenPositionen(daba).empty()) daba.DeleteExtra(1);
  daba.SaveExtra(-1, "Anfahrt und Baustelleneinrichtung", 156.46, 80.0);
  // The first amount is in DM and the second in euro: 150 x 1.95583 = 293.3745, stored as 293.37.
  daba.SaveExtra(-1, "Kranstellung", 293.37, 150.0);
  daba.SaveExtra(-1, "Entsorgung der Altanlage", 97.79, 50.0);
  CDlgSonDb dlg(app_->Hauptfenster(), daba);
  Foto(dlg, "velk_cost_positions");
  dlg.Hide();
}

TEST_F(ScreenshotDokument, TenderTextDocuments) {
  const std::string datei = velk::AusschreibungsDokumentDatei();
  // The temporary stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before the dialog gets its path.
  std::ofstream(datei) << "[AText]\nText1=Schornstein Edelstahl\nText2=Abgasleitung\nText3=Luft-Abgas-System\n";
  CDlgWriteAuschreib dlg(app_->Hauptfenster(), datei);
  Foto(dlg, "velk_tender_text_documents");
  dlg.Hide();
}

TEST_F(ScreenshotDokument, SectionCopyAndDelete) {
  {
    CAbschnKopieren dlg(app_->Hauptfenster());
    Foto(dlg, "velk_section_copy");
    dlg.Hide();
  }
  CAbschnLoeschen dlg(app_->Hauptfenster());
  // SetValue on a radio button sends no event either, hence the direct call of OnAnderer before
  // the picture is taken.
  if (auto* r = dynamic_cast<wxRadioButton*>(dlg.FindWindow(1112))) r->SetValue(true);
  dlg.OnAnderer();
  Foto(dlg, "velk_section_delete");
  dlg.Hide();
}

TEST_F(ScreenshotDokument, ArticleSupplement) {
  // A line made for this picture: it gets the document's pointer but is not added to a section
  // here.
  CVelkArtikel zeile(&app_->Dokument());
  zeile.Bezeichnung1.m_strWert = "Reinigungselement mit Revisionsdeckel";
  zeile.Bezeichnung2.m_strWert = "Deckel in Anthrazit";
  CDlgArtErgaenzung dlg(app_->Hauptfenster(), zeile);
  Foto(dlg, "velk_article_supplement");
  dlg.Hide();
}

TEST_F(ScreenshotDokument, DeliveryAndInstallation) {
  CDlgLiefernMontieren dlg(app_->Hauptfenster(), app_->Dokument());
  Foto(dlg, "velk_delivery_installation");
  dlg.Hide();
}

TEST_F(ScreenshotDokument, PrintOptions) {
  CVELKDoc& doc = app_->Dokument();
  const std::pair<int, const char*> arten[] = {
      {0, "velk_print_options_offer"}, {1, "velk_print_options_tender"}, {2, "velk_print_options_order"}};
  for (const auto& [art, name] : arten) {
    doc.DruckArt = art;
    // Set in every round so that no value carries over: the second round sets 1 and the third puts
    // it back to 0. Both fields must be set before DruckOptionenAus reads the document.
    doc.AusschreibungsOption = art == 1 ? 1 : 0;
    CDlgDrkOptionen dlg(app_->Hauptfenster(), velk::DruckOptionenAus(doc));
    Foto(dlg, name);
    dlg.Hide();
  }
}

}  // namespace
