// The vocabulary between the calculation report and its forms: header, product, function-proof,
// secondary-air and heat-generator variables, the cross-section texts and the remark placeholders.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "calc/pipe.h"
#include "document/calc_document.h"
#include "exchange/report_print_job.h"
#include "exchange/report_variables.h"
#include "foundation/database.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/tab_office.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// An empty entry prints as a dash, so the form shows that nothing was given instead of leaving a
// gap.
std::string Strich(const std::string& s) { return s.empty() ? "-" : s; }

std::string Upper(std::string s) {
  // The cast matters: toupper is undefined for negative values, which a plain char can have for
  // letters outside ASCII.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string WertMitEinheit(CWDouble& w) { return w.GetShortText() + " " + w.GetEinheitName(); }

// The ten user texts of the firm that makes the calculation ("Anwender.dat" in the program folder).
std::string Anwender(const char* schluessel) {
  return plat::GetPrivateProfileString("Anwender", schluessel, "", plat::ProgramFolder() + "/Anwender.dat");
}

// The chimney list holds both ordinary sections and attachments, told apart by m_bAufsatz. The
// first entry of the wanted sort is returned, or null when there is none, so callers must test the
// answer.
CRohr* ErsterSchorn(CZenthorDoc& doc, bool aufsatz) {
  for (int i = 0; i < doc.m_arrSchorn.GetSize(); ++i) {
    CRohr* r = doc.m_arrSchorn[i];
    if ((r->m_bAufsatz != 0) == aufsatz) return r;
  }
  return nullptr;
}

}  // namespace

CGasLieferant GasLieferant(const CZenthorDoc& doc) {
  CGasLieferant g;
  CTabPlzOrt* orte = theDatenbank.m_pPlzOrt;
  // Without an open table or a positive picture number, name and logo both stay empty, and the
  // report prints without a supplier.
  if (orte == nullptr || !orte->IsOpen() || doc.m_nBildNr <= 0) return g;
  std::string jpg;
  orte->GetByKey(doc.m_nBildNr, jpg, g.name);
  g.name = plat::TrimRight(g.name);
  jpg = plat::TrimRight(jpg);
  // The file name comes from a table: a bare name only, never a path of its own.
  if (jpg.empty() || jpg.find_first_of("/\\") != std::string::npos || jpg == "." || jpg == "..") return g;
  const std::string pfad = plat::ResolvePathNoCase(GetDataPath() + "/JPG/" + jpg);
  std::error_code ec;
  // The error-code form of the test does not throw for an unreadable path. A missing file leaves
  // the logo empty, which the report treats as no picture.
  if (std::filesystem::is_regular_file(pfad, ec)) g.logo = pfad;
  return g;
}

// Both conditions are needed: an active fan with another entry status does not count. The fan
// variables and the fan pages of Print share this test, so they agree with each other.
bool HatAktivenSauger(const CZenthorDoc& doc) {
  return doc.m_Sauger.m_bAktiv != 0 && doc.m_Sauger.m_nEingabeStatus == 1;
}

std::string CZntPrint::GetText(int n) {
  // The range check keeps a stray shape value from fetching an unrelated text; 0 to 3 map to the
  // strings 196 to 199.
  if (n < 0 || n > 3) return {};
  return LoadString(static_cast<unsigned>(196 + n));
}

std::string CZntPrint::GetQuerschnittText(CRohr& r) {
  // The shape value also selects the text, so 3 leads to string 199. Shape 0 prints the diameter,
  // shape 1 one side, and shapes 2 and 3 both sides with the unit of the first side written once.
  switch (r.m_QForm.m_nWert) {
    case 0: return r.m_Dh.GetShortText() + " " + r.m_Dh.GetEinheitName() + " (" + GetText(0) + ")";
    case 1: return r.m_a.GetShortText() + " " + r.m_a.GetEinheitName() + " (" + GetText(1) + ")";
    case 2:
    case 3:
      return r.m_a.GetShortText() + " * " + r.m_b.GetShortText() + " " + r.m_a.GetEinheitName() + " (" +
             GetText(r.m_QForm.m_nWert) + ")";
    default: return {};
  }
}

