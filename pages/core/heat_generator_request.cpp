/*
 * Composes a letter asking for an appliance that is lacking in the database, and wraps it as a
 * mail message. AnfrageZeilen describes the appliance line by line through the helper Zeilen,
 * choosing lines by the kind of appliance and its flags. AnfrageBrief sets that block into the
 * letter text and adds the sender, and AnfrageNachricht puts subject and recipient to it. Nothing
 * is sent here; the caller gets the finished message.
 */
#include "pages/core/heat_generator_request.h"

#include "calc/heat_generator.h"
#include "pages/core/page_texts.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace waerme {

namespace {

using pages::Text;

std::string Kurz(CWDouble& w) { return w.GetShortText(); }

// Collects lines of the form "label : value" in m_Text. Its method Text hides the type of the same
// name inside the class, which is why the parameters spell out pages::Text.
class Zeilen {
 public:
  explicit Zeilen(bool teillast) : m_bTeillast(teillast) {}
  void Text(const pages::Text& label, const std::string& wert) { m_Text += label.Lade() + " : " + wert + "\n"; }
  // A value with its part-load value (when the appliance has part load) and its unit.
  void Wert(const pages::Text& label, CWDouble& voll, CWDouble* teil, bool mitEinheit = true,
            const std::string& vorEinheit = {}) {
    std::string t = Kurz(voll);
    // The part-load value appears only if the appliance has part load and the caller passed one;
    // null marks quantities that have a single value, such as the diameter.
    if (m_bTeillast && teil != nullptr) t += " / " + Kurz(*teil);
    // The unit is taken from the full-load value and stands once, behind both numbers.
    if (mitEinheit) t += vorEinheit + voll.GetEinheitName();
    Text(label, t);
  }
  std::string m_Text;

 private:
  bool m_bTeillast;
};

constexpr Text kHersteller{10334, "Hersteller"};
constexpr Text kTyp{10335, "Typ"};
constexpr Text kBaujahr{10336, "Bau-/Erfassungsjahr"};
constexpr Text kBeschreibung{10622, "Beschreibung"};
constexpr Text kBrennstoff{10337, "Brennstoff"};
constexpr Text kArt{10222, "Art"};
constexpr Text kFeuBreite{10340, "Feuerraumöffnung - Breite"};
constexpr Text kFeuHoehe{10341, " - Höhe"};
constexpr Text kFeuFlaeche{10224, "- Fläche"};
constexpr Text kNormvolumen{10345, "Normvolumenstrom"};
constexpr Text kBetriebsvolumen{10585, "Betriebsvolumenstrom"};
constexpr Text kNennleistung{10342, "Nennwärmeleistung"};
constexpr Text kWirkungsgrad{10343, "Wirkungsgrad"};
constexpr Text kFeuerung{10344, "Feuerungswärmeleistung"};
constexpr Text kCO2{10346, "Volumenkonzentration an CO2"};
constexpr Text kMassenstrom{10347, "Abgasmassenstrom"};
constexpr Text kTemperatur{10348, "Abgastemperatur"};
constexpr Text kUeberdruck{10349, "Überdruck"};
constexpr Text kFoerderdruck{10225, "notwendiger Förderdruck"};
constexpr Text kBeta{10099, "Verhältnis Luft-/Abgasmenge"};
constexpr Text kForm{10226, "Abgasstutzen - Form"};
constexpr Text kDurchmesser{10158, "- Durchmesser"};
constexpr Text kKante{10159, "- Kantenlänge/hyd.Durchmesser"};
constexpr Text kWeite1{10160, "- lichte Weite 1"};
constexpr Text kWeite2{10161, "- lichte Weite 2"};
constexpr Text kLuft{10904, "Verbrennungsluftanschluss"};
constexpr Text kLuftDurchmesser{10134, "hydraulischer Durchmesser"};
// The three "%s" are filled strictly in this order: appliance lines, sender name, version. A
// changed text must keep both their number and their order.
constexpr Text kBrief{10903,
                      "Sehr geehrte Damen und Herren,\n\nleider vermissen wir folgende Feuerstätte in der "
                      "Datenbank:\n\n%s\n\nBitte ergänzen Sie diesen Kessel in der Datenbank und senden Sie uns "
                      "kostenlos ein Update zu.\nFür die von uns zur Verfügung gestellten Werte übernehmen wir "
                      "keine Gewähr auf Richtigkeit.\n\nMit freundlichen Grüßen\n%s\n\nPS: Wir setzen folgende "
                      "Version ein: %s\n"};
constexpr Text kBetreff{10908, "Feuerstätte nicht in Datenbank"};

// The letter's "%s" filled in by hand: user texts are never read as a format.
std::string Fuelle(std::string text, std::initializer_list<std::string> teile) {
  std::size_t pos = 0;
  for (const std::string& t : teile) {
    // The search goes on behind the text just inserted, so a "%s" within a type name stays as
    // typed and does not swallow the next part. If the text has fewer places than parts, the
    // remaining parts are dropped.
    pos = text.find("%s", pos);
    if (pos == std::string::npos) break;
    text.replace(pos, 2, t);
    pos += t.size();
  }
  return text;
}

}  // namespace

