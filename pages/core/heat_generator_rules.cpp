/*
 * Decides which alternative input a field group of the appliance page shows, and answers the
 * page's small yes-or-no questions from plain values. EingabeWechsel changes the mode words in the
 * caller's Modi and names the affected group; TexteFuerGruppe turns a group and its modes into
 * labels, so it has to run after the switch. The reminder builds on LeseDatenStand, and the
 * fuel-list functions share BrstCode, so a code is written and searched in one form. The only
 * state kept between calls is the flag in ListenOeffner.
 */
#include "pages/core/heat_generator_rules.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace waerme {

Wechsel EingabeWechsel(FokusWert fokus, int anlagenart, bool eingeschraenkt, bool mitTabelle, Modi& modi) {
  Wechsel w;
  switch (fokus) {
    case FokusWert::Nennleistung:
      if (eingeschraenkt) {
        w.meldung = 10007;
        return w;
      }
      modi.volumen = 1;
      w.gruppe = GRUPPE_LEISTUNG;
      break;
    case FokusWert::Volumenstrom:
      // Starting from rated output the modes run 0, 1, 2 and back to 0. An exhaust-air system does
      // not return to 0 here but alternates between 1 and 2.
      if (anlagenart == ART_ABLUFT)
        modi.volumen = modi.volumen == 1 ? 2 : 1;
      else
        modi.volumen = modi.volumen == 1 ? 2 : 0;
      w.gruppe = GRUPPE_LEISTUNG;
      break;
    case FokusWert::Wirkungsgrad:
      modi.qf = 1;
      w.gruppe = GRUPPE_WIRKUNGSGRAD;
      break;
    case FokusWert::Feuerungsleistung:
      modi.qf = 0;
      w.gruppe = GRUPPE_WIRKUNGSGRAD;
      break;
    case FokusWert::CO2:
      modi.o2 = 1;
      w.gruppe = GRUPPE_CO2;
      break;
    case FokusWert::O2:
      modi.o2 = 0;
      w.gruppe = GRUPPE_CO2;
      break;
    case FokusWert::Foerderdruck:
      // Only the step that starts from the draught is refused; with the overpressure in focus the
      // switch goes through even in the restrictive case. Past this check both values share one
      // toggle, hence the fallthrough.
      if (eingeschraenkt) {
        w.meldung = 10008;
        return w;
      }
      [[fallthrough]];
    case FokusWert::Ueberdruck:
      modi.ueberdruck = modi.ueberdruck == 1 ? 0 : 1;
      w.druckTauschen = true;
      w.gruppe = GRUPPE_DRUCK;
      break;
    case FokusWert::HerstellerTyp:
      // Without the table there are no lists to switch to; the key press then ends without a
      // message and with umgeschaltet still false.
      if (!mitTabelle) return w;
      modi.datenbank = modi.datenbank != 0 ? 0 : 1;
      w.gruppe = GRUPPE_DATENBANK;
      break;
    case FokusWert::Anderer: return w;
  }
  w.umgeschaltet = true;
  return w;
}

// A group without a case, GRUPPE_DATENBANK included, gets the defaults: empty texts and a visible
// second row.
GruppenTexte TexteFuerGruppe(int gruppe, const Modi& modi) {
  GruppenTexte t;
  switch (gruppe) {
    case GRUPPE_LEISTUNG:
      t.label = modi.volumen == 0   ? "&Nennwärmeleistung"
                : modi.volumen == 1 ? "Normvolume&nstrom"
                                    : "Betriebsvolume&nstrom";
      t.zweiteZeile = modi.volumen == 0;
      break;
    case GRUPPE_WIRKUNGSGRAD: t.label = modi.qf == 1 ? "Feuerungs&wärmeleistung" : "Wirkungs&grad"; break;
    case GRUPPE_CO2: t.label = modi.o2 == 1 ? "Volumenkonzentration O&2" : "Volumenkonzentration CO&2"; break;
    case GRUPPE_DRUCK:
      t.label = modi.ueberdruck == 1 ? "&Überdruck" : "&Förderdruck";
      t.zusatz = modi.ueberdruck == 1 ? "min. zulässiger Überdruck" : "max. zulässiger Unterdruck";
      break;
    default: break;
  }
  return t;
}

namespace {

// A whole number of digits only (blanks around it allowed); -1 otherwise. `stellen` gets the
// number of digits.
int Zahl(const std::string& teil, int& stellen) {
  std::size_t a = 0, e = teil.size();
  while (a < e && teil[a] == ' ') ++a;
  while (e > a && teil[e - 1] == ' ') --e;
  stellen = static_cast<int>(e - a);
  // At most six digits keeps atoi well inside the range of int; an empty or longer part counts as
  // unreadable.
  if (stellen == 0 || stellen > 6) return -1;
  for (std::size_t i = a; i < e; ++i)
    if (!std::isdigit(static_cast<unsigned char>(teil[i]))) return -1;
  return std::atoi(teil.substr(a, e - a).c_str());
}

}  // namespace