void CZntPrint::ReplacePlatzhalter(std::string& text, CZenthorDoc& doc) {
  const CProjekt& p = doc.m_Projekt;
  const std::string& anrede = p.m_Anrede.m_strWert;
  const std::string& name = p.m_EAnsprech.m_strWert;
  auto ersetze = [&text](const std::string& platzhalter, const std::string& durch) {
    // The search runs on an upper-case copy, and the position is used on the original. That works
    // because Upper changes byte by byte and keeps the length. The copy is made anew for each
    // placeholder, since the replacement before may have shifted the text.
    const std::size_t pos = Upper(text).find(platzhalter);
    if (pos != std::string::npos) text.replace(pos, platzhalter.size(), durch);
  };
  ersetze("@PRJNR@", p.m_Nummer.m_strWert);
  // A dash stands for no salutation and is replaced by nothing. This search cannot hit
  // "@ANREDENAME@", because the closing sign has to follow directly after "@ANREDE".
  ersetze("@ANREDE@", anrede == "-" ? std::string() : anrede);
  ersetze("@ANREDENAME@", name);
  std::string gruss;
  // A personal greeting needs both a salutation and a name; if one is missing, the neutral string
  // 10705 is used. A salutation that matches neither known text leaves the greeting empty, and the
  // placeholder then simply disappears.
  if (anrede != "-" && !anrede.empty() && !name.empty()) {
    if (anrede == LoadString(10708)) {
      gruss = LoadString(10706) + " " + anrede + " " + name;
    } else if (anrede == LoadString(10709)) {
      gruss = LoadString(10707) + " " + anrede + " " + name;
    }
  } else {
    gruss = LoadString(10705);
  }
  ersetze("@BEGRUESSUNG@", gruss);
  ersetze("@BEARBEITER@", p.m_Bearbeiter.m_strWert);
  // Done last, so carriage returns that came in with the inserted values are replaced as well.
  std::replace(text.begin(), text.end(), '\r', ' ');
}

void CZntPrint::DefineKopfVariablen(CZenthorDoc& doc) {
  // Begins the variable list, so nothing may be declared before this method in a job. The shared
  // function that follows works on any print context and knows nothing of the job.
  if (m_pJob) m_pJob->DefineVariableStart();
  DefiniereKopfVariablen(*this, doc);
  // The supplier's logo: no picture when there is none to load.
  if (m_pJob) {
    // The logo is declared here and not in the shared function, because the print context takes
    // texts and a picture needs the job itself. It is declared even without a file, so the form
    // finds the variable either way.
    plat::report::Picture logo;
    logo.file = GasLieferant(doc).logo;
    m_pJob->DefineVariable("GasLogo", logo);
  }
}

