// Dialogs of the heat-generator page: the mass-flow calculator of a steam boiler (every result
// follows an edited steam quantity, the fuel unit follows the fuel selection, the form goes to the
// clipboard as text, the page takes the results), the type list with its output column and
// information window, and the manufacturer information with its remark.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>

#include "calc/heat_generator.h"
#include "foundation/database.h"
#include "foundation/tab_accessories.h"
#include "foundation/tab_heat_generators.h"
#include "pages/core/heat_generator_type_info.h"
#include "pages/heat_generator_info_window.h"
#include "pages/heat_generator_page.h"
#include "pages/heat_generator_type_combo.h"
#include "pages/manufacturer_info_dialog.h"
#include "pages/mass_flow_dialog.h"
#include "platform/profile/profile.h"
#include "shell/ui/calculation_windows.h"
#include "tests/shell/shell_gui_fixture.h"
#include "uilib/core/messages.h"
#include "uilib/window_message.h"

namespace {

class MassenstromDialog : public ShellGuiTest {
 protected:
  // A steam boiler of 1 t/h saturated steam at 180 °C from feed water of 100 °C, fired with oil.
  static CCalcMassenstrom Kessel(int brennstoff = 1) {
    CCalcMassenstrom r;
    r.m_Dampfmenge.m_dWert = 1000.0;
    r.m_Wirkungsgrad.m_dWert = 90.0;
    r.m_Abgastemperatur.m_dWert = 180.0;
    r.m_Dampftemperatur.m_dWert = 180.0;
    r.m_Speisewassertemp.m_dWert = 100.0;
    r.m_Luftmenge.m_dWert = 11.0;
    r.m_Lambda.m_dWert = 1.2;
    r.m_Heizwert.m_dWert = 11.9;
    r.m_nBrennstoff = brennstoff;
    return r;
  }
  std::string Feld(wxWindow& dlg, int id) {
    auto* e = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(id));
    return e != nullptr ? e->GetValue().utf8_string() : std::string("?");
  }
};

TEST_F(MassenstromDialog, SteamQuantityUpdatesEveryResult) {
  CDlgCalcMassenstrom dlg(nullptr, Kessel());
  dlg.OnInitDialog();
  const CCalcMassenstrom vorher = dlg.Rechner();
  ASSERT_GT(vorher.m_Brennstoffmenge.m_dWert, 0.0);
  const int ergebnisse[] = {1226, 1232, 1234, 1223, 1233};
  std::vector<std::string> texte;
  for (int id : ergebnisse) texte.push_back(Feld(dlg, id));

  auto* e = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(1749));
  ASSERT_NE(e, nullptr);
  e->ChangeValue("2000");
  e->MarkDirty();
  SendeNachricht(&dlg, QUARNM_WERTPRUEFEN, 0, reinterpret_cast<std::intptr_t>(&dlg.Rechner().m_Dampfmenge));
  const CCalcMassenstrom& r = dlg.Rechner();
  EXPECT_DOUBLE_EQ(r.m_Dampfmenge.m_dWert, 2000.0);
  // Fuel, outputs and flue-gas flows are proportional to the steam quantity (the calculator
  // rounds its results to one decimal: 0.2 % tolerance); the steam's state does not depend on it.
  for (auto [neu, alt] : {std::pair{r.m_Brennstoffmenge.m_dWert, vorher.m_Brennstoffmenge.m_dWert},
                          {r.m_Nennleistung.m_dWert, vorher.m_Nennleistung.m_dWert},
                          {r.m_Feuerungsleistung.m_dWert, vorher.m_Feuerungsleistung.m_dWert},
                          {r.m_NormVolumenstrom.m_dWert, vorher.m_NormVolumenstrom.m_dWert}})
    EXPECT_NEAR(neu, 2 * alt, 0.002 * 2 * alt);
  EXPECT_DOUBLE_EQ(r.m_Dampfdruck.m_dWert, vorher.m_Dampfdruck.m_dWert);
  for (std::size_t i = 0; i < texte.size(); ++i) EXPECT_NE(Feld(dlg, ergebnisse[i]), texte[i]) << ergebnisse[i];
}

