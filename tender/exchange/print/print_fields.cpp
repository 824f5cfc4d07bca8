// The variables and fields that the tender print hands to its forms: the declarations of every
// name a form may use, the values of the whole print, of each section and of each line.
#include <cmath>

#include "foundation/helpers.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"
#include "tender/exchange/print/velk_print.h"
#include "tender/model/currency.h"
#include "tender/model/money.h"
#include "tender/model/tender_document.h"
#include "tender/model/user_data.h"
#include "tender/model/value_setup.h"

namespace {

using plat::report::ValueKind;

// Ten underscores stand in for an amount in a print without prices. OhnePreisRegel::Blank returns
// them, and the section list and section sums use them directly.
const char* const kStriche = "__________";

// Display text of a value object (copied: the text operation is not const).
std::string Text(const CWDouble& w) {
  CWDouble k = w;
  return k.GetText();
}
std::string Text(const CWShort& w) {
  CWShort k = w;
  return k.GetText();
}
// Display text of an amount that no value object holds [currency].
std::string Geld(double x) {
  // The amount has no value object of its own, so a temporary one is set up as money by InitGeld
  // and then given the amount. Computed sums thus get their text from GetText, as the stored
  // values do.
  CWDouble w;
  velk::InitGeld(w, 0, 0);
  w.m_dWert = x;
  return w.GetText();
}
// This function has the same name as the type velk::Geld, so the type must be written with its
// namespace in this file.
std::string Geld(velk::Geld x) { return Geld(x.Betrag()); }
std::string Bool(bool b) { return b ? "1" : "0"; }
// Works on its own copy and turns each point into a comma, so "1234.50" becomes "1234,50". A point
// used as a thousands separator would be changed as well, so the input should hold the decimal
// point alone.
std::string Komma(std::string s) {
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

// How a tender without prices shows amounts: blanked ones as "__________", emptied ones as "".
struct OhnePreisRegel {
  // Each method that prints values sets this once from OhnePreise(doc) and then passes its display
  // texts through Blank or Leer. The text is built in either case; the rule only decides whether
  // it is shown.
  bool ohne;
  std::string Blank(const std::string& s) const { return ohne ? std::string(kStriche) : s; }
  std::string Leer(const std::string& s) const { return ohne ? std::string() : s; }
};

// Section names are compared without regard to case. The names are read again on each call, so a
// caller in a loop pays for that read every time.
bool HatAbschnitt(const std::string& datei, const std::string& abschnitt) {
  for (const std::string& name : plat::GetPrivateProfileSectionNames(datei)) {
    if (plat::EqualNoCase(name, abschnitt)) return true;
  }
  return false;
}

// A composite article has its component list in a section "QK_<system>_<match code>": of the
// program's settings, or else of the catalogue's list file in the program folder. The file that
// holds it; empty for an article that is no composite one.
std::string KomponentenDatei(const std::string& abschnitt) {
  // The program's settings win: the list file is only looked at when the settings have no section
  // of that name. A section in the settings therefore replaces the catalogue's list as a whole;
  // the two are not merged.
  if (HatAbschnitt(plat::GetProfileFile(), abschnitt)) return plat::GetProfileFile();
  const std::string liste = plat::NormalizePath(plat::ProgramFolder() + "/composite_articles.ini");
  return HatAbschnitt(liste, abschnitt) ? liste : std::string();
}

}  // namespace

// Returns the two lines that describe the building project. Own texts take precedence as a pair:
// as soon as one of them holds more than blanks, both are returned as they are, even if the other
// is empty, and nothing from the project's site address is mixed in.
std::pair<std::string, std::string> CVelkPrint::Bauvorhaben(const CVELKDoc& doc) {
  const std::string eigen1 = plat::Trim(doc.Bauvorhaben1.m_strWert), eigen2 = plat::Trim(doc.Bauvorhaben2.m_strWert);
  if (!eigen1.empty() || !eigen2.empty()) return {eigen1, eigen2};
  const velk::CProjekt& p = doc.Projekt;
  // The outer Trim removes the joining blank when one of the two parts is empty, so a lone first
  // name has no blank at its end.
  const std::string name = plat::Trim(p.SName1.m_strWert + " " + p.SName2.m_strWert);
  const std::string ort = plat::Trim(p.SPlz.m_strWert + " " + p.SOrt.m_strWert);
  const std::string strasse = plat::Trim(p.SStrasse.m_strWert);
  // The comma appears only between two non-empty parts. Street "S" and town "P O" give "S, P O";
  // with either one empty the sum is just the other, and with both empty the line is empty.
  return {name, strasse.empty() || ort.empty() ? strasse + ort : strasse + ", " + ort};
}

// Defines the variables that stay the same for the whole print: user, firm, project, recipient,
// site, delivery address, addressee and document numbers. DefineVariableStart has to come before
// the definitions, as DefineFieldStart does for the fields in SetDruckFelder.
void CVelkPrint::SetAnwenderVariablen(CVELKDoc& doc) {
  plat::report::Job& job = *m_pJob;
  job.DefineVariableStart();
  const velk::AnwenderDaten a = velk::LeseAnwenderDaten();
  const std::pair<const char*, std::string> anwender[] = {
      {"AnwName1", a.Name1}, {"AnwName2", a.Name2}, {"AnwStr", a.Strasse}, {"AnwPLZOrt", a.PLZOrt}, {"AnwTel", a.Tel},
      {"AnwFax", a.Fax},     {"AnwEMail", a.EMail}, {"AnwUrl", a.Url},     {"AnwHandy", a.Handy}};
  for (const auto& [name, wert] : anwender) job.DefineVariable(name, wert);
  const char* const firma[] = {
      "FirmenName1",   "FirmenName2",   "FirmenStr",   "FirmenOrt",   "FirmenPLZ",
      "FirmenTel",     "FirmenFax",     "FirmenURL",   "FirmenEMail", "FirmenGeschaeftsfuehrer",
      "FirmenGericht", "FirmenUstIdNr", "FirmenBank1", "FirmenBLZ1",  "FirmenKontoNr1",
      "FirmenIBAN1",   "FirmenBIC1",    "FirmenBank2", "FirmenBLZ2",  "FirmenKontoNr2",
      "FirmenIBAN2",   "FirmenBIC2"};
  // The firm texts: the document keeps the first seven, the others are empty.
  const CWString* const zusatz[] = {&doc.Zusatztext1, &doc.Zusatztext2, &doc.Zusatztext3, &doc.Zusatztext4,
                                    &doc.Zusatztext5, &doc.Zusatztext6, &doc.Zusatztext7};
  // The two arrays are matched by position, so their order is part of the meaning: the sixth text
  // goes to "FirmenTel", the seventh to "FirmenFax", and from "FirmenURL" on the values are empty.
  // The test i < 7 also keeps the index inside zusatz, and 22 must equal the number of names in
  // firma.
  for (int i = 0; i < 22; ++i) job.DefineVariable(firma[i], i < 7 ? zusatz[i]->m_strWert : std::string());
  const velk::CProjekt& p = doc.Projekt;
  job.DefineVariable("PrNr", p.ProjektNr.m_strWert);
  // A document that has no path yet is shown under its project number instead.
  job.DefineVariable("DatPath", doc.GetPathName().empty() ? p.ProjektNr.m_strWert : doc.GetPathName());
  job.DefineVariable("Bearbeiter", p.Bearbeiter.m_strWert);
  job.DefineVariable("Datum", p.Datum.m_strWert);
  // The table holds pointers to the project's own texts, so nothing is copied until the loop reads
  // them. A further name needs just one more pair here.
  const std::pair<const char*, const CWString*> emp[] = {
      {"EmpName1", &p.EName1},       {"EmpName2", &p.EName2},       {"EmpName3", &p.EName3}, {"EmpAnrede", &p.EAnrede},
      {"EmpAnsprech", &p.EAnsprech}, {"EmpStr", &p.EStrasse},       {"EmpTel", &p.ETel},     {"EmpFax", &p.EFax},
      {"EmpHandy", &p.EHandy},       {"EmpEMAIL", &p.EEmail},       {"StoName1", &p.SName1}, {"StoName2", &p.SName2},
      {"StoAnrede", &p.SAnrede},     {"StoAnsprech", &p.SAnsprech}, {"StoStr", &p.SStrasse}, {"StoTelefon", &p.STel},
      {"StoHandy", &p.SHandy}};
  for (const auto& [name, wert] : emp) job.DefineVariable(name, wert->m_strWert);
  // Postcode and town are joined without trimming, unlike in Bauvorhaben, so two empty texts give
  // a single blank and not an empty text.
  job.DefineVariable("EmpPLZOrt", p.EPlz.m_strWert + " " + p.EOrt.m_strWert);
  job.DefineVariable("StoPLZOrt", p.SPlz.m_strWert + " " + p.SOrt.m_strWert);
  // Values go to the report layer as text whatever their kind, so the print switches are written
  // as decimal numbers and marked as Boolean.
  job.DefineVariable("Kopfdruck", plat::Format("%d", doc.Kopfdruck), ValueKind::Boolean);
  job.DefineVariable("Absenderdruck", plat::Format("%d", doc.Absenderdruck), ValueKind::Boolean);
  job.DefineVariable("Anwenderdruck", plat::Format("%d", doc.Anwenderdruck), ValueKind::Boolean);
  job.DefineVariable("Firmadruck", plat::Format("%d", doc.Firmadruck), ValueKind::Boolean);
  // This is a placeholder in plain text. SetDruckVariablen defines the same name again with the
  // tender's remarks, then as rich text.
  job.DefineVariable("Bemerkung", m_bDesigner ? "Bemerkung" : "");
  job.DefineVariable("UEBERSCHRIFT", "");  // the tender keeps no heading of its own
  const auto [bauvorhaben1, bauvorhaben2] = Bauvorhaben(doc);
  job.DefineVariable("Bauvorhaben1", bauvorhaben1);
  job.DefineVariable("Bauvorhaben2", bauvorhaben2);
  const CVELKKunde& l = doc.Lieferadresse;
  // Here the second member is an index into the Text array of CVELKKunde, not a pointer as in the
  // project's table. The addressee's table below works the same way.
  const std::pair<const char*, int> liefer[] = {
      {"LieferName1", CVELKKunde::kName1},   {"LieferName2", CVELKKunde::kName2},
      {"LieferAnrede", CVELKKunde::kAnrede}, {"LieferAnsprech", CVELKKunde::kAnsprech},
      {"LieferStr", CVELKKunde::kStrasse},   {"LieferTel", CVELKKunde::kTelefon},
      {"LieferFax", CVELKKunde::kFax},       {"LieferHandy", CVELKKunde::kHandy}};
  for (const auto& [name, i] : liefer) job.DefineVariable(name, l.Text[i].m_strWert);
  job.DefineVariable("LieferPLZOrt", l.Text[CVELKKunde::kPlz].m_strWert + " " + l.Text[CVELKKunde::kOrt].m_strWert);
  const CVELKKunde& ad = doc.Adressat;
  const std::pair<const char*, int> adressat[] = {
      {"AdressatName1", CVELKKunde::kName1},   {"AdressatName2", CVELKKunde::kName2},
      {"AdressatAnrede", CVELKKunde::kAnrede}, {"AdressatAnsprech", CVELKKunde::kAnsprech},
      {"AdressatStr", CVELKKunde::kStrasse},   {"AdressatPLZ", CVELKKunde::kPlz},
      {"AdressatOrt", CVELKKunde::kOrt},       {"AdressatLand", CVELKKunde::kLand},
      {"AdressatDummy", CVELKKunde::kReserve}, {"AdressatTel", CVELKKunde::kTelefon},
      {"AdressatFax", CVELKKunde::kFax},       {"AdressatHandy", CVELKKunde::kHandy},
      {"AdressatEMail", CVELKKunde::kEmail}};
  for (const auto& [name, i] : adressat) job.DefineVariable(name, ad.Text[i].m_strWert);
  job.DefineVariable("AdressatPLZOrt", ad.Text[CVELKKunde::kPlz].m_strWert + " " + ad.Text[CVELKKunde::kOrt].m_strWert);
  // An invoice number reaches the form only in print type 4; in the other types the variable is
  // defined but empty. The three numbers after it are passed on in each print type.
  job.DefineVariable("Rechnungsnummer", doc.DruckArt == 4 ? doc.Rechnungsnummer : std::string());
  job.DefineVariable("Angebotsnummer", doc.Angebotsnummer);
  job.DefineVariable("Gutschriftnummer", doc.Gutschriftnummer);
  job.DefineVariable("Lieferscheinnummer", doc.Lieferscheinnummer);
}

// Gives each listed name a kind and a starting value, so that a form can refer to it before a real
// value is set. With nurFelder the variables are left alone: SetDruckFelder calls it that way
// after emptying the field list, and the variables defined earlier keep their values.
void CVelkPrint::Deklarationen(CVELKDoc& doc, bool nurFelder) {
  plat::report::Job& job = *m_pJob;
  // A name without a stated value: its own name while the designer lists it, else empty
  // ("0.00" for a number).
  auto platzhalter = [this](const char* name, ValueKind kind) -> std::string {
    // In the designer even numbers and Booleans get their name as value. In a print a Boolean
    // without a stated value becomes an empty text, not "0", which is why most Boolean
    // declarations below state one.
    if (m_bDesigner) return name;
    return kind == ValueKind::Number ? "0.00" : "";
  };
  // A stated wert applies to all names of the call and holds in the designer too; without it each
  // name gets its own placeholder. Names that need different values therefore need separate calls.
  auto var = [&](ValueKind kind, std::initializer_list<const char*> namen, const char* wert = nullptr) {
    // This test is what makes nurFelder work for the calls of var below. Variables defined
    // directly through job have to make the test themselves, as "FirmenLogo" does.
    if (nurFelder) return;
    for (const char* n : namen) job.DefineVariable(n, wert ? std::string(wert) : platzhalter(n, kind), kind);
  };
  auto feld = [&](ValueKind kind, std::initializer_list<const char*> namen, const char* wert = nullptr) {
    for (const char* n : namen) job.DefineField(n, wert ? std::string(wert) : platzhalter(n, kind), kind);
  };
  const ValueKind T = ValueKind::Text, N = ValueKind::Number, B = ValueKind::Boolean;
  const bool ohne = OhnePreise(doc);

  var(T, {"Beschreibung"});
  var(N, {"TabBeginn"}, "0");
  var(B, {"TabEnde", "SkizzDrawn", "NurEndbetrag"}, "0");
  // The logo is the 23rd firm text, which no tender keeps.
  if (!nurFelder) job.DefineVariable("FirmenLogo", plat::report::Picture{});
  feld(B, {"OhnePreise"}, ohne ? "1" : "0");
  var(B, {"ABSCHNRABBTE"}, doc.AbschnittRabatte ? "1" : "0");
  var(B, {"LZ_Separat"}, "0");
  var(B, {"NETTOANGEBOT"}, doc.Druckmerker ? "1" : "0");
  feld(B, {"DruckGesamtLZ"}, "0");
  feld(T, {"AUSSCHRSDR"});
  feld(B, {"bAUSSCHRSDR"}, "0");
  feld(T, {"ArtPreis", "ArtBez", "Durchm", "System"});
  var(T, {"V_System", "V_Durchm"});
  feld(T, {"BemerkungFlex", "Bemerkung"});
  var(B, {"LaengenDruck"}, "1");
  var(B, {"PrintLvNr", "Schacht", "AuschrTextDruck", "BermerkungtDruck"}, "0");
  feld(T, {"UeberPos", "UeberPos2", "UeberPos3", "PosBez", "Schachtinnenmass", "PosAnrmekung", "PosAnrmekung2",
           "Position", "LVNR", "ArtNr", "IdentNr", "B2BArtNr", "Matchcode", "Bezeichnung", "ArtBezeichnung",
           "ArtErgaenzung", "Anz", "EPreis", "EPreisMwst"});
  feld(N, {"ART_VHT_BEST_E_PREIS", "ART_VHT_BEST_G_PREIS", "VHT_ABSCHN_PREIS", "VHT_END_PREIS"});
  feld(T, {"ListVHTAbschnPreis"});
  feld(N, {"Rabatt", "ArtikelFolgerabatt"});
  feld(T, {"ArtikelRabattgruppe", "GPreis", "GPreisMwst", "SysBez", "SysD", "AbschnittDimension", "AusschrTxtAbs"});
  var(T, {"Auschreibungen"});
  feld(T, {"AbschnittArt", "BruttoAbs", "BruttoAbsMwst", "SummeAbs", "SummeAbsMwst", "TXT_ALTERNATIV"});
  feld(N, {"RabattAbs"});
  feld(T, {"ZuschlagArt"});
  feld(N, {"AbschnittPreisOhneRabatt"}, m_bDesigner ? "AbschnittPreiOhneRabatt" : "0.00");
  feld(T, {"ArtikelGewicht", "AbschnittGewicht"});
  // The value is stated for both cases because the placeholder would leave a Boolean empty in a
  // print, where "0" is wanted.
  feld(B, {"AbschnittImArtikel"}, m_bDesigner ? "AbschnittImArtikel" : "0");
  feld(T, {"LZ_Position", "LZ_PreisBezeichnung", "LZ_Bezeichnung", "LZ_GPreis", "LZ_ARTNR"});
  feld(N, {"GesONTOP_ZuschlWert", "PrjPreisOhneZuschlag", "FRACHTKOSTEN", "ZWSUMME_MIT_FRACHTKOSTEN",
           "AbschnOhneFarbzuschlag", "AbschnFarbzuschlagWert", "AbschnFarbzuschlagProzent", "ZuschlagAbs",
           "PRJZuschlag", "PRJZuschlagBetrag"});
  feld(B, {"Mit_PRJZuschlag"}, m_bDesigner ? "Mit_PRJZuschlag" : "0");
  feld(N, {"MatpreisMitZuschlag", "MatpreisOhneZuschlag", "AbsInclZuschlag", "AbsFolgerabatt", "AbsFolgerabattBetrag",
           "AbsFolgerabatt2", "AbsFolgerabatt3", "AbsFolgerabatt4", "AbsFolgerabatt5", "AbsFolgerabattBetrag2",
           "AbsFolgerabattBetrag3", "AbsFolgerabattBetrag4", "AbsFolgerabattBetrag5", "LZAbschnitt",
           "LZAbschnittBetrag", "ZwischensummeTZ", "ZwischensummeFolgeRab", "RabattAbsMwst"});
  feld(T, {"StrRabattAbs", "StrFolgeRabattAbs"});
  feld(N, {"RabttBetragAbs", "ZwischenSummeAbschnitt", "ZuschlagBetragAbs", "RabttBetragAbsMwst", "GesRabattProz",
           "GesRabattWert", "GesRabattWertMwst", "GesFolgeRabattProz", "GesFolgeRabattWert", "NettoGesPreis",
           "NettoGesPreisEuro", "NettoGesPreisDM", "Endbetrag", "Mwst"});
  feld(T, {"SummeGesMwst", "SummeGes", "ListAbschnUeberschrift", "ListAbschnBez", "ListAbschnPreis", "ListAbschnPos",
           "ListAbschnWaehrung", "ListAbschnZusatz", "ListAbschnPreisMwst", "FieldAnwName1", "PreisHinweis"});
  feld(N, {"Legierungszuschlag", "BauteileZumNetto"});
  feld(T, {"LIEFERN"});
  var(B,
      {"LiefernBeiJedemAbschnitt", "AUSSCHREIB_OHNE_ART_GESPREIS", "LIEFER_UND_MONTIEREN",
       "LIEFER_UND_MONTIEREN_PRO_ARTIKEL"},
      "0");
  feld(T, {"GesZwSummenText"});
  feld(N, {"GesMaterialpreis", "GesRabattMaterialpreis", "GesMaterialRabatt"});
  feld(T, {"MaterialSumme"});
  feld(B, {"SonstKost"}, "0");
  feld(N, {"MwstProz", "Laenge"});
  feld(T, {"Waehrung", "Landeswaehrung", "Fusstext", "SkontoText", "StdFusstext", "WGRabattProz", "Warengruppe",
           "WGRabattWert", "ListSysWaehrung", "ListSysText", "ListSysWGText", "ListSysBezeichnung", "ListDoppelpunkt",
           "Artikelergaenzung", "ArtErgPreis", "Abschnittart", "AbschnWG"});
  feld(B, {"KleineSicke"}, "0");
  feld(B, {"ArtikelAlternativ", "Textbaustein", "AbschnittAlternativ", "NETTOBAUTEIL"}, "0");
  feld(B, {"PRINT_RABATTE"}, "1");
  feld(B, {"AbschnittEnde"}, "0");
  // Only the designer sees a page feed before every page.
  feld(N, {"VORSCHUB_VORJEDER_SEITE"}, m_bDesigner ? "1" : "0");
  var(B, {"ARTZUSATZ", "AdresseRechtsDrucken"}, "0");
  var(B, {"SystembezeichnungenDrucken", "LZ_HinweisDrucken"}, "1");
  feld(T, {"WGTZProz", "TZWarengruppe", "WGTZWert", "ListTZSysWaehrung", "ListTZSysBezeichnung", "ListTZSysText",
           "ListTZSysWGText"});
  feld(N, {"PreisOhneTZ"});
  feld(T, {"TZGRUPPE", "LAGRUPPE", "WGLAProz", "LAWarengruppe", "WGLAWert", "ListLASysWaehrung"});
  feld(T, {"ListLaSysBezeichnung"}, m_bDesigner ? "ListLASysBezeichnung" : "");
  feld(T, {"ListLASysText", "ListLASysWGText"});
  feld(N, {"PreisOhneLA"});
  feld(T, {"LieferName1", "LieferName2", "LieferAnrede", "LieferAnsprech", "LieferStr", "LieferPLZOrt", "LieferTel",
           "LieferFax", "LieferHandy"});
  var(B, {"B_ABSCHNRABATT"}, "0");
  var(B, {"MISCHKAL"}, doc.Mischkalkulation ? "1" : "0");
  var(B, {"ARTZUSATZ"}, "0");
  feld(B, {"DEMPrint"}, doc.PrintDEM ? "1" : "0");
  feld(B, {"EUROPrint"}, doc.PrintEuro ? "1" : "0");
  feld(B, {"TabEnde", "LastRecord"}, "0");
  // These three switches come from the document and not from a placeholder, so the designer shows
  // the tender's real settings. SetDruckFelder sets them again for the print.
  job.DefineField("GesPreis", plat::Format("%d", doc.GesamtsummeAusweisen), B);
  job.DefineField("MwstDrk", plat::Format("%d", doc.MwstAusweisen), B);
  job.DefineField("AbschnPrDrk", plat::Format("%d", doc.AbschnittpreisAusweisen), B);
}

// Replaces the starting values from Deklarationen with those of this print, taken from the
// document and from m_Einstellungen. It defines some fields as well as variables, so it touches
// both lists.
void CVelkPrint::SetDruckVariablen(CVELKDoc& doc) {
  plat::report::Job& job = *m_pJob;
  const ValueKind B = ValueKind::Boolean;
  const bool ohne = OhnePreise(doc);
  job.DefineField("OhnePreise", Bool(ohne), B);
  for (const char* n : {"AUSSCHREIB_OHNE_ART_GESPREIS", "LIEFER_UND_MONTIEREN", "LIEFER_UND_MONTIEREN_PRO_ARTIKEL"})
    job.DefineVariable(n, "0", B);
  // Any value other than 0 counts as set; Bool reduces it to the "1" or "0" that the Boolean
  // variable receives.
  job.DefineVariable("NurEndbetrag", Bool(doc.Merker84 != 0), B);
  job.DefineVariable("AdresseRechtsDrucken", Bool(m_Einstellungen.AdresseRechts != 0), B);
  job.DefineVariable("SystembezeichnungenDrucken", Bool(m_Einstellungen.SystembezeichnungDrucken != 0), B);
  job.DefineVariable("LZ_HinweisDrucken", Bool(m_Einstellungen.LZ_HinweisDrucken != 0), B);
  job.DefineVariable("Beschreibung", "");
  job.DefineVariable("PrintLvNr", plat::Format("%d", doc.DruckSortierung), B);
  job.DefineField("PRINT_RABATTE", Bool(m_Einstellungen.RabatteDruck == 1), B);
  job.DefineVariable("Bemerkung", doc.GetFeldText(doc.Bemerkungen.m_strWert), ValueKind::RichText);
  // The declaration starts this variable at "0"; from here on it is "1".
  job.DefineVariable("TabBeginn", "1", ValueKind::Number);
  job.DefineVariable("LaengenDruck", plat::Format("%d", m_Einstellungen.Laengendruck), B);
  // The document's switch has an effect only in print type 1. In other types the variable is "0"
  // even if the switch is set.
  job.DefineVariable("ARTZUSATZ", Bool(doc.LiefernundMontieren != 0 && doc.DruckArt == 1), B);
}

// Rebuilds the field list and fills in what belongs to the whole tender: the switches, the list of
// sections and the totals. The section list is a set of multi-line texts, one field per column.
// Sections and lines follow through SetAbschnittFelder and SetArtikelFelder, which overwrite
// fields of the same list.
void CVelkPrint::SetDruckFelder(CVELKDoc& doc) {
  plat::report::Job& job = *m_pJob;
  const ValueKind B = ValueKind::Boolean, N = ValueKind::Number;
  const bool ohne = OhnePreise(doc);
  // This setting picks the basis of the figures: section prices after discount when it is 1,
  // otherwise the list sums.
  const bool rabatte = m_Einstellungen.RabatteDruck == 1;
  const OhnePreisRegel r{ohne};

  // The field list starts afresh; every name keeps an empty value until the print sets it.
  job.DefineFieldStart();
  // This must come before the definitions below, because it sets the same names to their starting
  // values and would wipe out any real value set earlier.
  Deklarationen(doc, true);
  job.DefineField("AbschnittEnde", "0", B);
  job.DefineField("TabEnde", "0", B);
  job.DefineField("LastRecord", "0", B);
  job.DefineField("GesPreis", plat::Format("%d", doc.GesamtsummeAusweisen), B);
  job.DefineField("MwstDrk", plat::Format("%d", doc.MwstAusweisen), B);
  job.DefineField("AbschnPrDrk", plat::Format("%d", doc.AbschnittpreisAusweisen), B);
  job.DefineField("DEMPrint", Bool(doc.PrintDEM != 0), B);
  job.DefineField("EUROPrint", Bool(doc.PrintEuro != 0), B);
  // Takes back the "1" that Deklarationen has just set if the designer is open.
  job.DefineField("VORSCHUB_VORJEDER_SEITE", "0", N);
  job.DefineField("BemerkungFlex", doc.GetFeldText(CrZuLeerzeichen(doc.BemerkungenDruck.m_strWert)),
                  ValueKind::RichText);
  job.DefineField("OhnePreise", Bool(ohne), B);
  job.DefineField("FieldAnwName1", velk::LeseAnwenderDaten().Name1);

  // The section list and the material sums over the sections that print.
  std::string bez, preis, preisMwst, waehrung, pos;
  // Section prices are whole cents; list sums may hold a fraction of a cent (fractional
  // quantities), so the printed sums add the figures as the sections hold them.
  double summe = 0, summeMwst = 0;
  const std::string& w = doc.Waehrung.m_strWert;
  // Each section that prints adds exactly one line to every one of the five texts, so line n of
  // each column belongs to the same section. A branch that left out its "\n" would shift the
  // prices against the names for all sections after it.
  for (const auto& a : doc.Abschnitte) {
    // Sections without quantities drop out entirely. Alternative sections drop out in print type 2
    // only; in the other types they are listed but do not count in the sums.
    if (!a->MitMenge || (doc.DruckArt == 2 && a->Alternativ)) continue;
    const double betrag = rabatte ? a->Preis.m_dWert : a->Listensumme.m_dWert;
    pos += plat::Format("%d\n", a->Nummer.m_nWert);
    // A section without a designation appears under its number, such as "Abschnitt 3", and without
    // the currency. Otherwise the currency follows the designation after " in ".
    bez += (a->Bezeichnung.m_strWert.empty() ? plat::Format("Abschnitt %d", a->Nummer.m_nWert)
                                             : a->Bezeichnung.m_strWert + " in " + w) +
           "\n";
    // The test for a tender without prices comes first, so an alternative section there shows the
    // underscores and not m_strAltern.
    if (ohne) {
      preis += std::string(kStriche) + "\n";
      preisMwst += std::string(kStriche) + "\n";
    } else if (a->Alternativ) {
      preis += m_strAltern + "\n";
      preisMwst += m_strAltern + "\n";
    } else {
      // Only the displayed figure is cut to two decimals. Two list sums of 10.004 appear as 10,00
      // each, while summe holds 20.008.
      preis += Komma(plat::Format("%.2f", betrag)) + "\n";
      preisMwst += Komma(velk::GeldAus(a->PreisMwst).Text()) + "\n";
    }
    // An alternative section shows no currency, but its empty line is still needed to keep this
    // column level with the others.
    waehrung += (a->Alternativ ? std::string() : w) + "\n";
    // With sections of 100 and 200 and an alternative one of 50 between them, summe is 300,
    // although three lines are listed.
    if (!a->Alternativ) {
      summe += betrag;
      summeMwst += a->PreisMwst.m_dWert;
    }
  }
  // The project discount is taken as a percentage of summe: 1000 at 5 percent gives 50, so
  // "GesMaterialpreis" is 1000 and both "MatpreisMitZuschlag" and "GesRabattMaterialpreis" are
  // 950. If discounts are not printed, a default amount is used in place of the computed one.
  const velk::Geld rabattMaterial =
      rabatte ? velk::Geld::AusBetrag(summe * doc.Projektrabatt.m_dWert / 100.0) : velk::Geld();
  job.DefineField("GesMaterialpreis", Geld(summe), N);
  job.DefineField("MatpreisMitZuschlag", Geld(summe - rabattMaterial.Betrag()), N);
  job.DefineField("GesRabattMaterialpreis", Geld(summe - rabattMaterial.Betrag()), N);
  job.DefineField("GesMaterialRabatt", Geld(rabattMaterial), N);
  job.DefineField("ListAbschnBez", bez);
  job.DefineField("ListAbschnPreis", preis);
  job.DefineField("ListAbschnPreisMwst", preisMwst);
  job.DefineField("ListAbschnWaehrung", waehrung);
  job.DefineField("ListAbschnPos", pos);
  job.DefineField("ListAbschnZusatz", "");
  job.DefineField("SummeGes", r.Blank(Geld(summe)));
  job.DefineField("SummeGesMwst", r.Blank(Geld(summeMwst)));
  // The net total comes from the document's own figures and not from summe, which covers only the
  // sections listed above.
  job.DefineField("NettoGesPreis", r.Leer(rabatte ? Geld(doc.GesamtNetto()) : Text(doc.ListensummeGesamt)), N);
  // One of the two currency fields is filled and the other left empty. A tender in euro gets the
  // DM figure, converted here from the total by the fixed rate; any other gets the euro figure
  // that the document already holds.
  if (doc.IstEuro(w)) {
    job.DefineField("NettoGesPreisEuro", "", N);
    job.DefineField("NettoGesPreisDM", r.Leer(Geld(velk::GeldAus(doc.GesPreis).Mal(velk::kDmProEuro))), N);
  } else {
    job.DefineField("NettoGesPreisEuro", r.Leer(Text(doc.GesNettoEUR)), N);
    job.DefineField("NettoGesPreisDM", "", N);
  }
  job.DefineField("GesRabattProz", r.Blank(rabatte ? Text(doc.Projektrabatt) : "0.00"), N);
  job.DefineField("GesRabattProzMwst", r.Blank("0.00"), N);
  job.DefineField("GesFolgeRabattProz", r.Blank(rabatte ? Text(doc.Folgerabatt) : "0.00"), N);
  job.DefineField("GesFolgeRabattWert", rabatte ? Text(doc.FolgerabattBetrag) : "0.00", N);
  job.DefineField("GesRabattWert", r.Blank(Text(doc.RabattBetrag)), N);
  // This amount is not stored anywhere; it is the difference between the document's sum including
  // tax and its net after the second discount.
  job.DefineField("GesRabattWertMwst", r.Blank(Geld(doc.PreisMwstSumme - doc.NettoNachRabatt2)), N);
  job.DefineField("MwstProz", r.Blank(Text(doc.MwstSatz)), N);
  job.DefineField("Mwst", r.Blank(Geld(doc.MwstBetrag)), N);
  job.DefineField("Endbetrag", r.Blank(Text(doc.GesPreisBrutto)), N);
  job.DefineField("Waehrung", w);
  job.DefineField("Landeswaehrung", doc.Landeswaehrung.m_strWert);
  job.DefineField("Fusstext", doc.GetFeldText(CrZuLeerzeichen(doc.Fusstext.m_strWert)));
  job.DefineField("StdFusstext", "");
  job.DefineField("SkontoText", "");  // the tender keeps no cash-discount text
  job.DefineField("SonstKost", "0", B);
}

// Prints one section: first its own fields, then each of its lines, then a closing row. The
// section's fields must be set before the loop, because SetArtikelFelder may send out rows, and
// those rows carry the section's values too.
void CVelkPrint::SetAbschnittFelder(CVELKDoc& doc, CVelkAbschnitt& a) {
  plat::report::Job& job = *m_pJob;
  const ValueKind B = ValueKind::Boolean, N = ValueKind::Number;
  const bool ohne = OhnePreise(doc);
  const bool rabatte = m_Einstellungen.RabatteDruck == 1;
  const OhnePreisRegel r{ohne};

  job.DefineField("AbschnittAlternativ", Bool(a.Alternativ == 1), B);
  job.DefineField("UeberPos", Text(a.Nummer));
  job.DefineField("AbschnittArt", plat::Format("%d", a.Art));
  job.DefineField("Abschnittart", plat::Format("%d", a.Art));
  job.DefineField("TXT_ALTERNATIV", a.Alternativ == 1 ? m_strAltern : "");
  // MitText decides whether the description prints at all, and KurzText then chooses between the
  // short and the long version. Without MitText the field is defined as empty, so the previous
  // section's text does not remain.
  job.DefineField("AusschrTxtAbs", a.MitText == 1 ? (a.KurzText == 1 ? a.TextKurz : a.TextLang) : "",
                  ValueKind::RichText);
  job.DefineField("Schachtinnenmass", a.Schachtinnenmass.m_strWert);
  job.DefineField("AbschnittGewicht", Text(a.Gewicht));
  job.DefineField("AbschnWG", a.Warengruppe.m_strWert);
  job.DefineField("AbschnittImArtikel", Bool(a.ImArtikel != 0), B);
  job.DefineField("PosBez", a.Bezeichnung.m_strWert.empty() ? plat::Format("Abschnitt %d", a.Nummer.m_nWert)
                                                            : a.Bezeichnung.m_strWert);
  job.DefineField("PosAnrmekung", a.Anmerkung.m_strWert);
  job.DefineField("PosAnrmekung2", a.Anmerkung2.m_strWert);
  job.DefineField("SysBez", m_Einstellungen.SystembezeichnungDrucken ? a.SysText.m_strWert : "");
  job.DefineField("SysD", Text(a.Durchm));
  job.DefineField("Laenge", Text(a.Laenge), N);
  job.DefineField("BruttoAbs", r.Blank(Text(a.Brutto)));
  job.DefineField("BruttoAbsMwst", r.Blank(Text(a.BruttoMwst)));
  job.DefineField("RabattAbs", r.Leer(Text(a.Rabatt)), N);
  job.DefineField("ZuschlagAbs", r.Leer(CWDouble(a.Teuerungszuschlag).GetShortText(false)), N);
  job.DefineField("RabattAbsMwst", r.Leer(Text(a.RabattMwst)), N);
  job.DefineField("AbsInclZuschlag", r.Leer("0.00"), N);
  job.DefineField("ZuschlagBetragAbs", r.Leer("0.00"), N);
  job.DefineField("LZAbschnitt", r.Leer(Text(a.LZProzent)), N);
  job.DefineField("LZAbschnittBetrag", r.Leer(Text(a.LZBetrag)), N);
  job.DefineField("StrRabattAbs", r.Blank(Text(a.Rabatt)));
  // The discount amount is the gap between gross and price: gross 500 and price 450 give 50. It is
  // "0.00" when discounts are not printed, since "SummeAbs" then shows the list sum.
  job.DefineField("RabttBetragAbs", r.Leer(rabatte ? Geld(a.Brutto.m_dWert - a.Preis.m_dWert) : "0.00"), N);
  job.DefineField("RabttBetragAbsMwst", r.Leer(Geld(a.BruttoMwst.m_dWert - a.PreisMwst.m_dWert)), N);
  // The successive discounts show only when discounts print; otherwise they stay empty.
  const char* const fr[] = {"AbsFolgerabatt", "AbsFolgerabatt2", "AbsFolgerabatt3", "AbsFolgerabatt4",
                            "AbsFolgerabatt5"};
  const char* const frb[] = {"AbsFolgerabattBetrag", "AbsFolgerabattBetrag2", "AbsFolgerabattBetrag3",
                             "AbsFolgerabattBetrag4", "AbsFolgerabattBetrag5"};
  // The names and the section's two arrays run in step: index 0 belongs to the name without a
  // number, index 1 to the one ending in 2. All arrays must hold five entries.
  for (int i = 0; i < 5; ++i) {
    job.DefineField(fr[i], rabatte ? r.Leer(Text(a.Folgerabatt[i])) : "", N);
    job.DefineField(frb[i], rabatte ? r.Leer(Text(a.FolgerabattBetrag[i])) : "", N);
  }
  job.DefineField("StrFolgeRabattAbs", rabatte && !ohne ? Text(a.Folgerabatt[0]) : "");
  job.DefineField("ZwischenSummeAbschnitt", Geld(a.Brutto.m_dWert), N);
  if (ohne) {
    job.DefineField("SummeAbs", kStriche);
    job.DefineField("SummeAbsMwst", kStriche);
  } else if (a.Alternativ) {
    job.DefineField("SummeAbs", m_strAltern);
    job.DefineField("SummeAbsMwst", m_strAltern);
  } else {
    // The same choice as for betrag in SetDruckFelder, so a section's sum here agrees with its
    // line in the section list.
    job.DefineField("SummeAbs", rabatte ? Text(a.Preis) : Text(a.Listensumme));
    job.DefineField("SummeAbsMwst", Text(a.PreisMwst));
  }
  job.DefineVariable("AuschrTextDruck", "0", B);
  // A marker and not a percentage: 1.0 means that some section so far had a discount. A later
  // section without one does not reset it here.
  if (a.Rabatt.m_dWert != 0.0) m_dAbschnittRabatt = 1.0;

  // Counting starts again with each section, because the blank form uses the counter as the
  // position number within the section.
  m_nZeilenZaehler = 0;
  const bool blankoFormular = doc.DruckArt == 1 && doc.AusschreibungsOption == 2;
  for (const auto& z : a.Artikel) {
    // A normal line needs a quantity other than 0, so negative ones print too, and a first
    // designation. Text blocks print without either, and a blank form prints all lines, even empty
    // ones.
    const bool druck =
        (z->Menge.m_dWert != 0.0 && !z->Bezeichnung1.m_strWert.empty()) || z->Textbaustein == 1 || blankoFormular;
    if (!druck || (doc.DruckArt == 2 && z->Alternativ)) continue;
    // Raised before the call, since SetArtikelFelder puts the counter into "Position"; the first
    // printed line is thus number 1. Skipped lines do not use up a number.
    ++m_nZeilenZaehler;
    // The fields only read the line: a line shared with other sections is printed as it stands.
    SetArtikelFelder(doc, a, *z.Gemeinsam());
  }
  // Without article rows the section gets a single row here. The loop has still called
  // SetArtikelFelder for its lines, so the purchase price totals are complete, and the line fields
  // hold the values of the last line handled.
  if (doc.Artikeldruck != 1) {
    Zeile();
  } else {
    // Our forms print the section's sum in a row of its own after its lines.
    job.DefineField("AbschnittEnde", "1", B);
    Zeile();
    // A field keeps its value until it is defined again, so without this reset the rows of the
    // next section would also be marked as section ends.
    job.DefineField("AbschnittEnde", "0", B);
  }
}

// Fills the fields of one line and, if articles print, sends out its row. It also adds the line's
// purchase price to m_dVhtAbschnitt, even when no row goes out. All line fields are defined on
// each call, so nothing from the previous line shows through.
void CVelkPrint::SetArtikelFelder(CVELKDoc& doc, CVelkAbschnitt& a, CVelkArtikel& z) {
  plat::report::Job& job = *m_pJob;
  const ValueKind B = ValueKind::Boolean, N = ValueKind::Number;
  const bool ohne = OhnePreise(doc);
  const bool blankoFormular = doc.DruckArt == 1 && doc.AusschreibungsOption == 2;
  const OhnePreisRegel r{ohne};

  job.DefineField("ArtikelAlternativ", Bool(z.Alternativ != 0), B);
  job.DefineField("Textbaustein", Bool(z.Textbaustein == 1), B);
  // In a section of type 3 all lines count as net parts, whatever the line itself says.
  job.DefineField("NETTOBAUTEIL", Bool(z.NettoBauteil != 0 || a.Art == 3), B);
  job.DefineField("Position",
                  plat::Format("%2d.%d", a.Nummer.m_nWert, blankoFormular ? m_nZeilenZaehler : z.PosNr.m_nWert));
  job.DefineField("LVNR", z.LvNr.m_strWert);
  job.DefineField("ArtNr", z.ArtNr.m_strWert);
  job.DefineField("IdentNr", z.IdentNr.m_strWert);
  job.DefineField("Matchcode", z.Match.m_strWert);
  // The full designation grows in up to three steps: first text, second text on a new line, then
  // the component list of a composite article. "ArtBezeichnung" and "ArtErgaenzung" below carry
  // the first two parts separately.
  std::string bezeichnung = z.Bezeichnung1.m_strWert;
  if (!z.Bezeichnung2.m_strWert.empty()) bezeichnung += "\n" + z.Bezeichnung2.m_strWert;
  if (!z.Match.m_strWert.empty()) {
    // System 4 with match code "ABC" gives the section name "QK_4_ABC". The name is used twice: to
    // find the file that holds the section and to read the list from it.
    const std::string liste = plat::Format("QK_%d_%s", z.SysNr.m_nWert, z.Match.m_strWert.c_str());
    const std::string datei = KomponentenDatei(liste);
    if (!datei.empty()) bezeichnung += LeseTextListe(liste, datei);
  }
  job.DefineField("Bezeichnung", bezeichnung);
  // A blank form leaves five underscores for the quantity, even if the line has one.
  job.DefineField("Anz", blankoFormular ? "_____" : Text(z.Menge));
  job.DefineField("ArtBezeichnung", z.Bezeichnung1.m_strWert);
  job.DefineField("ArtErgaenzung", z.Bezeichnung2.m_strWert);
  job.DefineField("ArtikelGewicht", Text(z.Gewicht));
  job.DefineField("EPreis", r.Blank(Text(z.EPreis)));
  job.DefineField("EPreisMwst", r.Blank(Text(z.EPreisMwst)));
  // In an alternative line m_strAltern takes the place of the total, while the unit price still
  // shows. Blank is applied last, so a tender without prices shows underscores here as well.
  job.DefineField("GPreis", r.Blank(z.Alternativ ? m_strAltern : Text(z.GP)));
  job.DefineField("GPreisMwst", r.Blank(z.Alternativ ? m_strAltern : Text(z.GPMwst)));
  job.DefineField("Rabatt", ohne ? "0.00" : Text(z.Rabatt), N);
  job.DefineField("ArtikelFolgerabatt", ohne ? "0.00" : Text(z.Rabatt2), N);

  // Purchase prices: the catalogue price of the tender's currency less the system's percentage.
  const double prozent = plat::AtoF(plat::GetProfileString("BM", plat::Format("R%d", z.SysNr.m_nWert), "0.00"));
  const double katalog = doc.InEuro() ? z.KatalogEUR : z.KatalogDM;
  // A catalogue price of 100 less 35 percent gives 65. The total is then formed from this amount
  // and not from the raw product, so 3 pieces give 195.
  m_dVhtEPreis = velk::Geld::AusBetrag(katalog * (1.0 - prozent / 100.0));
  m_dVhtGPreis = m_dVhtEPreis.MalMenge(z.Menge.m_dWert);
  // A running total: this method only adds to it and does not clear it, so the starting value
  // depends on the caller.
  m_dVhtAbschnitt += m_dVhtGPreis;
  // Written with six decimals and without the currency format of Text, so 65 becomes "65.000000".
  job.DefineField("ART_VHT_BEST_E_PREIS", plat::Format("%f", m_dVhtEPreis.Betrag()), N);
  job.DefineField("ART_VHT_BEST_G_PREIS", plat::Format("%f", m_dVhtGPreis.Betrag()), N);
  // This has to stay the last step, because the row takes the values that the fields hold at this
  // moment.
  if (doc.Artikeldruck == 1) Zeile();
}