void DefiniereKopfVariablen(CDruckKontext& k, CZenthorDoc& doc) {
  using Art = CDruckKontext::Art;
  // Shadows the method name so that the calls below read like those in the class while going to
  // the context passed in.
  auto DefiniereVariable = [&k](const std::string& name, const std::string& inhalt, Art art = Art::TEXT) {
    k.DefiniereVariable(name, inhalt, art);
  };
  static const char* const kAnwender[][2] = {{"AnwName1", "Name1"}, {"AnwName2", "Name2"},   {"AnwName3", "Name3"},
                                             {"AnwStr", "Strasse"}, {"AnwPLZOrt", "PLZOrt"}, {"AnwTel", "TEL"},
                                             {"AnwFax", "FAX"},     {"AnwHandy", "Handy"},   {"eMail", "eMail"},
                                             {"WWW", "WWW"}};
  for (const auto& a : kAnwender) DefiniereVariable(a[0], Anwender(a[1]));
  DefiniereVariable("Version", "6.27");
  DefiniereVariable("GasLieferant", GasLieferant(doc).name);

  const CProjekt& p = doc.m_Projekt;
  DefiniereVariable("PrNr", p.m_Nummer.m_strWert);
  DefiniereVariable("Bearbeiter", p.m_Bearbeiter.m_strWert);
  DefiniereVariable("Datum", p.m_Datum.m_strWert);
  DefiniereVariable("EmpName1", p.m_EName1.m_strWert);
  DefiniereVariable("EmpName2", p.m_EName2.m_strWert);
  DefiniereVariable("EmpStr", p.m_EStrasse.m_strWert);
  std::string ansprech =
      p.m_Anrede.m_strWert == "-" ? p.m_EAnsprech.m_strWert : p.m_Anrede.m_strWert + " " + p.m_EAnsprech.m_strWert;
  // An empty salutation leaves a leading blank, so " Name" becomes "Name". If both parts are
  // blank, the search answers npos and the whole text is erased.
  ansprech.erase(0, ansprech.find_first_not_of(" \t"));
  DefiniereVariable("EmpAnsprech", ansprech);
  DefiniereVariable("EmpTel", p.m_ETelefon.m_strWert);
  DefiniereVariable("EmpFax", p.m_EFax.m_strWert);
  DefiniereVariable("EmpEMail", p.m_EEmail.m_strWert);
  DefiniereVariable("EmpURL", p.m_EWeb.m_strWert);
  DefiniereVariable("EmpHandy", p.m_EHandy.m_strWert);
  std::string telfax;
  if (!p.m_ETelefon.m_strWert.empty()) telfax = "Kundentelefon : " + p.m_ETelefon.m_strWert;
  if (!p.m_EFax.m_strWert.empty())
    telfax += (telfax.empty() ? "" : " ") + std::string("Kundenfax : ") + p.m_EFax.m_strWert;
  DefiniereVariable("EmpTelFaxf", telfax);
  DefiniereVariable("EmpPLZOrt", p.m_EPlz.m_strWert + " " + p.m_EOrt.m_strWert);
  DefiniereVariable("StoName1", p.m_SName1.m_strWert);
  DefiniereVariable("StoName2", p.m_SName2.m_strWert);
  DefiniereVariable("StoStr", p.m_SStrasse.m_strWert);
  DefiniereVariable("StoPLZOrt", p.m_SPlz.m_strWert + " " + p.m_SOrt.m_strWert);
  DefiniereVariable("Kopfdruck", plat::GetProfileString("LuL", "Kopfdruck", "1"), Art::JANEIN);
  DefiniereVariable("Absenderdruck", plat::GetProfileString("LuL", "Absenderdruck", "1"), Art::JANEIN);
  // A copy is filled, as in Print, so the document's own remark stays untouched.
  std::string bemerkung = doc.m_Bemerkung.m_strWert;
  CZntPrint::ReplacePlatzhalter(bemerkung, doc);
  DefiniereVariable("Bemerkung", bemerkung);

  CAufBauE& a = doc.m_AufBau;
  const bool offen = a.m_WrzArt.m_nWert == 1;
  DefiniereVariable("Flag_OffKam", offen ? "1" : "0", Art::JANEIN);
  std::string groesse, groesseE;
  // The size line describes the first heat generator alone; without one both texts stay empty.
  if (doc.m_arrWaerme.GetSize() > 0) {
    CWaerme& w = *doc.m_arrWaerme[0];
    if (offen) {
      groesse = LoadString(10362);
      groesseE = w.m_FeuBreite.GetText() + " x " + w.m_FeuHoehe.GetText() + " " + w.m_FeuHoehe.GetEinheitName();
    } else {
      const int kind = w.m_VolFlag;
      // Kinds 1 and 2 differ in their label but show the same value m_VolVL. Any other kind shows
      // m_QnVL under string 10342.
      const unsigned id = kind == 1 ? 10345u : kind == 2 ? 10585u : 10342u;
      CWDouble& wert = (kind == 1 || kind == 2) ? w.m_VolVL : w.m_QnVL;
      groesse = "- " + LoadString(id) + " :";
      groesseE = wert.GetText() + " " + wert.GetEinheitName();
    }
  }
  DefiniereVariable("WrzGroesse", groesse);
  DefiniereVariable("WrzGroesseE", groesseE);
  DefiniereVariable("PzminFlag", "0", Art::JANEIN);
  bool norm = true;
  if (doc.IsMehrfach()) {
    // One heat generator that fails the test is enough to clear the flag for the whole system. A
    // single occupancy skips the loop and reports 1.
    for (int i = 0; i < doc.m_arrWaerme.GetSize(); ++i) norm = norm && doc.m_arrWaerme[i]->IsUnterdruck();
  }
  DefiniereVariable("NormKonform", norm ? "1" : "0", Art::JANEIN);
  DefiniereVariable("Anordnung", doc.GetAnlagenText(1));
  DefiniereVariable("Verlauf", doc.GetAnlagenText(2));
  DefiniereVariable("Abgasleitung", a.m_Betriebsart.m_nWert == 1 ? "1" : "0", Art::JANEIN);
  DefiniereVariable("AnordValue", std::to_string(a.m_Zuluft.m_nWert), Art::ZAHL);
  DefiniereVariable("VerlaufValue", std::to_string(a.m_Lage.m_nWert), Art::ZAHL);
  DefiniereVariable("Sanierung", std::to_string(a.m_Sanierung.m_nWert), Art::JANEIN);
  const int hose = a.m_Hosenstueck.m_nWert;
  DefiniereVariable("HosenSt", hose != 0 ? "1" : "0", Art::JANEIN);
  DefiniereVariable("HosenStOrt", hose == 0 ? "" : hose == 1 ? "im Verbindungsstück" : "im Schornstein");
  DefiniereVariable("PrgModus", LoadString(CZenthorDoc::GetEinschraenkung() != 0 ? 1046 : 1047));
  DefiniereVariable("Aufsatz", a.m_Aufsatz.m_nWert != 0 ? "1" : "0", Art::JANEIN);

  std::string herst, bauart, quer;
  // The manufacturer can be suppressed by the settings and then prints as a dash. Without an
  // attachment all three texts stay empty, not dashed.
  if (CRohr* r = ErsterSchorn(doc, true)) {
    r->GetHerstellerName(herst);
    herst = plat::GetProfileInt("LuL", "PrintHrstSchorn", 1) == 0 ? "-" : Strich(herst);
    bauart = Strich(r->m_Bezeichnung.m_strWert);
    quer = CZntPrint::GetQuerschnittText(*r);
  }
  DefiniereVariable("AufSatzHerst", herst);
  DefiniereVariable("AufSatzBauart", bauart);
  DefiniereVariable("AufSatzQuerS", quer);

  std::string querVerb;
  for (int i = 0; i < doc.m_arrVerb.GetSize(); ++i) {
    // With a branch piece in the connecting pipe (value 1) the sections after the first count
    // double: sections A and B give "A/2 x B". Otherwise they give "A/B".
    if (i > 0) querVerb += hose == 1 ? "/2 x " : "/";
    querVerb += CZntPrint::GetQuerschnittText(*doc.m_arrVerb[i]);
  }
  DefiniereVariable("QuerVerb", doc.m_arrVerb.GetSize() == 0 ? "-" : querVerb);

  std::string querSchorn;
  const bool hosenVariante = a.m_HosenMarker.m_nWert > 0;
  for (int i = 0; i < doc.m_arrSchorn.GetSize(); ++i) {
    CRohr* r = doc.m_arrSchorn[i];
    // Attachments are skipped, since they have their own variables above.
    if (r->m_bAufsatz != 0) continue;
    if (i > 0) querSchorn += "/";
    // For value 2 the marker decides where the doubling starts. Sections A and B give "2 x A/B"
    // with the marker set and "A/ 2 x B" without it.
    if (hose == 2) {
      if (i == 0 && hosenVariante) querSchorn = "2 x ";
      if (i > 0 && !hosenVariante) querSchorn += " 2 x ";
    }
    querSchorn += CZntPrint::GetQuerschnittText(*r);
  }
  // For value 1 the branch lies before the chimney, so the factor goes in front of the finished
  // text once: "2 x A/B".
  if (hose == 1) querSchorn = "2 x " + querSchorn;
  DefiniereVariable("QuerSchorn", querSchorn);

  const bool sauger = HatAktivenSauger(doc);
  DefiniereVariable("MitSauger", sauger ? "1" : "0", Art::JANEIN);
  // The second flag adds a condition to the first and can be 1 only together with it.
  DefiniereVariable("MitSauger18160", sauger && doc.m_Sauger.m_Din18160.m_nWert != 0 ? "1" : "0", Art::JANEIN);
  DefiniereVariable("Austria", plat::GetProfileInt("Global", "Austria", 0) != 0 ? "1" : "0", Art::JANEIN);
}