TEST_F(MassenstromDialog, FuelUnitBySelection) {
  struct Fall {
    int brennstoff;
    const char* einheit;
  };
  for (const Fall& f : {Fall{3, "kg/h"}, Fall{4, "m³n/h"}}) {
    CDlgCalcMassenstrom dlg(nullptr, Kessel(f.brennstoff));
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.FindWindow(1751)->GetLabel().utf8_string(), f.einheit) << f.brennstoff;
  }
}

TEST_F(MassenstromDialog, FormAsClipboardText) {
  CDlgCalcMassenstrom dlg(nullptr, Kessel());
  dlg.OnInitDialog();
  const std::string text = dlg.FormularText();
  // The golden frame of the form: blocks and rows in template order.
  auto zeile = [&](const std::string& label, int id, const std::string& einheit) {
    std::string wert = Feld(dlg, id);
    return label + std::string(30 - wxString::FromUTF8(label).length(), ' ') + ":" +
           std::string(wert.size() < 10 ? 10 - wert.size() : 0, ' ') + wert + " " + einheit + "\r\n";
  };
  const std::string anfang = "Parameter\r\n" + zeile("Dampfmenge", 1749, "kg/h") + zeile("Wirkungsgrad", 1219, "%");
  EXPECT_EQ(text.substr(0, anfang.size()), anfang);
  EXPECT_NE(text.find(zeile("Luftüberschusss", 1225, "")), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n\r\nErgebnis\r\n" + zeile("Brennstoffmenge", 1226, "kg/h")), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n\r\nSpeisewasser\r\n" + zeile("Druck", 1228, "bar")), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n\r\nDampf\r\n" + zeile("Druck", 1227, "bar")), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
  std::size_t zeilen = 0;
  for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++zeilen;
  EXPECT_EQ(zeilen, 4u + 21u + 3u + 1u);  // captions, rows, lines between blocks, the last

  ASSERT_TRUE(dlg.OnZwischenablage());
  if (wxTheClipboard->Open()) {
    wxTextDataObject daten;
    if (wxTheClipboard->GetData(daten)) {
      EXPECT_EQ(daten.GetText().utf8_string(), text);
    }
    wxTheClipboard->Close();
  }
}

TEST_F(MassenstromDialog, PageTakesTheResults) {
  CCalcMassenstrom r = Kessel();
  r.Berechne();
  CWaerme w;
  w.m_VolFlag = 0;
  w.m_LuftVerhaeltnis.m_dWert = 1.5;
  UebernehmeMassenstrom(w, r);
  EXPECT_EQ(w.m_VolFlag, 1);
  EXPECT_DOUBLE_EQ(w.m_QnVL.m_dWert, r.m_Nennleistung.m_dWert);
  EXPECT_DOUBLE_EQ(w.m_QfVL.m_dWert, r.m_Feuerungsleistung.m_dWert);
  EXPECT_DOUBLE_EQ(w.m_TwVL.m_dWert, 180.0);
  EXPECT_DOUBLE_EQ(w.m_LuftVerhaeltnis.m_dWert, 0.9);
  EXPECT_DOUBLE_EQ(w.m_Massenstrom.m_Dampfmenge.m_dWert, 1000.0);
}

// --- type list and manufacturer information on the bundled database ----------------------------------

class WaermeTypDialoge : public ShellGuiTest {
 protected:
  void SetUp() override {
    ShellGuiTest::SetUp();
    plat::WriteProfileString("WRZ", "Haftung", "1");
    plat::WriteProfileString("Datenbank", "Anzeige_W", "1");
    WaermeSeitenZustand() = {};
    fenster_ = std::make_unique<CRechenfenster>(*app_);
  }
  void TearDown() override {
    if (rahmen_ != nullptr) rahmen_->Destroy();
    guitest::Verarbeite();
    kopie_.reset();
    fenster_.reset();
    WaermeSeitenZustand() = {};
    ShellGuiTest::TearDown();
  }
  CDlgWaerme& Seite() {
    CZenthorView* view = OeffneAnsicht(beispiel_, false);
    EXPECT_NE(view, nullptr);
    CZenthorDoc& doc = view->GetDocument();
    CWaerme& w = *doc.m_arrWaerme.Get(0);
    kopie_ = std::make_unique<CWaerme>(w.m_pAufBau);
    *kopie_ = w;
    kopie_->m_AusDatenbank = 1;
    rahmen_ = new wxFrame(nullptr, wxID_ANY, "Feuerstätte", wxPoint(0, 0), wxSize(760, 640));
    seite_ = new CDlgWaerme(kopie_.get(), StandardWaermeKontext());
    EXPECT_TRUE(seite_->Create(rahmen_, {}, &doc, &w));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(seite_, 1, wxEXPAND);
    rahmen_->SetSizer(sizer);
    rahmen_->Show();
    rahmen_->Layout();
    guitest::Verarbeite();
    return *seite_;
  }
  std::unique_ptr<CRechenfenster> fenster_;
  std::unique_ptr<CWaerme> kopie_;
  wxFrame* rahmen_ = nullptr;
  CDlgWaerme* seite_ = nullptr;
};

