/*
 * Tells the user how old the heat-generator database is and prints an order form for an update.
 * The constructor fills the texts with the given date and the supplier's address and ties the
 * check box to the profile. OnBestellung gathers the form, the user's address and the database
 * version, and hands them to the printing function.
 */
#include "pages/heat_generator_order_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "foundation/database.h"
#include "foundation/ui_hooks.h"
#include "pages/core/heat_generator_order.h"
#include "platform/profile/profile.h"
#include "platform/report/report.h"
#include "uilib/core/user_data.h"

namespace {

// Replaces each "%s" in turn with the next text. The search goes on behind the inserted text, so a
// "%s" inside a value is not filled. Surplus values are dropped and surplus placeholders stay:
// "a%s b%s" with one value "1" gives "a1 b%s".
std::string Ersetze(std::string text, std::initializer_list<std::string> teile) {
  std::size_t pos = 0;
  for (const std::string& t : teile) {
    pos = text.find("%s", pos);
    if (pos == std::string::npos) break;
    text.replace(pos, 2, t);
    pos += t.size();
  }
  return text;
}

}  // namespace

CDlgWdbBestell::CDlgWdbBestell(wxWindow* parent, const std::string& stand) : CXrcDialog(parent, "427") {
  const waerme::Anschrift& l = waerme::DatenbankLieferant();
  auto setze = [this](int id, const std::string& text) {
    if (auto* t = dynamic_cast<wxStaticText*>(FindWindow(id))) {
      t->SetLabel(wxString::FromUTF8(text));
      // Wrap breaks the label as it stands, so it has to follow SetLabel.
      t->Wrap(420);
    }
  };
  setze(1565, Ersetze("Sehr geehrter Anwender,\n\ndie in dem Schornsteinquerschnittsberechnungsprogramm integrierte "
                      "Wärmeerzeugerdatenbank sollte regelmäßig aktualisiert werden.\nDie Wärmeerzeugerdatenbank hat "
                      "den Stand %s.",
                      {stand}));
  setze(1567,
        "Sollten Sie Interesse an einer Aktualisierung der Daten haben, klicken Sie auf \"Bestellung\", um ein "
        "Bestellformular auszudrucken. Schicken oder Faxen Sie die Bestellung bitte an folgende Adresse:");
  setze(1568, Ersetze("%s\n%s\n%s\nTel.:%s\nFax:%s", {l.name1, l.strasse, l.plzOrt, l.tel, l.fax}));
  if (auto* c = dynamic_cast<wxCheckBox*>(FindWindow(1008))) {
    c->SetValue(plat::GetProfileInt("Datenbank", "Anzeige_W", 0) != 0);
    // Written at the click, so the choice holds however the dialog is closed.
    c->Bind(wxEVT_CHECKBOX,
            [c](wxCommandEvent&) { plat::WriteProfileString("Datenbank", "Anzeige_W", c->GetValue() ? "1" : "0"); });
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnBestellung(); }, 1564);
  // Called after the texts are set and wrapped, so that the dialog's size fits them.
  GetSizer()->SetSizeHints(this);
}

int CDlgWdbBestell::OnBestellung() {
  waerme::BestellDaten d;
  d.formular = plat::report::ResolveFormPath("bestwdb.lst");
  const CAnwenderDaten a = LiesAnwenderDatei(AnwenderDatei());
  d.anwender = {a.name1, a.name2, a.strasse, a.plzort, a.tel, a.fax};
  d.version = "6.27";
  d.dbVersion = theDatenbank.GetDBVersion();
  d.programm = "QK13384";
  // The profile switch opens the form in the designer instead of printing it.
  const waerme::BestellWeg weg =
      plat::GetProfileInt("LuL", "Designer", 0) != 0 ? waerme::BestellWeg::Designer : waerme::BestellWeg::Drucken;
  std::string meldung;
  const int rc = waerme::DruckeBestellformular(d, weg, {}, &meldung);
  // The message decides whether a box appears, not the return code, which goes to the caller
  // unchanged.
  if (!meldung.empty()) QMessageBox(meldung, {}, MB_OK | MB_ICONEXCLAMATION);
  return rc;
}

std::string CDlgWdbBestell::Text(int id) const {
  wxWindow* w = FindWindow(id);
  // An id without a control gives an empty string.
  return w != nullptr ? w->GetLabel().utf8_string() : std::string();
}