void CZntPrint::DefineProduktVariablen(CZenthorDoc& doc) { DefiniereProduktVariablen(*this, doc); }

void DefiniereProduktVariablen(CDruckKontext& k, CZenthorDoc& doc) {
  // The dashes are the answer for a missing pipe, so all four variables are declared in any case.
  std::string sHerst = "-", sTyp = "-", vHerst = "-", vTyp = "-";
  if (CRohr* r = ErsterSchorn(doc, false)) {
    std::string h;
    r->GetHerstellerName(h);
    // A manufacturer suppressed by the settings keeps its dash while the type is still printed.
    // Chimney and connecting pipe have separate settings for this.
    if (plat::GetProfileInt("LuL", "PrintHrstSchorn", 1) != 0) sHerst = Strich(h);
    sTyp = Strich(r->m_Bezeichnung.m_strWert);
  }
  if (doc.m_arrVerb.GetSize() > 0) {
    CRohr* r = doc.m_arrVerb[0];
    std::string h;
    r->GetHerstellerName(h);
    if (plat::GetProfileInt("LuL", "PrintHrstVerb", 1) != 0) vHerst = Strich(h);
    vTyp = Strich(r->m_Bezeichnung.m_strWert);
  }
  k.DefiniereVariable("S_Herst_1", sHerst);
  k.DefiniereVariable("S_Typ_1", sTyp);
  k.DefiniereVariable("V_Herst_1", vHerst);
  k.DefiniereVariable("V_Typ_1", vTyp);
}