std::optional<DatenStand> LeseDatenStand(const std::string& text) {
  const std::size_t strich = text.find('/');
  if (strich == std::string::npos) return std::nullopt;
  int s1 = 0, s2 = 0;
  const int a = Zahl(text.substr(0, strich), s1);
  const int b = Zahl(text.substr(strich + 1), s2);
  if (a < 0 || b < 0) return std::nullopt;
  DatenStand d;
  // The digit count decides, not the value: "06/2000" gives s1 = 2 and s2 = 4, so the year is 2000
  // and the month 6. With four digits on both sides the first part is the year.
  if (s1 == 4) {
    d.jahr = a;
    d.monat = b;
  } else if (s2 == 4) {
    d.jahr = b;
    d.monat = a;
  } else {
    return std::nullopt;
  }
  if (d.jahr < 1900 || d.monat < 1 || d.monat > 12) return std::nullopt;
  return d;
}

std::string DatenStandText(const DatenStand& stand) {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%02d/%04d", stand.monat, stand.jahr);
  return puffer;
}

bool ZeigeDatenStandErinnerung(const std::string& standText, int anzeigeAus, std::time_t jetzt) {
  if (anzeigeAus != 0) return false;
  const std::optional<DatenStand> stand = LeseDatenStand(standText);
  if (!stand) return false;
  std::tm t{};
  t.tm_year = stand->jahr - 1900;
  t.tm_mon = stand->monat - 1;
  t.tm_mday = 1;
  // -1 lets mktime work out whether summer time applied on that day; a fixed 0 would shift the
  // start by an hour in summer.
  t.tm_isdst = -1;
  const std::time_t beginn = std::mktime(&t);
  if (beginn == static_cast<std::time_t>(-1)) return false;
  // The division drops the started day, so 399 days and 23 hours still count as 399. A stand in
  // the future gives a count of zero or below and no reminder.
  const long long tage = static_cast<long long>(std::difftime(jetzt, beginn)) / 86400;
  return tage > 399;
}

std::string BrstCode(int brstnr) {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%02d;", brstnr);
  return puffer;
}

bool BrstEnthaelt(const std::string& liste, int brstnr) {
  // Codes are read in steps of three, so "14;" never matches inside "01;4x".
  const std::string code = BrstCode(brstnr);
  for (std::size_t i = 0; i + code.size() <= liste.size();) {
    // Each entry is cut at its semicolon and compared whole: for fuel 11 in "04;11;" the entry
    // "04;" at 0 fails and "11;" at 3 matches.
    const std::size_t ende = liste.find(';', i);
    if (ende == std::string::npos) break;
    std::string teil = liste.substr(i, ende + 1 - i);
    while (!teil.empty() && teil.front() == ' ') teil.erase(teil.begin());
    if (teil == code) return true;
    i = ende + 1;
  }
  return false;
}

std::string BrstErgaenzt(const std::string& liste, int brstnr) {
  if (BrstEnthaelt(liste, brstnr)) return liste;
  // Trailing blanks go first so that the new code follows the last semicolon directly: "04;  "
  // with fuel 11 becomes "04;11;".
  std::string neu = liste;
  while (!neu.empty() && neu.back() == ' ') neu.pop_back();
  return neu + BrstCode(brstnr);
}

// Numbers below 2000 are not handed out: a largest number of 0 or 1999 gives 2000, and 2000 gives
// 2001.
int NeueHerstellerNummer(int groessteNummer) { return groessteNummer + 1 < 2000 ? 2000 : groessteNummer + 1; }

bool TypAufnehmen(int anlagenart, double feuBreite, double qn) {
  return anlagenart == ART_OFFENER_KAMIN ? feuBreite != 0.0 : qn != 0.0;
}

bool TemperaturWarnung(double twVoll, double twTeil, bool system25InAnlage) {
  return system25InAnlage && (twVoll > 120.0 || twTeil > 120.0);
}

bool FrageUeberdruck(int pwuModus, bool mehrfach, bool unterdruckGeraet, bool listeOffen) {
  return pwuModus == 0 && mehrfach && !unterdruckGeraet && !listeOffen;
}

bool ListenOeffner::FokusErhalten(bool leer, int modulStatus, bool aufgeklappt) {
  // The flag is set only when the list really opens, so a refused arrival does not use up the one
  // opening. Until FokusVerloren clears it, the focus coming back from the closed popup is turned
  // away here.
  if (m_bGeoeffnet || aufgeklappt || modulStatus != 0 || !leer) return false;
  m_bGeoeffnet = true;
  return true;
}

}  // namespace waerme