std::string AnfrageAdresse() {
  // Trimming comes before the test, so an entry of blanks counts as empty and gives the default
  // address too.
  const std::string a = plat::Trim(plat::GetProfileString("WRZ", "Email", ""));
  return a.empty() ? std::string(kAnfrageAdresseVorgabe) : a;
}

std::string AnfrageZeilen(CWaerme& w, int anlagenart, bool mehrfach) {
  Zeilen z(w.m_Teillast.m_nWert != 0);
  z.Text(kHersteller, w.m_Hersteller.m_strWert);
  z.Text(kTyp, w.m_Typ.m_strWert);
  z.Text(kBaujahr, w.m_Baujahr.m_strWert);
  z.Text(kBeschreibung, w.m_Beschreibung.m_strWert);
  z.Text(kBrennstoff, w.GetBrennstoffText());
  if (mehrfach) z.Text(kArt, w.GetFeuerstaettenArt());
  // Exactly one of three groups is printed: the firebox opening for kind 1, a volume flow if
  // VolFlag is 1 or 2, otherwise output, efficiency and firing rate. Kind 1 wins even when VolFlag
  // is set.
  if (anlagenart == 1) {
    z.Wert(kFeuBreite, w.m_FeuBreite, nullptr);
    z.Wert(kFeuHoehe, w.m_FeuHoehe, nullptr);
    z.Wert(kFeuFlaeche, w.m_FeuFlaeche, nullptr);
  } else if (w.m_VolFlag == 1 || w.m_VolFlag == 2) {
    z.Wert(w.m_VolFlag == 1 ? kNormvolumen : kBetriebsvolumen, w.m_VolVL, &w.m_VolTL);
  } else {
    z.Wert(kNennleistung, w.m_QnVL, &w.m_QnTL);
    z.Wert(kWirkungsgrad, w.m_EtaVL, &w.m_EtaTL);
    z.Wert(kFeuerung, w.m_QfVL, &w.m_QfTL);
  }
  z.Wert(kCO2, w.m_CO2VL, &w.m_CO2TL);
  z.Wert(kMassenstrom, w.m_MVL, &w.m_MTL);
  z.Wert(kTemperatur, w.m_TwVL, &w.m_TwTL);
  // Overpressure and required draught exclude each other, so one pressure line appears. Only the
  // draught line puts a blank before the unit.
  if (w.m_PwuFlag == 1)
    z.Wert(kUeberdruck, w.m_PwuVL, &w.m_PwuTL);
  else
    z.Wert(kFoerderdruck, w.m_PwVL, &w.m_PwTL, true, " ");
  z.Wert(kBeta, w.m_LuftVerhaeltnis, nullptr, false);
  static const char* const formen[] = {"rund", "quadratisch", "rechteckig", "oval"};
  // The number indexes the names and is also the offset of the text, so form 2 loads text 198 with
  // "rechteckig" as its substitute. A number outside 0 to 3 leaves the value empty.
  const int form = w.m_QForm.m_nWert;
  // The form and connection names are the texts numbered from 196 and 10905 on.
  z.Text(kForm, form >= 0 && form <= 3 ? LoadStringOr(196 + form, formen[form]) : std::string());
  // Round and square shapes both use the one diameter value under different labels. The last
  // branch prints two widths and also takes any number outside the known forms.
  if (form == 0) {
    z.Wert(kDurchmesser, w.m_Dh, nullptr);
  } else if (form == 1) {
    z.Wert(kKante, w.m_Dh, nullptr);
  } else {
    z.Wert(kWeite1, w.m_Seite1, nullptr);
    z.Wert(kWeite2, w.m_Seite2, nullptr);
  }
  static const char* const anschluesse[] = {"-", "konzentrisch", "separat"};
  // Works like the form above: 1 loads text 10906. The diameter line follows for 1 and 2 only, as
  // "-" has no connection to measure.
  const int luft = w.m_LuftAnschluss.m_nWert;
  z.Text(kLuft, luft >= 0 && luft <= 2 ? LoadStringOr(10905 + luft, anschluesse[luft]) : std::string());
  if (luft == 1 || luft == 2) z.Wert(kLuftDurchmesser, w.m_DhLuft, nullptr);
  return z.m_Text;
}

std::string AnfrageBrief(CWaerme& w, int anlagenart, bool mehrfach, const AnfrageAbsender& a,
                         const std::string& versionszeile) {
  std::string brief = Fuelle(kBrief.Lade(), {AnfrageZeilen(w, anlagenart, mehrfach), a.name1, versionszeile});
  // The sender block stands below a rule of 80 dashes and is appended after the filling, so
  // nothing in it is searched for "%s".
  brief += std::string(80, '-') + "\n";
  // An empty address part still yields its line break, so the block keeps four lines before the
  // telephone number.
  for (const std::string* zeile : {&a.name1, &a.name2, &a.strasse, &a.plzort}) brief += *zeile + "\n";
  brief += "Tel.: " + a.tel;
  return brief;
}

plat::MailMessage AnfrageNachricht(const std::string& brief, const std::string& adresse) {
  plat::MailMessage m;
  m.subject = kBetreff.Lade();
  m.body = brief;
  // The plain address serves as the shown name, and the same address with the "SMTP:" prefix is
  // the one used for delivery.
  m.to.push_back({adresse, "SMTP:" + adresse});
  m.receiptRequested = true;
  return m;
}

}  // namespace waerme