void CZntPrint::DefineFunktionOK(CZenthorDoc& doc) {
  // Without a calculation or a result nothing is declared, so a verdict from an uncalculated
  // document cannot reach the report.
  if (doc.m_bBerechnet == 0 || doc.m_SKopf.GetErgebnisAnzahl() == 0) return;
  DefiniereVariable("FunktionOK", std::to_string(doc.m_SKopf.GetGesamtErgebnis()), Art::JANEIN);
  int* cursor = nullptr;
  std::string inhalt, name;
  // The null cursor starts the enumeration and a zero answer ends it. The call hands back the
  // content before the name, the reverse of the order in which DefiniereVariable takes them.
  for (int n = 0; n < 100 && doc.m_SKopf.DefiniereDruckvariablen(cursor, inhalt, name) != 0; ++n) {
    DefiniereVariable(name, inhalt);
  }
}

void CZntPrint::DefineNebenluft(CZenthorDoc& doc) {
  CAufBauE& a = doc.m_AufBau;
  const bool vorhanden = a.m_Nebenluft.m_nWert != 0;
  DefiniereVariable("NLV_vorhanden", std::to_string(a.m_Nebenluft.m_nWert), Art::JANEIN);
  CNebenLuft& nl = doc.m_NebenLuft;
  // When the type equals string 10696, the manufacturer stands alone; otherwise type and
  // manufacturer are joined by a dash.
  std::string hrst = nl.m_Typ.m_strWert == LoadString(10696) ? nl.m_Hersteller.m_strWert
                                                             : nl.m_Typ.m_strWert + " - " + nl.m_Hersteller.m_strWert;
  DefiniereVariable("NLV_Hrst", hrst);
  std::string ort, grp, pler;
  if (vorhanden) {
    // The clamp keeps the string number between 254 and 260 even if the stored place is out of
    // range.
    const int o = std::clamp(a.m_NebenluftOrt.m_nWert, 0, 6);
    ort = LoadString(static_cast<unsigned>(254 + o));
    // The group is stored from 0 and printed from 1, so a stored 2 appears as 3.
    grp = std::to_string(nl.m_Gruppe.m_nWert + 1);
    pler = nl.m_A0.GetShortText();
  }
  DefiniereVariable("NLV_Ort", ort);
  DefiniereVariable("NLV_Grp", grp);
  DefiniereVariable("NLV_PLEr", pler);
  // The first pass asks GetWerte with true and fills the plain names, the second asks with false
  // and fills those ending in "_tl".
  for (int last = 0; last < 2; ++last) {
    const std::string suffix = last == 0 ? "" : "_tl";
    std::string w[4];
    if (vorhanden) {
      CWDouble pe, mnl, tB, tA;
      nl.GetWerte(last == 0, pe, mnl, tB, tA);
      // The order here differs from the argument order of GetWerte and decides which variable gets
      // which value: the second result goes to NLV_m and the first to NLV_a0. Change it only
      // together with the four declarations below.
      CWDouble* reihe[4] = {&mnl, &pe, &tB, &tA};
      // A value of exactly zero counts as not available and prints as a dash. Without a
      // secondary-air device the texts stay empty, but the variables are still declared.
      for (int i = 0; i < 4; ++i) w[i] = reihe[i]->m_dWert == 0.0 ? "-     " : reihe[i]->GetShortText();
    }
    DefiniereVariable("NLV_m" + suffix, w[0]);
    DefiniereVariable("NLV_a0" + suffix, w[1]);
    DefiniereVariable("NLV_T" + suffix, w[2]);
    DefiniereVariable("NLV_Tb" + suffix, w[3]);
  }
}