TEST_F(WaermeTypDialoge, TypeListShowsOutputAndPlacesTheInformationWindow) {
  CDlgWaerme& s = Seite();
  auto* typ = dynamic_cast<CComboWrzTyp*>(s.Typ());
  ASSERT_NE(typ, nullptr);
  CTabWaerme* t = s.Tabelle();
  ASSERT_NE(t, nullptr);
  if (typ->Anzahl() == 0) {
    // The sample's manufacturer: its types for the fuel.
    s.FuelleHerstellerListe();
    if (s.Hersteller()->Anzahl() > 0) {
      s.Hersteller()->SetCurSel(0);
      s.OnHerstellerGewaehlt();
    }
  }
  ASSERT_GT(typ->Anzahl(), 0);
  for (int i = 0; i < typ->Anzahl(); ++i) {
    const std::string text = typ->LeistungsText(i);
    EXPECT_EQ(text, waerme::LeistungsText(*t, static_cast<long>(typ->GetItemData(i)))) << i;
    EXPECT_EQ(text.substr(text.size() - 3), " kW") << i;
  }
  // The entry marked in the open list shows its record beside the list.
  typ->Popup();
  guitest::Verarbeite();
  ASSERT_TRUE(typ->IsPopupShown());
  ASSERT_TRUE(typ->m_BeiMarkierung);
  const wxPoint neben(typ->GetScreenPosition().x + 300, typ->GetScreenPosition().y + typ->GetSize().y);
  typ->m_BeiMarkierung(0, neben);
  ASSERT_NE(s.Info(), nullptr);
  EXPECT_TRUE(s.Info()->IsShown());
  EXPECT_EQ(s.Info()->GetScreenPosition(), neben);
  typ->Dismiss();
  guitest::Verarbeite();
}

// The program's manufacturer table is shared with other tests: only reading here (the remark
// written back is the window-free part's test on a table of its own).
TEST_F(WaermeTypDialoge, ManufacturerInformationShowsTheRecordOrNothing) {
  Seite();
  CTabHerstell* h = StandardWaermeKontext().herstell();
  ASSERT_NE(h, nullptr);
  {
    CDlgHrstInfo dlg(rahmen_, *h, 1);
    ASSERT_TRUE(dlg.Gefunden());
    EXPECT_FALSE(dlg.Anschrift().empty());
  }
  // A record that cannot be reached: nothing shown, and OK does not write.
  CDlgHrstInfo leer(rahmen_, *h, h->RecCount() + 5);
  EXPECT_FALSE(leer.Gefunden());
  EXPECT_TRUE(leer.Anschrift().empty());
  EXPECT_TRUE(leer.Bemerkung().empty());
}

class ScreenshotMassenstrom : public MassenstromDialog {};

TEST_F(ScreenshotMassenstrom, Dialog) {
  CDlgCalcMassenstrom dlg(nullptr, Kessel());
  dlg.OnInitDialog();
  dlg.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "mass_flow").empty());
  dlg.Hide();
}

}  // namespace

namespace {
class ScreenshotHerstellerInfo : public WaermeTypDialoge {};

TEST_F(ScreenshotHerstellerInfo, Dialog) {
  Seite();
  CTabHerstell* h = StandardWaermeKontext().herstell();
  ASSERT_NE(h, nullptr);
  CDlgHrstInfo dlg(rahmen_, *h, 1);
  dlg.SetBemerkung("Liefert über den Großhandel.");
  dlg.Show();
  guitest::Verarbeite();
  EXPECT_FALSE(guitest::Bildschirmfoto(dlg, "manufacturer_info").empty());
  dlg.Hide();
}
}  // namespace