void CZntPrint::DefineWaermeerzeuger(CZenthorDoc& doc) {
  // The rest reads the first heat generator, so an empty list has to leave here; none of these
  // variables is declared then.
  if (doc.m_arrWaerme.GetSize() == 0) return;
  CWaerme& w = *doc.m_arrWaerme[0];
  DefiniereVariable("Teillast_1", std::to_string(w.m_Teillast.m_nWert), Art::JANEIN);
  DefiniereVariable("Hersteller_1", Strich(w.m_Hersteller.m_strWert));
  DefiniereVariable("Typ_1", Strich(w.m_Typ.m_strWert));
  DefiniereVariable("Baujahr_1", Strich(w.m_Baujahr.m_strWert));
  DefiniereVariable("Brennstoff_1", w.GetBrennstoffText());
  DefiniereVariable("FeuerOeff", w.m_FeuBreite.GetShortText() + " x " + w.m_FeuHoehe.GetShortText());
  DefiniereVariable("Feu_EinH_1", w.m_FeuHoehe.GetEinheitName());
  DefiniereVariable("Qn_1", w.m_QnEW.GetShortText());
  DefiniereVariable("Q_EinH_1", w.m_QfEW.GetEinheitName());
  DefiniereVariable("Flag_VOL_1", std::to_string(w.m_VolFlag), Art::JANEIN);
  DefiniereVariable("Flag_Qf_1", std::to_string(w.m_QfFlag), Art::JANEIN);
  DefiniereVariable("Flag_O2_1", std::to_string(w.m_O2Flag), Art::JANEIN);
  DefiniereVariable("Flag_PWU_1", std::to_string(w.m_PwuFlag), Art::JANEIN);
  std::string bez, wert;
  // The opening size takes precedence over the volume flag. Any non-zero flag leads to string
  // 10345, whereas the size line of the header gives kind 2 a label of its own.
  if (doc.m_AufBau.m_WrzArt.m_nWert == 1) {
    bez = LoadString(10362) + " :";
    wert = w.m_FeuBreite.GetShortText() + " x " + w.m_FeuHoehe.GetShortText() + " " + w.m_FeuBreite.GetEinheitName();
  } else if (w.m_VolFlag != 0) {
    bez = LoadString(10345) + " :";
    wert = WertMitEinheit(w.m_VolEW);
  } else {
    bez = LoadString(10342) + " :";
    wert = WertMitEinheit(w.m_QnEW);
  }
  DefiniereVariable("WrzBezArt", bez);
  DefiniereVariable("WrzWertArt", wert);
}
